#include "platform/backends/gl/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/backends/gl/FontAtlas.h"
#include "platform/backends/gl/RadialFill.h"
#include "platform/backends/gl/RoundedSplit.h"
#include "platform/backends/gl/SpriteIcons.h"
#include "platform/backends/gl/TextLayout.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim::gl {

namespace {

// Shade multiplies the colour channels and alpha the opacity; the defaults leave a colour as it
// is.
struct Tint {
    float shade = 1, alpha = 1;
    Color apply(const Color& c) const { return {c.r * shade, c.g * shade, c.b * shade, c.a * alpha}; }
};

// A value that is not finite becomes 0 first, because clamp lets NaN through and rounding it to an
// integer has no meaningful result. 0.5 becomes 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f)); }

// One canvas's drawing: canvas units in, screen pixels out.
class Painter {
public:
    // A canvas that leaves a strip to another draws nothing in it: what overflows its lower edge
    // (a list scrolled past its window) is cut there.
    Painter(const Canvas& canvas, std::vector<UiVertex>& out)
        : scale_(canvas.scaleFactor()), screenHeight_(canvas.areaSize().y),
          floor_(canvas.bottomInset() > 0 ? 0.0f : -std::numeric_limits<float>::infinity()), out_(out) {}
    Painter(float scale, float screenHeight, std::vector<UiVertex>& out) : scale_(scale), screenHeight_(screenHeight), out_(out) {}

    // Flips the vertical axis: at scale 2 on a screen 1080 high, canvas point (10, 500) lands on
    // pixel (20, 80).
    Vec2 toScreen(const Vec2& p) const { return {p.x * scale_, screenHeight_ - p.y * scale_}; }
    float scale() const { return scale_; }

    // A fan from point 0 (a rectangle is a fan of four). `attributes` gives a point's uv.
    template <class Uv>
    void fan(const std::vector<Vec2>& points, const Color& color, float mode, const Vec2& half, float radius, Uv uvOf) {
        if (points.size() < 3 || !(color.a > 0.002f)) return;
        if (std::any_of(points.begin(), points.end(), [&](const Vec2& p) { return p.y < floor_; })) {
            // Every uv follows from the point, so a point moved up to the floor keeps its texture.
            if (std::all_of(points.begin(), points.end(), [&](const Vec2& p) { return p.y <= floor_; })) return;
            std::vector<Vec2> cut = points;
            for (Vec2& p : cut) p.y = std::max(p.y, floor_);
            fan(cut, color, mode, half, radius, uvOf);
            return;
        }
        const uint8_t r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(color.a);
        auto vertex = [&](const Vec2& p) {
            const Vec2 s = toScreen(p);
            const Vec2 uv = uvOf(p);
            out_.push_back({s.x, s.y, uv.x, uv.y, half.x, half.y, radius, mode, r, g, b, a});
        };
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            vertex(points[0]);
            vertex(points[i]);
            vertex(points[i + 1]);
        }
    }

    // The shape of a sprite over `full`, showing the part `shown` covers (a fill's cut).
    void sprite(SpriteShape shape, const UiRect& full, const std::vector<Vec2>& shown, const Color& color,
                const SpriteIcons& icons) {
        if (shape == SpriteShape::Flat) {
            fan(shown, color, kFlat, {0, 0}, 0, [](const Vec2&) { return Vec2(0, 0); });
            return;
        }
        if (!isIcon(shape)) {
            const Vec2 half = full.size() * 0.5f * scale_;
            const float most = std::min(half.x, half.y);
            const float radius = shape == SpriteShape::Circle ? most : std::min(most * 0.5f, UiLook::kCornerRadius * scale_);
            rounded(shown, full, color, half, radius);
            return;
        }
        // Pictures keep their shape, centred in the rectangle, one quad per coloured layer.
        const float aspect = icons.aspect(shape);
        const float height = std::min(full.height(), full.width() / aspect);
        if (!(height > 0)) return;
        const Vec2 size(height * aspect, height);
        const Vec2 min = full.center() - size * 0.5f;
        const Color base = icons.tintFor(shape, color);
        for (const IconLayer& layer : icons.layers(shape)) {
            const Vec2 lo = min + layer.min * size, hi = min + layer.max * size;
            std::vector<Vec2> clipped;
            for (const Vec2& p : shown) clipped.push_back(glm::clamp(p, lo, hi));
            const AtlasCell& cell = layer.cell;
            const Color c{base.r * layer.color.r, base.g * layer.color.g, base.b * layer.color.b, base.a * layer.color.a};
            fan(clipped, c, kAtlas, {0, 0}, 0, [&](const Vec2& p) {
                const Vec2 t = (p - lo) / (hi - lo);
                return Vec2(cell.u0() + (cell.u1() - cell.u0()) * t.x, cell.v1() + (cell.v0() - cell.v1()) * t.y);
            });
        }
    }

    // A rounded sprite over `full` (half size and radius in pixels): a large one as its solid
    // middle, flat, and the frame round it (RoundedSplit.h).
    void rounded(const std::vector<Vec2>& shown, const UiRect& full, const Color& color, const Vec2& half, float radius) {
        // Below this many pixels of solid middle, the extra triangles cost more than they save.
        constexpr float kSplitArea = 1600;
        const Vec2 centre = toScreen(full.center());
        auto uv = [&](const Vec2& p) { return toScreen(p) - centre; };
        const UiRect middle = solidMiddle(half, radius);
        if (middle.width() * middle.height() < kSplitArea) {
            fan(shown, color, kRounded, half, radius, uv);
            return;
        }
        const Vec2 inCanvas = middle.max / scale_;
        const UiRect box{full.center() - inCanvas, full.center() + inCanvas};
        // A circle's box leaves a third of it, and the corners round it, to be measured: it is
        // cut by polygons just inside and just round its edge instead (a wheel, a hub, a lamp).
        constexpr int kCircleSides = 32;
        const bool circle = std::abs(half.x - half.y) < 0.01f && radius >= half.x - 0.01f;
        auto cut = [&](const std::vector<Vec2>& convex) {
            auto flat = [](const Vec2&) { return Vec2(0, 0); };
            if (circle) {
                const CirclePieces pieces = cutByCircle(convex, full.center(), radius / scale_, 0.5f / scale_, kCircleSides);
                for (const std::vector<Vec2>& piece : pieces.inside) fan(piece, color, kFlat, {0, 0}, 0, flat);
                for (const std::vector<Vec2>& piece : pieces.edge) fan(piece, color, kRounded, half, radius, uv);
                return;
            }
            const BoxPieces pieces = cutByBox(convex, box);
            fan(pieces.inside, color, kFlat, {0, 0}, 0, flat);
            for (const std::vector<Vec2>& piece : pieces.around) fan(piece, color, kRounded, half, radius, uv);
        };
        if (isConvex(shown)) {
            cut(shown);
            return;
        }
        for (size_t i = 1; i + 1 < shown.size(); ++i) cut({shown[0], shown[i], shown[i + 1]});
    }

    void glyphs(const TextBlock& block, const Tint& tint) {
        for (const GlyphQuad& q : block.quads) {
            const Color c = tint.apply(q.color);
            const std::vector<Vec2> quad = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
            const Vec2 size = q.max - q.min;
            fan(quad, c, kAtlas, {0, 0}, 0, [&](const Vec2& p) {
                const Vec2 t = (p - q.min) / size;
                return Vec2(q.u0 + (q.u1 - q.u0) * t.x, q.v1 + (q.v0 - q.v1) * t.y);
            });
        }
    }

private:
    float scale_;
    float screenHeight_;
    float floor_ = -std::numeric_limits<float>::infinity();  // canvas y below which nothing is drawn
    std::vector<UiVertex>& out_;
};

std::vector<Vec2> rectPoints(const UiRect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

// The look of a control's own graphic: dim while it cannot be used, darker while held down
// (a button, or a drag area used as a hold-to-brake pad).
Tint tintOf(const SceneObject& object, const std::vector<const SceneObject*>& pressed) {
    // Tested before the pressed list, so a button that is not interactable keeps its dim look even
    // while held.
    const Button* button = object.GetComponent<Button>();
    if (button && button->isActiveAndEnabled() && !button->interactable)
        return {UiLook::kDisabledShade, UiLook::kDisabledAlpha};
    if (std::find(pressed.begin(), pressed.end(), &object) != pressed.end()) return {UiLook::kPressedShade, 1};
    return {};
}

// A button whose own graphic is an icon (the game swaps it: wipers off and on, lights off and
// on) is still drawn as a button: a plate in the image's colour, the icon on it in white, or
// amber while the name says it is on.
void drawIconButton(Painter& painter, const Image& image, SpriteShape shape, const UiRect& rect, const Tint& tint,
                    const SpriteIcons& icons) {
    painter.sprite(SpriteShape::Rounded, rect, rectPoints(rect), tint.apply(image.color), icons);
    // Whole words are compared, so "WiperOn" counts as on while "Horn" does not, although it
    // contains the letters.
    const std::vector<std::string> words = spriteWords(image.sprite);
    const bool on = std::find(words.begin(), words.end(), "on") != words.end();
    const Color ink = on ? Color{1.0f, 0.78f, 0.2f, 1} : Color{1, 1, 1, 0.95f};
    // A fifth of the shorter side is left free on all four sides: a button of 100 by 60 gets a
    // margin of 12 and an icon area of 76 by 36.
    const float inset = std::min(rect.width(), rect.height()) * 0.2f;
    const UiRect icon{rect.min + Vec2(inset), rect.max - Vec2(inset)};
    // The icon's opacity is multiplied by the image's, so a fading button takes its icon along
    // with the plate.
    painter.sprite(shape, icon, rectPoints(icon), tint.apply({ink.r, ink.g, ink.b, ink.a * image.color.a}), icons);
}

void drawImage(Painter& painter, const Image& image, const UiRect& rect, const Tint& tint, const SpriteIcons& icons, bool onButton) {
    const Color word = spriteTint(image.sprite);
    // The colour word changes the colour channels alone; opacity stays the image's own.
    const Color color = tint.apply({image.color.r * word.r, image.color.g * word.g, image.color.b * word.b, image.color.a});
    const SpriteShape shape = spriteShape(image.sprite);
    // A filled image on a button skips the plate and goes on to the fill code below, since
    // drawIconButton would draw it whole and lose the fill amount.
    if (onButton && isIcon(shape) && image.type != Image::Type::Filled) {
        drawIconButton(painter, image, shape, rect, tint, icons);
        return;
    }
    const bool radial = image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Horizontal &&
                        image.fillMethod != Image::FillMethod::Vertical;
    if (radial) {
        // The fan supplies the outline of the visible sector, while the full rectangle still fixes
        // the shape's size and position.
        painter.sprite(shape, rect, radialFan(rect, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount()),
                       color, icons);
        return;
    }
    const UiRect shown = image.filledRect(rect);
    // A horizontal or vertical fill at zero leaves nothing to draw.
    if (shown.width() <= 0 || shown.height() <= 0) return;
    painter.sprite(shape, rect, rectPoints(shown), color, icons);
}

// A slider with no visuals of its own: a track along its axis, the filled part and a knob.
void drawPlainSlider(Painter& painter, const Slider& slider, const UiRect& rect, const SpriteIcons& icons) {
    const bool horizontal = slider.direction == Slider::Direction::LeftToRight || slider.direction == Slider::Direction::RightToLeft;
    const bool reversed = slider.direction == Slider::Direction::RightToLeft || slider.direction == Slider::Direction::TopToBottom;
    const float t = slider.normalizedValue();
    const float dim = slider.usable() ? 1.0f : UiLook::kDisabledAlpha;
    const float across = horizontal ? rect.height() : rect.width();
    // The track takes 35% of the cross size and the knob all of it: in a slider of 200 by 40 the
    // track is 14 thick and the knob 40 across.
    const float thickness = across * 0.35f;
    UiRect track = rect;
    const Vec2 c = rect.center();
    if (horizontal) {
        track.min.y = c.y - thickness * 0.5f;
        track.max.y = c.y + thickness * 0.5f;
    } else {
        track.min.x = c.x - thickness * 0.5f;
        track.max.x = c.x + thickness * 0.5f;
    }
    painter.sprite(SpriteShape::Circle, track, rectPoints(track), {0.1f, 0.12f, 0.16f, 0.75f * dim}, icons);
    // The fill keeps the track's starting end and has its other end moved to the value. On a track
    // from 0 to 200 with t at 0.25, it covers 0 to 50, or 150 to 200 when reversed.
    UiRect fill = track;
    float at;
    if (horizontal) {
        at = reversed ? track.max.x - track.width() * t : track.min.x + track.width() * t;
        (reversed ? fill.min.x : fill.max.x) = at;
    } else {
        at = reversed ? track.max.y - track.height() * t : track.min.y + track.height() * t;
        (reversed ? fill.min.y : fill.max.y) = at;
    }
    if (fill.width() > 0 && fill.height() > 0)
        painter.sprite(SpriteShape::Circle, fill, rectPoints(fill), {0.25f, 0.78f, 0.35f, dim}, icons);
    const float knob = across * 0.5f;
    // The knob is centred on the value's position, so at either end of the range half of it
    // reaches past the track.
    const Vec2 centre = horizontal ? Vec2(at, c.y) : Vec2(c.x, at);
    const UiRect handle{centre - Vec2(knob), centre + Vec2(knob)};
    painter.sprite(SpriteShape::Circle, handle, rectPoints(handle), {0.95f, 0.95f, 0.95f, dim}, icons);
}

// Draws the object without checking whether it is active itself: the loop at the end filters
// children, and for a canvas's root object that is left to whoever supplies the canvases.
void visit(Painter& painter, const SceneObject& object, const LayoutFrame& frame, const std::vector<const SceneObject*>& pressed,
           const FontAtlas* font, const SpriteIcons& icons) {
    const UiRect rect = frame.canvasRect();
    const Tint tint = tintOf(object, pressed);
    bool hasGraphic = false;
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (!graphic) continue;
        // Set before the enabled test, so switching off a slider's own graphic hides it and does
        // not bring up the plain slider in its place.
        hasGraphic = true;
        if (!graphic->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(graphic)) {
            drawImage(painter, *image, rect, tint, icons, object.GetComponent<Button>() != nullptr);
        } else if (auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            // A texture named like a sprite ("Train_2", "LampRed") shows that sprite, in the
            // colour its name gives; any other texture (a backdrop) is a flat rectangle.
            const SpriteShape shape = spriteShape(raw->texture);
            const Color word = spriteTint(raw->texture);
            const Color color = tint.apply({raw->color.r * word.r, raw->color.g * word.g, raw->color.b * word.b, raw->color.a});
            if (isIcon(shape) || shape == SpriteShape::Circle)
                painter.sprite(shape, rect, rectPoints(rect), color, icons);
            else
                painter.fan(rectPoints(rect), color, kFlat, {0, 0}, 0, [](const Vec2&) { return Vec2(0, 0); });
        } else if (auto* text = dynamic_cast<const Text*>(graphic); text && font) {
            // The absolute value keeps text visible under a mirrored vertical scale, as layoutText
            // returns nothing for a negative size.
            const float size = static_cast<float>(text->fontSize) * std::abs(frame.scale.y);
            painter.glyphs(layoutText(*font, text->runs(), size, text->alignment, rect), tint);
        }
    }
    if (const Slider* slider = object.GetComponent<Slider>();
        slider && slider->isActiveAndEnabled() && !hasGraphic && !slider->fillRect && !slider->handleRect)
        drawPlainSlider(painter, *slider, rect, icons);
    // Children come after the object's own graphics and so cover them; an inactive child takes its
    // whole subtree out of the drawing.
    for (const SceneObject* child : object.children())
        if (child->activeSelf()) visit(painter, *child, layout::childFrame(*child, frame), pressed, font, icons);
}

}  // namespace

void UiMesh::addToast(const std::string& message, const Vec2& screen, std::vector<UiVertex>& out) const {
    // The logarithms below need positive screen sizes.
    if (message.empty() || !(screen.x > 0 && screen.y > 0)) return;
    // Laid out like a canvas of the reference size, so it keeps its size among the game's own.
    const float scale = std::exp2(0.5f * (std::log2(screen.x / 1920.0f) + std::log2(screen.y / 1080.0f)));
    Painter painter(scale, screen.y, out);
    // The scale is the geometric mean of both ratios: a screen of 3840 by 1080 gives the square
    // root of 2 times 1, about 1.41, and a canvas of about 2715 by 764.
    const Vec2 canvas = screen / scale;
    const float size = 34;
    // Narrow and above the drive's bottom row of buttons (horn, brake: up to 225 units), so
    // even a long toast leaves the controls beside and below it in view.
    const float wrapWidth = canvas.x * 0.5f;
    const float bottom = 250;
    // Stand-by measures for a missing font, in which case the plate appears without text.
    float width = 600, height = size * 1.2f;
    if (font_) {
        // A trial layout that yields line widths and line count; its alignment and the height of
        // 100 do not affect either.
        const TextBlock probe = layoutText(*font_, {{message, {1, 1, 1, 1}}}, size, TextAnchor::MiddleCenter,
                                           {{0, 0}, {wrapWidth, 100}});
        width = 0;
        for (float w : probe.lineWidths) width = std::max(width, w);
        height = probe.lineHeight * static_cast<float>(probe.lineWidths.size());
    }
    // Leaves 36 units beside the widest line and, with the text centred vertically, 15 above and
    // below the block.
    const UiRect pill{{canvas.x * 0.5f - width * 0.5f - 36, bottom}, {canvas.x * 0.5f + width * 0.5f + 36, bottom + height + 30}};
    painter.sprite(SpriteShape::Rounded, pill, rectPoints(pill), {0.05f, 0.05f, 0.07f, 0.88f}, icons_);
    // Exactly as wide as the widest trial line, so it relies on the tolerance in wrap to keep
    // rounding from breaking that line again.
    const UiRect inside{{pill.min.x + 36, pill.min.y}, {pill.max.x - 36, pill.max.y}};
    if (font_) painter.glyphs(layoutText(*font_, {{message, {1, 1, 1, 1}}}, size, TextAnchor::MiddleCenter, inside), Tint{});
}

void UiMesh::build(const Engine& engine, const std::vector<const SceneObject*>& pressed, std::vector<UiVertex>& out) const {
    build(canvasesInDrawOrder(engine), pressed, out);
}

void UiMesh::build(const std::vector<Canvas*>& canvases, const std::vector<const SceneObject*>& pressed,
                   std::vector<UiVertex>& out) const {
    // Drops the previous contents, including any toast, while the vector keeps its memory for
    // reuse.
    out.clear();
    for (Canvas* canvas : canvases) {
        // A new painter per canvas, since the scale factor may differ; the shared list puts later
        // canvases on top.
        Painter painter(*canvas, out);
        LayoutFrame root;
        root.size = canvas->size();
        visit(painter, canvas->gameObject(), root, pressed, font_, icons_);
    }
}

}  // namespace tsim::gl
