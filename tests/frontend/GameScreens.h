#pragma once
// Every screen of the game, built from its content as the player meets it, on a screen of a
// chosen shape, with the ad banner's strip reserved as the panels reserve it in the menus. The
// scenes are built whole; a prefab with no canvas of its own sits on a canvas like the home
// scene's, as it does in the game. Then each widget's place is read in screen pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/HouseAdPanels.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"

namespace tsim::test {

struct ScreenShape {
    const char* name;
    Vec2 pixels;
    float pixelsPerDp;  // how many of its pixels make one density-independent point
};

// 4:3 to 21:9. A 6.5" 2340×1080 phone has about 2.5 pixels per dp; the phone's browser gives
// 844×390 CSS pixels, one dp each, at 3 device pixels.
inline const std::vector<ScreenShape>& screenShapes() {
    static const std::vector<ScreenShape> shapes = {
        {"4:3 tablet 2048x1536", {2048, 1536}, 2.0f},    {"16:10 desktop 1920x1200", {1920, 1200}, 1.0f},
        {"16:9 desktop 1280x720", {1280, 720}, 1.0f},    {"19.5:9 phone 2340x1080", {2340, 1080}, 2.5f},
        {"phone browser 844x390 at 3x", {2532, 1170}, 3.0f}, {"21:9 desktop 2560x1080", {2560, 1080}, 1.0f},
    };
    return shapes;
}

inline std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Where an object is drawn, in screen pixels with +Y down (min is the top-left corner).
inline UiRect screenRect(const SceneObject& object) {
    const Canvas* canvas = Canvas::of(object);
    const UiRect r = layout::frameOf(object).canvasRect();
    const Vec2 a = canvas->canvasToScreen(r.min), b = canvas->canvasToScreen(r.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The part of the screen a canvas draws in (a canvas that keeps to the safe area stops at the
// reserved strip), in screen pixels with +Y down.
inline UiRect drawnArea(const Canvas& canvas) {
    const Vec2 area = canvas.areaSize();
    return {{0.0f, 0.0f}, {area.x, area.y}};
}

// One screen as built: its name and its objects.
struct BuiltScreen {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> objects;
};

class GameScreens {
public:
    explicit GameScreens(const ScreenShape& shape) : prefabs_(content() + "/prefabs") {
        Device::reset();
        EventSystem::of(engine_).setScreenSize(shape.pixels);
        ads_ = engine_.buildDetached([&] { ContentLoader(engine_, prefabs_, report_).buildPrefab("AdServices"); });
        for (const auto& o : ads_)
            if (auto* panels = o->GetComponent<HouseAdPanels>()) panels_ = panels;
        if (panels_) panels_->reserveBannerStrip();
    }
    ~GameScreens() { Device::reset(); }

    static std::string content() { return std::string(TSIM_SOURCE_DIR) + "/content"; }

    // The ad banner, where the panels draw it.
    const SceneObject* banner() const { return panels_ ? panels_->banner.get() : nullptr; }
    const ContentReport& report() const { return report_; }

    // Every scene and every prefab that carries UI.
    std::vector<BuiltScreen> buildAll() {
        std::vector<BuiltScreen> out;
        for (const auto& entry : std::filesystem::directory_iterator(content() + "/scenes")) {
            auto doc = JsonDocument::fromFile(entry.path().string(), report_);
            if (!doc) continue;
            out.push_back({"scene " + entry.path().stem().string(),
                           engine_.buildDetached([&] { ContentLoader(engine_, prefabs_, report_).buildScene(*doc); })});
        }
        for (const std::string& name : prefabs_.names()) {
            if (name == "AdServices") continue;  // the banner's own
            BuiltScreen screen{"prefab " + name, {}};
            screen.objects = engine_.buildDetached([&] {
                SceneObject* root = ContentLoader(engine_, prefabs_, report_).buildPrefab(name);
                if (root && !Canvas::of(*root)) {
                    SceneObject* host = engine_.createObject("HostCanvas");
                    host->AddComponent<Canvas>();
                    root->setParent(host, false);
                }
            });
            out.push_back(std::move(screen));
        }
        return out;
    }

private:
    Engine engine_;
    PrefabLibrary prefabs_;
    ContentReport report_;
    std::vector<std::unique_ptr<SceneObject>> ads_;
    HouseAdPanels* panels_ = nullptr;
};

}  // namespace tsim::test
