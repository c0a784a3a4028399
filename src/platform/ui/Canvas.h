#pragma once
// The root of a UI: a screen-space surface laid out in canvas units and scaled to the screen.
// With "scale with screen size" a 1920×1080 layout keeps its proportions on any screen. By
// default the canvas matches the screen's width or its height by aspect ("Expand"): the
// reference layout always fits whole, and a wider (21:9) or taller (4:3) screen only adds room
// between the anchored edges, so nothing laid out apart at 16:9 comes to overlap.
//
// A canvas keeps to the safe area: the screen less the strip along its bottom that another
// canvas reserves (the ad banner's, see EventSystem::setReservedBottom). Its layout, drawing
// and touches all live above that strip, so nothing read or pressed ever lies under the banner.
// The canvas that owns the strip sets fitsSafeArea to false and spans the whole screen.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

class SceneObject;

class Canvas : public Component {
    TSIM_TYPE(Canvas, Component)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // Expand: follow the width on screens narrower than the reference, the height on wider
    // ones. MatchWidthOrHeight: a fixed mix of both, set by matchWidthOrHeight.
    enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

    static void describe(TypeInfo& t);

    Vec2 referenceResolution{1920.0f, 1080.0f};
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;  // with MatchWidthOrHeight: 0 follows the width, 1 the height
    float constantScaleFactor = 1.0f;  // pixels per unit in constant pixel size mode
    int sortingOrder = 0;              // a higher order is drawn, and hit, on top
    bool fitsSafeArea = true;          // false: lays out over the whole screen, reserved strip included

    // The screen in pixels, as the window reports it to the event system; without an event
    // system (headless, no input) the screen is the reference resolution.
    Vec2 screenSize() const;
    // The pixels along the bottom of the screen this canvas leaves to another (0 or the strip).
    float bottomInset() const;
    // The screen pixels it lays out in: the screen less the inset.
    Vec2 areaSize() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units.
    Vec2 size() const;

    // Screen pixels have their origin at the top-left with +Y down, as windows and browsers
    // deliver them; canvas units start at the lower-left with +Y up.
    Vec2 screenToCanvas(const Vec2& screenPixels) const;
    Vec2 canvasToScreen(const Vec2& canvasPoint) const;

    // The canvas an object is drawn on: the top-most Canvas among itself and its parents.
    static Canvas* of(const SceneObject& object);
};

}  // namespace tsim
