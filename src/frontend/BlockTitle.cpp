#include "frontend/BlockTitle.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/media/BlockLetters.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tsim {

TSIM_REGISTER(BlockTitle);

void BlockTitle::describe(TypeInfo& t) {
    t.field("text", &BlockTitle::text);
    t.field("face", &BlockTitle::face);
    t.field("faceTop", &BlockTitle::faceTop);
    t.field("rim", &BlockTitle::rim);
    t.field("depth", &BlockTitle::depth);
}

namespace {

// The title's whole extent in cells: the letters, their rim all round, the shadow below right.
Vec2 extentInCells(const std::string& text) {
    return {static_cast<float>(BlockLetters::width(text)) + 2 * BlockTitle::kRim + BlockTitle::kDepth,
            static_cast<float>(BlockLetters::kRows) + 2 * BlockTitle::kRim + BlockTitle::kDepth};
}

}  // namespace

float BlockTitle::cellFor(const std::string& text, float width, float height) {
    const Vec2 extent = extentInCells(text);
    if (BlockLetters::width(text) == 0 || !(width > 0) || !(height > 0)) return 0;
    return std::min(width / extent.x, height / extent.y);
}

std::vector<BlockTitle::Placed> BlockTitle::faces(const std::string& text, float width, float height) {
    const float cell = cellFor(text, width, height);
    std::vector<Placed> out;
    if (cell <= 0) return out;
    const Vec2 extent = extentInCells(text) * cell;
    // The letters' lower left corner: inside the rim, above the shadow.
    const float left = -extent.x / 2 + kRim * cell, bottom = -extent.y / 2 + (kRim + kDepth) * cell;
    for (const LetterBlock& b : BlockLetters::blocks(text))
        out.push_back({left + b.x0 * cell, bottom + b.y0 * cell, left + b.x1 * cell, bottom + b.y1 * cell});
    return out;
}

void BlockTitle::Start() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 size = rect->sizeDelta();
    const float cell = cellFor(text, size.x, size.y);
    const std::vector<Placed> blocks = faces(text, size.x, size.y);
    if (blocks.empty()) return;

    Engine& engine = gameObject().engine();
    auto add = [&](const char* name, const Placed& p, float grow, const Vec2& shift, const Color& color) {
        SceneObject* o = engine.createObject(name, &gameObject());
        auto* r = o->AddComponent<RectTransform>();
        r->setAnchorMin({0.5f, 0.5f});
        r->setAnchorMax({0.5f, 0.5f});
        r->setOffsetMin(Vec2(p.x0 - grow, p.y0 - grow) + shift);
        r->setOffsetMax(Vec2(p.x1 + grow, p.y1 + grow) + shift);
        auto* image = o->AddComponent<Image>();
        image->color = color;
        image->raycastTarget = false;
    };
    // Bottom first: the shadow's steps, deepest first, then the rim, then the faces.
    float highest = -1e9f, lowest = 1e9f;
    for (const Placed& b : blocks) highest = std::max(highest, b.y1), lowest = std::min(lowest, b.y0);
    for (int k = kDepthSteps; k >= 1; --k) {
        const float step = kDepth * cell * static_cast<float>(k) / kDepthSteps;
        for (const Placed& b : blocks) add("Depth", b, kRim * cell, Vec2(step, -step), depth);
    }
    for (const Placed& b : blocks) add("Rim", b, kRim * cell, Vec2(0), rim);
    for (const Placed& b : blocks) {
        const float up = (b.y0 + b.y1) / 2;
        const float share = highest > lowest ? (up - lowest) / (highest - lowest) : 1;
        // A hair wider than its cells, so that blocks meeting inside a letter leave no seam for the rim to show through.
        add("Face", b, kSeam * cell, Vec2(0),
            Color{math::lerp(face.r, faceTop.r, share), math::lerp(face.g, faceTop.g, share), math::lerp(face.b, faceTop.b, share),
                  math::lerp(face.a, faceTop.a, share)});
    }
}

}  // namespace tsim
