#include "levels/GroundColours.h"

#include <algorithm>
#include <cmath>

#include "platform/media/Materials.h"

namespace tsim {

namespace {

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color named(const char* name) {
    if (auto m = Materials::get(name)) return m->color();
    return {0.5f, 0.5f, 0.5f, 1};
}

}  // namespace

GroundPalette GroundPalette::fromMaterials() {
    return {named("level_grass"),        named("level_grass_coast"),   named("level_grass_city"),
            named("level_grass_dry"),    named("level_field_crop"),    named("level_field_mustard"),
            named("level_field_ploughed"), named("level_forest"),      named("level_crag"),
            named("level_sand")};
}

template <class Choose>
Color GroundColours::fields(float x, float z, Choose choose) const {
    // Each field is its own colour over its middle and meets the next over the outer fifth
    // of each: a weighted mix of the four fields whose middles are nearest.
    const float u = x / kField - 0.5f, v = z / kField - 0.5f;
    const float fu = std::floor(u), fv = std::floor(v);
    const int i = static_cast<int>(fu), k = static_cast<int>(fv);
    const float wu = smoothstep(0.3f, 0.7f, u - fu), wv = smoothstep(0.3f, 0.7f, v - fv);
    Color out{0, 0, 0, 1};
    auto add = [&](int di, int dk, float w) {
        if (w <= 0) return;
        const Color c = choose(terrain_.pick(i + di, k + dk));
        out.r += c.r * w, out.g += c.g * w, out.b += c.b * w;
    };
    add(0, 0, (1 - wu) * (1 - wv));
    add(1, 0, wu * (1 - wv));
    add(0, 1, (1 - wu) * wv);
    add(1, 1, wu * wv);
    return out;
}

Color GroundColours::ofCountry(Country c, float x, float z, float height, float near) const {
    const GroundPalette& p = palette_;
    const float farOut = smoothstep(kFieldsFrom - 20, kFieldsFrom + 20, near);
    switch (c) {
        case Country::Plains:
            return mix(p.grass, fields(x, z, [&](float pick) {
                           return pick < 0.22f ? p.fieldMustard : pick < 0.46f ? p.fieldCrop : pick < 0.62f ? p.fieldPloughed : p.grass;
                       }), farOut);
        case Country::Hills: {
            const Color woods = fields(x, z, [&](float pick) { return pick < 0.5f ? p.forest : p.grass; });
            Color ground = mix(p.grass, woods, farOut);
            ground = mix(ground, p.forest, smoothstep(8, 14, height));
            return mix(ground, p.crag, smoothstep(30, 38, height));
        }
        case Country::Coast: {
            // Sand where the land comes down to the water, away from the line.
            const float shore = (1 - smoothstep(0.4f, 1.8f, height - Terrain::kWaterLevel)) * smoothstep(50, 70, near);
            return mix(p.grassCoast, p.sand, shore);
        }
        case Country::City:
            return mix(p.grassCity, fields(x, z, [&](float pick) {
                           return pick < 0.3f ? p.grassDry : pick < 0.42f ? p.fieldPloughed : p.grassCity;
                       }), farOut);
    }
    return p.grass;
}

Color GroundColours::at(float x, float z, float height) const {
    const Terrain::ByLine by = terrain_.byLine(x, z);
    Color out{0, 0, 0, 1};
    for (const Terrain::Share& share : terrain_.countriesAt(by.s)) {
        const Color c = ofCountry(share.country, x, z, height, by.distance);
        out.r += c.r * share.weight, out.g += c.g * share.weight, out.b += c.b * share.weight;
    }
    return out;
}

}  // namespace tsim
