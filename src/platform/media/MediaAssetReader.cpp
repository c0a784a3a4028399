/*
 * Reads animation clips and materials from JSON and adds them to their libraries. load passes each
 * section to readAll, which reads its entries one by one through readAnimationClip or
 * readMaterial. The helpers throw Fault on bad data, and those two methods catch it and hand back
 * its text, so a bad entry is left out whole while the others still load. The where strings passed
 * down build the place named in the message, such as tracks[0].keys[2] time.
 */
#include "platform/media/MediaAssetReader.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/media/AnimationClips.h"
#include "platform/media/Materials.h"

namespace tsim {

namespace {

using nlohmann::json;

// A fault in an entry; the message says where inside it.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refusing unknown keys means that a misspelt optional key is reported instead of silently
// ignored. The object check also protects the callers, which look up keys straight afterwards.
void onlyKeys(const json& object, const std::set<std::string>& allowed, const std::string& where) {
    if (!object.is_object()) throw Fault(where + " must be an object");
    for (const auto& [key, value] : object.items())
        if (!allowed.count(key)) throw Fault(where + " has an unknown key \"" + key + "\"");
}

float number(const json& v, const std::string& where) {
    if (!v.is_number()) throw Fault(where + " must be a number");
    const double d = v.get<double>();
    // Checked as a double, before the conversion to float. The limit itself passes: 1e9 is
    // accepted, 2e9 is a fault.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) throw Fault(where + " is out of range");
    return static_cast<float>(d);
}

Vec3 vec3(const json& v, const std::string& where) {
    // The size must be checked before indexing, because reading past the end of a const JSON array
    // is undefined.
    if (!v.is_array() || v.size() != 3) throw Fault(where + " must be three numbers");
    return {number(v[0], where), number(v[1], where), number(v[2], where)};
}

Color color(const json& v, const std::string& where) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw Fault(where + " must be 3 or 4 numbers (r, g, b, a)");
    // Alpha is 1 when only three numbers are given. The parts are not limited to 0..1 here.
    Color c{number(v[0], where), number(v[1], where), number(v[2], where), 1};
    if (v.size() == 4) c.a = number(v[3], where);
    return c;
}

std::string text(const json& v, const std::string& where) {
    if (!v.is_string()) throw Fault(where + " must be a string");
    return v.get<std::string>();
}

WrapMode wrapMode(const json& v) {
    const std::string name = text(v, "\"wrap\"");
    // Names must match exactly, including case: "Loop" is a fault.
    if (name == "once") return WrapMode::Once;
    if (name == "loop") return WrapMode::Loop;
    if (name == "pingPong") return WrapMode::PingPong;
    if (name == "clampForever") return WrapMode::ClampForever;
    throw Fault("\"wrap\" must be once, loop, pingPong or clampForever, not \"" + name + "\"");
}

AnimatedProperty property(const json& v, const std::string& where) {
    const std::string name = text(v, where + ".property");
    if (name == "localPosition") return AnimatedProperty::LocalPosition;
    if (name == "localRotation") return AnimatedProperty::LocalRotation;
    if (name == "localScale") return AnimatedProperty::LocalScale;
    if (name == "alpha") return AnimatedProperty::ColorAlpha;
    if (name == "active") return AnimatedProperty::Active;
    throw Fault(where + ".property \"" + name + "\" is not localPosition, localRotation, localScale, alpha or active");
}

// Every key is stored as a Vec3, whatever the property. Single values use x and leave y and z at
// 0, so an active key of true becomes (1, 0, 0).
Vec3 keyValue(AnimatedProperty p, const json& v, const std::string& where) {
    switch (p) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalRotation:
        case AnimatedProperty::LocalScale: return vec3(v, where);
        case AnimatedProperty::ColorAlpha: return Vec3(number(v, where), 0, 0);
        case AnimatedProperty::Active:
            if (v.is_boolean()) return Vec3(v.get<bool>() ? 1.0f : 0.0f, 0, 0);
            return Vec3(number(v, where), 0, 0);
    }
    // Not reached for a value from property(), which returns only the five cases above.
    return Vec3(0);
}

AnimationTrack track(const json& j, const std::string& where) {
    onlyKeys(j, {"path", "property", "component", "field", "keys"}, where);
    AnimationTrack t;
    if (j.contains("path")) t.path = text(j["path"], where + ".path");
    if (!j.contains("property")) throw Fault(where + " needs a \"property\"");
    // Read before the keys, since keyValue needs the property to know whether to expect three
    // numbers, one number or a boolean.
    t.property = property(j["property"], where);
    // An alpha track must name the component type and the field it drives. On other tracks either
    // key is a fault, so a wrong property does not pass unnoticed.
    if (t.property == AnimatedProperty::ColorAlpha) {
        if (!j.contains("component") || !j.contains("field"))
            throw Fault(where + " animates alpha and needs \"component\" and \"field\" (e.g. \"Image\", \"color\")");
        t.componentType = text(j["component"], where + ".component");
        t.field = text(j["field"], where + ".field");
    } else if (j.contains("component") || j.contains("field")) {
        throw Fault(where + ": \"component\" and \"field\" belong to alpha tracks only");
    }
    // The order of these tests matters: looking up a missing key in a const JSON object is
    // undefined, so contains must come first. An empty list is refused as well, so a track
    // returned from here has at least one key.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        throw Fault(where + " needs \"keys\": a list of [time, value]");
    const json& keys = j["keys"];
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + ".keys[" + std::to_string(i) + "]";
        if (!keys[i].is_array() || keys[i].size() != 2) throw Fault(at + " must be [time, value]");
        Keyframe k;
        k.time = number(keys[i][0], at + " time");
        if (k.time < 0) throw Fault(at + " time must not be negative");
        // Keeps the keys in time order. Equal times are allowed: 0, 1, 1 passes, while 0, 2, 1
        // fails at keys[2].
        if (!t.keys.empty() && k.time < t.keys.back().time) throw Fault(at + " comes before the key ahead of it");
        k.value = keyValue(t.property, keys[i][1], at + " value");
        t.keys.push_back(k);
    }
    return t;
}

using ReadEntry = std::function<bool(const std::string& name, const json& entry, std::string& error)>;

// A missing section is fine and adds no error; one that is not an object adds a single error and
// none of it is read. Otherwise each failed entry adds one message, led by its section and name,
// and the loop goes on.
void readAll(const json& assets, const char* section, std::vector<std::string>& errors, const ReadEntry& read) {
    if (!assets.contains(section)) return;
    const json& entries = assets[section];
    if (!entries.is_object()) {
        errors.push_back(std::string("\"") + section + "\" must be an object of named entries");
        return;
    }
    for (const auto& [name, entry] : entries.items()) {
        std::string error;
        if (!read(name, entry, error)) errors.push_back(std::string(section) + " \"" + name + "\": " + error);
    }
}

}  // namespace

// Returns the clip, or nothing with the reason in error; on success error is left as it was. Only
// Fault is caught, so other exceptions, such as running out of memory, reach the caller.
std::optional<AnimationClip> MediaAssetReader::readAnimationClip(const json& j, std::string& error) {
    try {
        onlyKeys(j, {"wrap", "length", "tracks"}, "the clip");
        AnimationClip clip;
        if (j.contains("wrap")) clip.wrapMode = wrapMode(j["wrap"]);
        // Without this key the clip keeps the length that AnimationClip starts with.
        if (j.contains("length")) {
            clip.length = number(j["length"], "\"length\"");
            if (clip.length < 0) throw Fault("\"length\" must not be negative");
        }
        // The list is required but may be empty, which gives a clip without tracks.
        if (!j.contains("tracks") || !j["tracks"].is_array()) throw Fault("the clip needs \"tracks\": a list");
        for (size_t i = 0; i < j["tracks"].size(); ++i)
            clip.tracks.push_back(track(j["tracks"][i], "tracks[" + std::to_string(i) + "]"));
        return clip;
    } catch (const Fault& f) {
        error = f.what();
        return std::nullopt;
    }
}

// Stops at the first fault, so one call reports one problem even if the entry has several.
std::optional<Material> MediaAssetReader::readMaterial(const std::string& name, const json& j, std::string& error) {
    try {
        onlyKeys(j, {"color", "texture", "floats", "colors"}, "the material");
        Material m(name);
        if (j.contains("color")) m.setColor(color(j["color"], "\"color\""));
        if (j.contains("texture")) m.setTexture(text(j["texture"], "\"texture\""));
        if (j.contains("floats")) {
            if (!j["floats"].is_object()) throw Fault("\"floats\" must be an object of names and numbers");
            for (const auto& [key, v] : j["floats"].items()) m.SetFloat(key, number(v, "floats." + key));
        }
        // Read after "color", so a "_Color" entry here goes through SetColor to the main colour
        // and replaces the value set above.
        if (j.contains("colors")) {
            if (!j["colors"].is_object()) throw Fault("\"colors\" must be an object of names and colours");
            for (const auto& [key, v] : j["colors"].items()) m.SetColor(key, color(v, "colors." + key));
        }
        return m;
    } catch (const Fault& f) {
        error = f.what();
        return std::nullopt;
    }
}

// An empty result means that everything was read. Entries that are read go into the libraries at
// once, and they stay there even if later ones fail.
std::vector<std::string> MediaAssetReader::load(const json& assets) {
    std::vector<std::string> errors;
    if (!assets.is_object()) return {"media assets must be a JSON object"};
    // An unknown section is only reported; the two known ones are still loaded.
    for (const auto& [key, value] : assets.items())
        if (key != "animationClips" && key != "materials") errors.push_back("media assets: unknown section \"" + key + "\"");
    readAll(assets, "animationClips", errors, [](const std::string& name, const json& entry, std::string& error) {
        auto clip = readAnimationClip(entry, error);
        if (clip) AnimationClips::add(name, std::move(*clip));
        // Moving the clip out does not empty the optional, so this still tells whether the read
        // succeeded.
        return clip.has_value();
    });
    readAll(assets, "materials", errors, [](const std::string& name, const json& entry, std::string& error) {
        // The entry's key becomes the material's name, and Materials::add files it under that
        // name.
        auto material = readMaterial(name, entry, error);
        if (material) Materials::add(std::move(*material));
        return material.has_value();
    });
    return errors;
}

}  // namespace tsim
