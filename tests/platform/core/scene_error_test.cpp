/*
 * Checks that an exception thrown in a behaviour's callback is caught and logged once, and ends
 * only that callback. Faulty reads its data through at() and require() in the callback chosen by
 * one static and with the mistake chosen by another; the first test runs it beside healthy
 * behaviours for several frames. The second test calls the two functions directly, where the
 * SceneError reaches the caller, and compares the exact texts.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneError.h"
#include "support/TestWorld.h"
#include "support/TraceBehaviour.h"

namespace tsim {
namespace {

using test::TraceBehaviour;

enum class Hook { Awake, Start, Update, LateUpdate, Routine, Invoke };
enum class Fault { IndexPastTheEnd, NegativeIndex, UnsetRef, GrowingIndex, NotAStdException };

// Reads scene-filled data the way the Parts do, at a chosen hook, with a chosen fault.
class Faulty : public Behaviour {
    TSIM_TYPE(Faulty, Behaviour)
public:
    static void describe(TypeInfo& t) {
        t.field("stations", &Faulty::stations);
        t.field("lamp", &Faulty::lamp);
        // Lists the method by the name that Invoke is given in Awake.
        t.method("Later", &Faulty::Later);
    }
    static Hook hook;   // read in Awake, so set before the behaviour is added
    static Fault fault;
    std::vector<int> stations{1, 2, 3};
    Ref<SceneObject> lamp;
    // Stays 0 as long as each faulty read leaves by an exception.
    int reachedAfterFault = 0;
    int reads = 0;

    void Awake() override {
        if (hook == Hook::Awake) read();
        if (hook == Hook::Routine) StartRoutine("poll", poll());
        // 0.05 s is about three frames of 1/60 s, so the call falls due within the six frames the
        // test runs.
        if (hook == Hook::Invoke) Invoke("Later", 0.05);
    }
    void Start() override {
        if (hook == Hook::Start) read();
    }
    void Update() override {
        if (hook == Hook::Update) read();
    }
    void LateUpdate() override {
        if (hook == Hook::LateUpdate) read();
    }
    void Later() { read(); }
    Routine poll() {
        // Waits a frame first, so the fault happens when the routine is resumed and not inside the
        // StartRoutine call in Awake.
        co_await NextFrame();
        read();
    }

    void read() {
        ++reads;
        switch (fault) {
            case Fault::IndexPastTheEnd: at(stations, 3, *this, "stations"); break;
            case Fault::NegativeIndex: at(stations, -1, *this, "stations"); break;
            case Fault::UnsetRef: require(lamp, *this, "lamp"); break;
            // reads is already 1 on the first call, so the index goes 3, 4, 5 and the message
            // differs each frame. Logging once must therefore go by the place of the error and not
            // by its text.
            case Fault::GrowingIndex: at(stations, 2 + reads, *this, "stations"); break;
            // An int has no what(), so the log can only call the problem unknown.
            case Fault::NotAStdException: throw 42;
        }
        ++reachedAfterFault;
    }
};
TSIM_REGISTER(Faulty);
Hook Faulty::hook = Hook::Update;
Fault Faulty::fault = Fault::IndexPastTheEnd;

TEST(SceneErrors, AreLoggedOnceNamingTheSiteAndSkipOnlyTheRestOfThatCallback) {
    struct Case {
        Hook hook;
        Fault fault;
        const char* hookName;
        const char* mustMention;  // besides the object and type
    };
    const Case cases[] = {
        {Hook::Update, Fault::IndexPastTheEnd, "Update", "stations"},
        {Hook::Update, Fault::NegativeIndex, "Update", "stations"},
        {Hook::Start, Fault::UnsetRef, "Start", "lamp"},
        {Hook::Awake, Fault::IndexPastTheEnd, "Awake", "stations"},
        {Hook::LateUpdate, Fault::UnsetRef, "LateUpdate", "lamp"},
        {Hook::Routine, Fault::IndexPastTheEnd, "poll", "stations"},
        {Hook::Invoke, Fault::UnsetRef, "Later", "lamp"},
        {Hook::Update, Fault::GrowingIndex, "Update", "stations"},
        {Hook::Update, Fault::NotAStdException, "Update", "unknown"},
    };
    for (const Case& c : cases) {
        test::TestWorld world;
        // Both statics must be set before AddComponent, which already runs Awake.
        Faulty::hook = c.hook;
        Faulty::fault = c.fault;
        SceneObject* o = world.create("station-board");
        // Even when Awake throws, the component has to be returned, as its counters are read
        // below.
        auto* bad = o->AddComponent<Faulty>();
        o->AddComponent<TraceBehaviour>();         // same object, after the faulty one
        world.add<TraceBehaviour>("elsewhere");   // another object
        world.step(6);

        const std::string label = c.hookName + std::string(" / ") + c.mustMention;
        EXPECT_GE(bad->reads, 1) << label;
        EXPECT_EQ(bad->reachedAfterFault, 0) << label;
        // A fault in Update is thrown in each of the six frames, yet a single entry is expected.
        ASSERT_EQ(world.errors.size(), 1u) << label;
        const std::string& msg = world.errors[0];
        EXPECT_NE(msg.find("station-board/Faulty"), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.hookName), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.mustMention), std::string::npos) << msg;
        // The neighbour on the same object misses no frame, so the fault does not spread to other
        // behaviours.
        EXPECT_EQ(world.traced("station-board.Update"), 6) << label;
        EXPECT_EQ(world.traced("elsewhere.Update"), 6) << label;
    }
    // The statics outlive this test; left at Awake, for example, the hook would make the next
    // test's Faulty read as soon as it is added.
    Faulty::hook = Hook::Update;
    Faulty::fault = Fault::IndexPastTheEnd;
}

TEST(SceneErrors, MessageNamesObjectBehaviourFieldAndProblem) {
    test::TestWorld world;
    auto* f = world.add<Faulty>("board");
    try {
        at(f->stations, 7, *f, "stations");
        FAIL() << "no SceneError";
    } catch (const SceneError& e) {
        EXPECT_STREQ(e.what(), "board/Faulty.stations: index 7 is outside the array of 3");
    }
    try {
        require(f->lamp, *f, "lamp");
        FAIL() << "no SceneError";
    } catch (const SceneError& e) {
        EXPECT_STREQ(e.what(), "board/Faulty.lamp: is not set");
    }
    SceneObject* lamp = world.create("lamp");
    f->lamp = lamp;
    EXPECT_EQ(&require(f->lamp, *f, "lamp"), lamp);
    // Index 2 is the last valid one of the three entries and holds the value 3.
    EXPECT_EQ(at(f->stations, 2, *f, "stations"), 3);
}

}  // namespace
}  // namespace tsim
