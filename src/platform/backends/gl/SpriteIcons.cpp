#include "platform/backends/gl/SpriteIcons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace tsim::gl {

namespace {

using P = glm::vec2;

// Signed distance to a polygon: negative inside.
float polygon(P p, const std::vector<P>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const P e = v[j] - v[i], w = p - v[i];
        const P b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float circle(P p, P c, float r) { return glm::length(p - c) - r; }
float box(P p, P c, P half) {
    const P q = glm::abs(p - c) - half;
    return glm::length(glm::max(q, P(0))) + std::min(std::max(q.x, q.y), 0.0f);
}

// The shapes in a -1..1 square, +Y up.
float iconDistance(SpriteShape shape, P p) {
    switch (shape) {
        case SpriteShape::ArrowRight:
            return std::min(polygon(p, {{0.05f, -0.8f}, {0.85f, 0}, {0.05f, 0.8f}}), box(p, {-0.35f, 0}, {0.45f, 0.25f}));
        case SpriteShape::ArrowLeft: return iconDistance(SpriteShape::ArrowRight, {-p.x, p.y});
        case SpriteShape::ArrowUp: return iconDistance(SpriteShape::ArrowRight, {p.y, p.x});
        case SpriteShape::ArrowDown: return iconDistance(SpriteShape::ArrowRight, {-p.y, p.x});
        case SpriteShape::Horn:
            return std::min({polygon(p, {{-0.3f, -0.18f}, {0.8f, -0.65f}, {0.8f, 0.65f}, {-0.3f, 0.18f}}),
                             box(p, {-0.55f, 0}, {0.3f, 0.14f}), circle(p, {-0.85f, 0}, 0.12f)});
        case SpriteShape::Coin: {
            const float outer = circle(p, {0, 0}, 0.85f);
            const float ring = std::abs(circle(p, {0, 0}, 0.6f)) - 0.07f;
            return std::max(outer, -ring);
        }
        case SpriteShape::Star: {
            std::vector<P> v;
            for (int i = 0; i < 10; ++i) {
                const float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
                const float r = i % 2 ? 0.38f : 0.9f;
                v.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
            }
            return polygon(p, v);
        }
        case SpriteShape::Pause: return std::min(box(p, {-0.32f, 0}, {0.16f, 0.7f}), box(p, {0.32f, 0}, {0.16f, 0.7f}));
        case SpriteShape::Play: return polygon(p, {{-0.55f, -0.75f}, {0.75f, 0}, {-0.55f, 0.75f}});
        case SpriteShape::Cross: {
            const float c = 0.7071068f;
            const P r1(c * (p.x + p.y), c * (p.y - p.x));
            return std::min(box(r1, {0, 0}, {0.85f, 0.14f}), box(r1, {0, 0}, {0.14f, 0.85f}));
        }
        case SpriteShape::Wiper: {
            // The swept arc above the pivot, and the arm standing at one end of it.
            const float arc = std::max(std::abs(circle(p, {0, -0.75f}, 1.25f)) - 0.07f, -(p.y + 0.2f));
            const P arm = p - P(0, -0.75f);
            const P dir(0.5f, 0.866f);  // 60 degrees from the horizontal
            const float along = std::clamp(glm::dot(arm, dir), 0.0f, 1.45f);
            const float blade = glm::length(arm - dir * along) - 0.1f;
            return std::min({arc, blade, circle(p, {0, -0.75f}, 0.18f)});
        }
        case SpriteShape::Light: {
            // A lamp seen from the side with three beams ahead of it.
            const float lamp = std::max(circle(p, {-0.3f, 0}, 0.5f), p.x - 0.0f);
            float beams = 1;
            for (float y : {-0.45f, 0.0f, 0.45f}) beams = std::min(beams, box(p, {0.5f, y * 1.1f}, {0.3f, 0.08f}));
            return std::min({lamp, box(p, {-0.12f, 0}, {0.12f, 0.5f}), beams});
        }
        default: return 1;
    }
}

}  // namespace

SpriteIcons::SpriteIcons(AtlasImage& atlas) {
    const int n = kCellSize;
    std::vector<uint8_t> pixels(static_cast<size_t>(n) * n);
    const float half = static_cast<float>(n) * 0.5f;
    const float inner = half - static_cast<float>(kPadding);  // pixels from the centre to the shape's square edge
    const float valuePerPixel = static_cast<float>(AtlasImage::kEdge) / static_cast<float>(kPadding);
    for (int i = 0; i < kIconCount; ++i) {
        const auto shape = static_cast<SpriteShape>(static_cast<int>(SpriteShape::ArrowLeft) + i);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Rows run downward in the atlas, as glyph rows do.
                const P p((static_cast<float>(x) + 0.5f - half) / inner, (half - static_cast<float>(y) - 0.5f) / inner);
                const float inside = -iconDistance(shape, p) * inner;  // pixels, positive inside
                const float v = static_cast<float>(AtlasImage::kEdge) + inside * valuePerPixel;
                pixels[static_cast<size_t>(y) * n + x] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
            }
        if (atlas.place(n, n, cells_[static_cast<size_t>(i)])) atlas.write(cells_[static_cast<size_t>(i)], pixels.data(), n);
    }
}

const AtlasCell& SpriteIcons::cell(SpriteShape shape) const {
    if (!isIcon(shape)) return none_;
    return cells_[static_cast<size_t>(static_cast<int>(shape) - static_cast<int>(SpriteShape::ArrowLeft))];
}

}  // namespace tsim::gl
