/*
 * Gives UI tests a ready scene and a way to see what the UI called. The fixture builds a world
 * with a canvas, its event system and a probe; element, image and button build on one another, and
 * callOn makes the binding that leads from a widget back to the probe. Pointer helpers pass events
 * to the event system, which acts on them in the next world step, so a test steps before it reads
 * the probe's records. tapAt includes that step; down, move and up do not.
 */
#pragma once
// A canvas and helpers for building UI in tests: rectangles given in canvas units from the
// canvas's lower-left corner, pointer positions converted to screen pixels, and a probe whose
// bindable methods record what they were called with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/BoundCall.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace tsim::test {

class UiProbe : public Behaviour {
    TSIM_TYPE(UiProbe, Behaviour)
public:
    // Bindings find a method by the string given here, so a method left out of this list can't be
    // bound.
    static void describe(TypeInfo& t) {
        t.method("Ping", &UiProbe::Ping);
        t.method("TakeInt", &UiProbe::TakeInt);
        t.method("TakeFloat", &UiProbe::TakeFloat);
        t.method("TakeString", &UiProbe::TakeString);
        t.method("TakeBool", &UiProbe::TakeBool);
        t.method("Look", &UiProbe::Look);
        t.method("Down", &UiProbe::Down);
        t.method("Up", &UiProbe::Up);
    }
    std::vector<std::string> calls;
    std::vector<Vec2> looks;

    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    // std::to_string prints six decimals, so 2.5 is recorded as "float 2.500000".
    void TakeFloat(float v) { calls.push_back("float " + std::to_string(v)); }
    void TakeString(const std::string& v) { calls.push_back("string " + v); }
    void TakeBool(bool v) { calls.push_back(v ? "bool true" : "bool false"); }
    void Look(float h, float v) {
        // The name goes into calls to show the order relative to Down and Up; the amounts go into
        // looks, where they can be compared as numbers.
        calls.push_back("Look");
        looks.emplace_back(h, v);
    }
    void Down() { calls.push_back("Down"); }
    void Up() { calls.push_back("Up"); }
};

// With dynamic set, the method receives the value of the event itself; otherwise it receives arg.
inline BoundCall callOn(UiProbe* probe, const std::string& method, MethodArg arg = {}, bool dynamic = false) {
    BoundCall c;
    // The target is the object, not the component; the type name tells which of its components to
    // call.
    c.target = Ref<SceneObject>(&probe->gameObject());
    c.type = "UiProbe";
    c.method = method;
    c.arg = std::move(arg);
    c.dynamic = dynamic;
    return c;
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        canvasObject = world.create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        events = &EventSystem::of(world.engine);
        probe = world.add<UiProbe>("Probe");
    }

    // An element anchored at its parent's lower-left corner covering `r` (parent units).
    SceneObject* element(const std::string& name, const UiRect& r, SceneObject* parent = nullptr) {
        // A null parent means the canvas itself.
        SceneObject* o = world.create(name, parent ? parent : canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors at the parent's corner, the offsets are the rectangle's corners, so r
        // can be stored unchanged.
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({0, 0});
        rt->setOffsetMin(r.min);
        rt->setOffsetMax(r.max);
        return o;
    }
    Image* image(const std::string& name, const UiRect& r, SceneObject* parent = nullptr) {
        return element(name, r, parent)->AddComponent<Image>();
    }
    // An image with a button that pings the probe with its own name.
    Button* button(const std::string& name, const UiRect& r, SceneObject* parent = nullptr) {
        Image* img = image(name, r, parent);
        auto* b = img->gameObject().AddComponent<Button>();
        // The name is the fixed argument, so a click on "a" is recorded as "string a" and tests
        // can tell buttons apart.
        b->onClick.push_back(callOn(probe, "TakeString", std::string(name)));
        return b;
    }

    // Uses the canvas scale at the time of the call, so set the screen size before sending
    // pointers.
    Vec2 px(const Vec2& canvasPoint) const { return canvas->canvasToScreen(canvasPoint); }
    void down(const Vec2& at, int id = 0) { events->pointerDown(id, px(at)); }
    void move(const Vec2& at, int id = 0) { events->pointerMove(id, px(at)); }
    void up(const Vec2& at, int id = 0) { events->pointerUp(id, px(at)); }
    // Press and release fall in the same frame, and the single step handles both.
    void tapAt(const Vec2& at, int id = 0) {
        down(at, id);
        up(at, id);
        world.step();
    }

    TestWorld world;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    UiProbe* probe = nullptr;
};

}  // namespace tsim::test
