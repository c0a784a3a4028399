#pragma once
// Reads the media assets content files define, animation clips and materials, from JSON, and
// adds them to their libraries. The form (every key optional unless marked):
//
//   { "animationClips": {
//       "ScaleIn_Ani": { "wrap": "once" | "loop" | "pingPong" | "clampForever", "length": 0.3,
//                        "tracks": [ { "path": "Panel/Icon",
//                                      "property": "localPosition" | "localRotation" | "localScale"
//                                                  | "alpha" | "active",          (required)
//                                      "component": "Image", "field": "color",  (alpha: required)
//                                      "keys": [[0, [0, 0, 0]], [0.3, [1, 1, 1]]] } ] } },  (required)
//     "materials": {
//       "Sky": { "color": [r, g, b] or [r, g, b, a], "texture": "sky_gradient",
//                "floats": { "_Rotation": 0 }, "colors": { "_EmissionColor": [1, 0, 0] } } } }
//
// Key values: three numbers for positions, rotations (Euler degrees) and scales, a number for
// alpha, true/false (or a number) for active. Key times are seconds, in order.
// An entry with a fault is left out and named in the returned messages; the others are added.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/media/AnimationClip.h"
#include "platform/media/Material.h"

namespace tsim {

class MediaAssetReader {
public:
    // Adds every valid entry to AnimationClips and Materials; returns one message per fault.
    static std::vector<std::string> load(const nlohmann::json& assets);

    // Null with `error` set on a fault.
    static std::optional<AnimationClip> readAnimationClip(const nlohmann::json& clip, std::string& error);
    static std::optional<Material> readMaterial(const std::string& name, const nlohmann::json& material, std::string& error);
};

}  // namespace tsim
