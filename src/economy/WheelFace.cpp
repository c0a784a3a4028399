#include "economy/WheelFace.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(WheelFace);

namespace {

constexpr int kSectors = rules::kWheelSectors;
constexpr float kSector = 360.0f / kSectors;

float wrap360(float a) {
    const float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

}  // namespace

void WheelFace::describe(TypeInfo& t) {
    t.field("Circle", &WheelFace::Circle);
    t.field("layers", &WheelFace::layers);
    t.field("labels", &WheelFace::labels);
    t.field("colors", &WheelFace::colors);
    t.field("labelRadius", &WheelFace::labelRadius);
}

// Sector s is centred at 45 × s degrees of the wheel, clockwise from its top. A wheel turned by
// an angle a (counter-clockwise positive, so the game's negative turns go clockwise) shows the
// wheel's angle a under the pointer.
int WheelFace::sectorUnderPointer(float wheelAngle) {
    return static_cast<int>(std::floor(wrap360(wheelAngle + kSector / 2) / kSector)) % kSectors;
}

float WheelFace::sectorScreenAngle(int sector, float wheelAngle) { return wrap360(kSector * sector - wheelAngle); }

void WheelFace::Start() {
    for (int s = 0; s < kSectors && s < static_cast<int>(labels.size()); ++s) {
        // Sector s sits where a landing at -45 × (8 - s) puts it under the pointer.
        const float landing = s == 0 ? 0.0f : -kSector * static_cast<float>(kSectors - s);
        if (labels[s]) labels[s]->text = NumberFormat::integer(rules::wheelPrize(landing));
    }
    draw(Circle ? Circle->transform().localEulerAngles().z : 0);
}

void WheelFace::LateUpdate() {
    draw(Circle ? Circle->transform().localEulerAngles().z : 0);
}

void WheelFace::draw(float wheelAngle) {
    // The sector edges on screen, clockwise from the top, with the sector that follows each.
    struct Edge {
        float at;
        int next;
    };
    std::array<Edge, kSectors> edges{};
    for (int s = 0; s < kSectors; ++s) edges[s] = {wrap360(kSector * s + kSector / 2 - wheelAngle), (s + 1) % kSectors};
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
    // The sector from the last edge round past the top to the first edge lies underneath, as a
    // full disc; then each fill from the top to an edge, largest first, in the colour of the
    // sector that ends there.
    auto paint = [&](size_t layer, float amount, int sector) {
        if (layer >= layers.size() || !layers[layer]) return;
        layers[layer]->setFillAmount(amount);
        if (!colors.empty()) layers[layer]->color = colors[static_cast<size_t>(sector) % colors.size()];
    };
    paint(0, 1, edges.back().next);
    for (int i = kSectors - 1; i >= 0; --i) {
        const int sectorBefore = (edges[i].next + kSectors - 1) % kSectors;
        paint(static_cast<size_t>(kSectors - i), edges[i].at / 360.0f, sectorBefore);
    }
    for (int s = 0; s < kSectors && s < static_cast<int>(labels.size()); ++s) {
        if (!labels[s]) continue;
        RectTransform* rt = labels[s]->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        const float a = sectorScreenAngle(s, wheelAngle) * 3.14159265f / 180.0f;
        rt->setAnchoredPosition(Vec2(labelRadius * std::sin(a), labelRadius * std::cos(a)));
    }
}

}  // namespace tsim
