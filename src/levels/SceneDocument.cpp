#include "levels/SceneDocument.h"

#include <cmath>

namespace tsim {

using nlohmann::json;

json SceneDocument::object(const std::string& id, const std::string& name, const std::string& parent) {
    json o = {{"id", id}};
    if (name != id) o["name"] = name;
    if (!parent.empty()) o["parent"] = parent;
    return o;
}

// Works in thousandths: 1.23456 becomes 1.235, and -0.0004 becomes 0.
float SceneDocument::round(float v) {
    const float r = std::round(v * 1000.0f) / 1000.0f;
    return r == 0.0f ? 0.0f : r;  // no "-0" in the files
}

json SceneDocument::vec(const Vec3& v) { return json::array({round(v.x), round(v.y), round(v.z)}); }
json SceneDocument::vec(const Vec2& v) { return json::array({round(v.x), round(v.y)}); }

void SceneDocument::place(json& object, const Vec3& position, float headingDegrees) {
    placeEuler(object, position, Vec3(0, headingDegrees, 0));
}

void SceneDocument::placeEuler(json& object, const Vec3& position, const Vec3& euler) {
    json& t = object["transform"];
    t["position"] = vec(position);
    if (euler != Vec3(0)) t["rotation"] = vec(euler);
}

void SceneDocument::scale(json& object, const Vec3& s) { object["transform"]["scale"] = vec(s); }

// The returned reference points into the object's component array, so fill it in before adding
// another component, which may move the array's contents.
json& SceneDocument::component(json& object, const std::string& type, json fields) {
    json& list = object["components"];
    json c = {{"type", type}};
    c["fields"] = std::move(fields);
    list.push_back(std::move(c));
    return list.back()["fields"];
}

json SceneDocument::call(const std::string& target, const std::string& type, const std::string& method, json arg) {
    json c = {{"target", target}, {"type", type}, {"method", method}};
    if (!arg.is_null()) c["arg"] = std::move(arg);
    return c;
}

std::string SceneDocument::uniqueId(const std::string& base) {
    std::string clean = base;
    for (char& c : clean)
        if (c == '/' || c == ' ') c = '_';
    if (ids_.insert(clean).second) return clean;
    // Counting starts at 2 and resumes where the last call for this base stopped. With "Tree" and
    // "Tree_2" given out, the next call finds Tree_2 taken and returns "Tree_3". The insert test
    // also skips names that were requested directly.
    for (int& n = nextSuffix_.try_emplace(clean, 2).first->second;; ++n) {
        std::string candidate = clean + "_" + std::to_string(n);
        if (ids_.insert(candidate).second) return candidate;
    }
}

void SceneDocument::add(Layer layer, json object) { layers_[static_cast<int>(layer)].push_back(std::move(object)); }

size_t SceneDocument::objectCount() const {
    size_t n = 0;
    for (const auto& layer : layers_) n += layer.size();
    return n;
}

json SceneDocument::takeDocument() {
    json objects = json::array();
    objects.get_ref<json::array_t&>().reserve(objectCount());
    for (auto& layer : layers_) {
        for (json& o : layer) objects.push_back(std::move(o));
        // Moving leaves empty shells behind, which must go or objectCount() would still count
        // them. Ids already given out stay reserved.
        layer.clear();
    }
    json doc = json::object();
    doc["objects"] = std::move(objects);
    return doc;
}

std::vector<Vec3> SceneDocument::groundPlaces(float maxHeight) const {
    std::vector<Vec3> out;
    for (int layer = 0; layer < static_cast<int>(Layer::Count); ++layer) {
        const bool waypoints = layer == static_cast<int>(Layer::Waypoints);
        for (const json& o : layers_[layer]) {
            if (!waypoints && o.contains("parent")) continue;
            const auto t = o.find("transform");
            if (t == o.end()) continue;
            const auto p = t->find("position");
            if (p == t->end() || !p->is_array() || p->size() != 3) continue;
            const Vec3 at((*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>());
            if (at.y < maxHeight) out.push_back(at);
        }
    }
    return out;
}

}  // namespace tsim
