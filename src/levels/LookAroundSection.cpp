#include "levels/LookAroundSection.h"

#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// The side view circles a point at the locomotive's middle, not its wheels.
constexpr float kOrbitTargetHeight = 2.5f;
constexpr float kOrbitDistance = 18;

std::string orbitTargetId(LevelContext& level) { return level.locomotive + "OrbitTarget"; }

}  // namespace

void LookAroundSection::addLook(LevelContext& level, json& camera, const std::string& viewId) {
    if (viewId == kCabView) SceneDocument::component(camera, "TouchScreen_Control");
    if (viewId == kSideView)
        SceneDocument::component(camera, "CameraOrbit",
                                 {{"target", orbitTargetId(level)}, {"distance", kOrbitDistance}, {"IS_TrainSelect", true}});
}

void LookAroundSection::build(LevelContext& level) {
    const std::string target = orbitTargetId(level);
    json point = SceneDocument::object(level.doc.uniqueId(target), "OrbitTarget", level.locomotive);
    SceneDocument::place(point, Vec3(0, kOrbitTargetHeight, 0));
    level.doc.add(Layer::Train, std::move(point));

    std::string cab, side;
    for (const std::string& id : level.drivingCameraList) {
        if (id.rfind(kCabView, 0) == 0) cab = id;
        if (id.rfind(kSideView, 0) == 0) side = id;
    }
    auto drag = [](const std::string& view, const char* type) {
        json call = SceneDocument::call(view, type, "PlayerRotation");
        call["dynamic"] = true;
        return call;
    };

    // A canvas of its own, drawn and hit under the HUD, so every control stays on top of it; it
    // leaves the top and bottom bars free, and so does not count as a dimming panel either.
    json canvas = SceneDocument::object(level.doc.uniqueId("lookCanvas"), "LookCanvas");
    SceneDocument::component(canvas, "Canvas", {{"referenceResolution", {1920, 1080}}, {"sortingOrder", -1}});
    const std::string canvasId = canvas["id"];
    level.doc.add(Layer::Hud, std::move(canvas));
    json area = SceneDocument::object(level.doc.uniqueId("lookArea"), "LookArea", canvasId);
    SceneDocument::component(area, "RectTransform",
                             {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"offsetMin", {0, 260}}, {"offsetMax", {0, -140}}});
    SceneDocument::component(area, "Image", {{"sprite", ""}, {"color", "#00000000"}, {"raycastTarget", true}});
    SceneDocument::component(area, "DragArea",
                             {{"onPointerDown", json::array({SceneDocument::call(side, "CameraOrbit", "Last_Rotation"),
                                                             SceneDocument::call(side, "CameraOrbit", "Touch_Down")})},
                              {"onDrag", json::array({drag(cab, "TouchScreen_Control"), drag(side, "CameraOrbit")})},
                              {"onPointerUp", json::array({SceneDocument::call(side, "CameraOrbit", "Touch_UP")})}});
    level.doc.add(Layer::Hud, std::move(area));
}

}  // namespace tsim
