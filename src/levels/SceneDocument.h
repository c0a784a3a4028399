#pragma once
// A scene file being written in code: objects in layers that are joined in a fixed order (the
// load order), each with an id that is unique in the document. The result is read by the
// content loader like any scene file (content/README.md).
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tsim {

class SceneDocument {
public:
    // Load order: behaviours start in it, so the controllers come first.
    enum class Layer { Controllers, Drive, Hud, Train, Track, Waypoints, Scenery, Count };

    // An object entry; add components with component(). `parent` is an id or empty.
    static nlohmann::json object(const std::string& id, const std::string& name, const std::string& parent = {});
    static void place(nlohmann::json& object, const Vec3& position, float headingDegrees = 0);
    static void placeEuler(nlohmann::json& object, const Vec3& position, const Vec3& eulerDegrees);
    static void scale(nlohmann::json& object, const Vec3& scale);
    static void inactive(nlohmann::json& object) { object["active"] = false; }
    // Appends a component and returns its fields for filling in.
    static nlohmann::json& component(nlohmann::json& object, const std::string& type,
                                     nlohmann::json fields = nlohmann::json::object());

    static nlohmann::json vec(const Vec3& v);
    static nlohmann::json vec(const Vec2& v);
    static float round(float v);  // to a millimetre: files that read well and compare exactly
    // A bound call: { target, type, method, arg }.
    static nlohmann::json call(const std::string& target, const std::string& type, const std::string& method,
                               nlohmann::json arg = nullptr);

    // An id not used yet, made from `base` (ids may not hold "/").
    std::string uniqueId(const std::string& base);
    void add(Layer layer, nlohmann::json object);
    size_t objectCount() const;
    // Where the objects written so far stand, for those placed in the scene's own space (no
    // parent, or a waypoint under its holder at the origin) and lower than `maxHeight`: the
    // ground is kept level under them.
    std::vector<Vec3> groundPlaces(float maxHeight) const;

    // The whole document; the objects are moved into it, so the builder is empty afterwards.
    nlohmann::json takeDocument();

private:
    std::vector<nlohmann::json> layers_[static_cast<int>(Layer::Count)];
    std::unordered_set<std::string> ids_;
    std::unordered_map<std::string, int> nextSuffix_;  // per base name: where to go on counting
};

}  // namespace tsim
