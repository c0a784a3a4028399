#pragma once
// Operating the UI without a screen, for tests, scenario scripts and the bot. Each function
// acts on the first active object of that name (in load order) that carries the widget.
//
// press, setSlider and drag act at once on the widget itself, as a player's finger would,
// but without checking what covers it; tap goes the real way, through the event system's
// queue and raycast, at the next frame's input step.
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace tsim {
class SceneObject;
}

namespace tsim::ui {

// Clicks the button; false when there is none of that name or it is not interactable.
bool press(std::string_view buttonName);
// Moves the slider to the value (clamped to its range); onValueChanged hears of a change.
// False when there is none of that name or it is not interactable.
bool setSlider(std::string_view sliderName, float value);
// One whole drag gesture on the drag area: finger down, one frame of movement by `canvasUnits`,
// finger up. False when there is none of that name.
bool drag(std::string_view dragAreaName, const Vec2& canvasUnits);

// The screen point, in pixels, at the centre of an active UI object; none when it has no canvas.
std::optional<Vec2> screenPointOf(std::string_view objectName);
std::optional<Vec2> screenPointOf(const SceneObject& object);
// Queues a press and a release at the centre of the object on pointer `pointerId`.
// False when the object is not found or has no canvas.
bool tap(std::string_view objectName, int pointerId = 0);
bool tap(const SceneObject& object, int pointerId = 0);

}  // namespace tsim::ui
