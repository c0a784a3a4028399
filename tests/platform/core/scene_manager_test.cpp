#include <gtest/gtest.h>

#include <utility>

#include "platform/core/Behaviour.h"
#include "support/TestWorld.h"
#include "support/TraceBehaviour.h"

namespace tsim {
namespace {

using test::TraceBehaviour;

// Keeps its first copy alive across scene loads and destroys copies met later, the way the
// game's persistent "SOUND" object does.
class SingletonSound : public Behaviour {
    TSIM_TYPE(SingletonSound, Behaviour)
public:
    static void describe(TypeInfo&) {}
    // Static, so it belongs to the process and not to a world or scene. Being a Ref, it can be
    // tested for a living target, which a raw pointer could not offer once the object is gone.
    static Ref<SingletonSound> instance;
    void Awake() override {
        if (instance && instance.get() != this) {
            // The return matters: without it the copy would go on to overwrite instance and mark
            // itself persistent, and the first copy would lose its place.
            Destroy(&gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(&gameObject());
    }
};
TSIM_REGISTER(SingletonSound);
Ref<SingletonSound> SingletonSound::instance;

// Creates objects when it dies: a scene teardown must cope with the object list growing.
class SpawnsOnDestroy : public Behaviour {
    TSIM_TYPE(SpawnsOnDestroy, Behaviour)
public:
    static void describe(TypeInfo&) {}
    void OnDestroy() override {
        // The new objects enter the engine's list while the teardown is still working on it. Fifty
        // per object makes it likely that the list has to move its storage during the walk.
        for (int i = 0; i < 50; ++i) gameObject().engine().createObject("spawned");
    }
};
TSIM_REGISTER(SpawnsOnDestroy);

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = world.engine.scenes();
        for (const char* name : {"A", "B", "C"})
            scenes.registerScene(name, [this, name](Engine& e) {
                // Counts builder runs, not activations. This lets a test see that a staged scene
                // was built once and then reused.
                ++built[name];
                e.createObject(std::string(name) + "-obj")->AddComponent<TraceBehaviour>();
            });
        // SingletonSound is added before the trace, so a later copy asks for its own destruction
        // before its TraceBehaviour wakes. The menu object is not persistent and shows whether the
        // rest of the scene came and went.
        scenes.registerScene("Home", [](Engine& e) {
            SceneObject* sound = e.createObject("SOUND");
            sound->AddComponent<SingletonSound>();
            sound->AddComponent<TraceBehaviour>();
            e.createObject("menu");
        });
        scenes.registerScene("Level", [](Engine& e) { e.createObject("track"); });
    }
    SceneManager& scenes() { return world.engine.scenes(); }

    // One engine per test, with its scenes registered in SetUp; loaded scenes and traces do not
    // carry over from one test to the next.
    test::TestWorld world;
    std::map<std::string, int> built;
};

TEST_F(SceneLoading, LoadSceneTakesEffectAtTheStartOfTheNextFrame) {
    // loadNow switches without a frame, so the test starts inside A before it makes its first real
    // request.
    ASSERT_TRUE(scenes().loadNow("A"));
    // A Ref turns false when its object is destroyed, so it can be asked after the load. A raw
    // pointer could only be compared, not tested for life.
    Ref<SceneObject> old(SceneObject::Find("A-obj"));
    ASSERT_TRUE(old);
    SceneLoader::LoadScene("B");
    // The request is only noted here. A stays active and its object alive until the step, so code
    // running after LoadScene in the same frame still finds its own scene.
    EXPECT_EQ(SceneLoader::activeSceneName(), "A");
    EXPECT_TRUE(old);
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "B");
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneObject::Find("A-obj"), nullptr);
    // ASSERT and not EXPECT, because the next line dereferences the result.
    ASSERT_NE(SceneObject::Find("B-obj"), nullptr);
    EXPECT_EQ(SceneObject::Find("B-obj")->sceneName(), "B");
    // The new scene woke and ran its first frame in the frame of the load.
    EXPECT_EQ(world.traced("B-obj.Start"), 1);
    EXPECT_EQ(world.traced("B-obj.Update"), 1);
}

// Counts its Updates and ticks once a second in a routine.
class Survivor : public Behaviour {
    TSIM_TYPE(Survivor, Behaviour)
public:
    static void describe(TypeInfo&) {}
    int updates = 0, ticks = 0;
    void Update() override { ++updates; }
    // The loop has no exit of its own; the routine lasts as long as its owner keeps it running.
    // That makes the tick count a test of whether the scene change dropped it.
    Routine everySecond() {
        for (;;) {
            co_await WaitSeconds(1);
            ++ticks;
        }
    }
};
TSIM_REGISTER(Survivor);

TEST_F(SceneLoading, PersistentObjectsSurviveWithTheirChildrenBehavioursAndRoutines) {
    scenes().loadNow("A");
    // Created after A is loaded, so without the persistent mark this tree would go with A, as the
    // drop tree does.
    SceneObject* keep = world.create("keep");
    SceneObject* keepChild = world.create("keepChild", keep);
    DontDestroyOnLoad(keepChild);  // marks the whole tree through its root
    auto* survivor = keep->AddComponent<Survivor>();
    survivor->StartRoutine("tick", survivor->everySecond());
    SceneObject* drop = world.create("drop");
    Ref<SceneObject> dropChild(world.create("dropChild", drop));
    world.runFor(0.5);

    SceneLoader::LoadScene("B");
    world.runFor(1.0);
    EXPECT_EQ(SceneObject::Find("keep"), keep);
    EXPECT_EQ(SceneObject::Find("keepChild"), keepChild);
    EXPECT_TRUE(keep->persistent());
    EXPECT_FALSE(dropChild);
    // Half a second before the load and one second after it, at 60 frames a second: 30 + 60 = 90
    // updates, with no frame lost to the switch.
    EXPECT_EQ(survivor->updates, 90);
    // The wait began before the load and ends at one second; the next tick would fall at two,
    // beyond the 1.5 seconds run. A routine lost in the load would leave 0.
    EXPECT_EQ(survivor->ticks, 1);
}

TEST_F(SceneLoading, UnknownSceneIsAnErrorAndChangesNothing) {
    for (bool async : {false, true}) {
        // Both passes share one world, so the errors of the first must go before the second is
        // counted.
        world.errors.clear();
        scenes().loadNow("A");
        std::shared_ptr<AsyncLoad> load;
        if (async)
            load = SceneLoader::LoadSceneAsync("Nowhere");
        else
            SceneLoader::LoadScene("Nowhere");
        // Three frames with exactly one error in the end show that the failed request is not tried
        // and reported again in later frames.
        world.step(3);
        ASSERT_EQ(world.errors.size(), 1u) << async;
        EXPECT_NE(world.errors[0].find("Nowhere"), std::string::npos) << world.errors[0];
        EXPECT_EQ(SceneLoader::activeSceneName(), "A");
        EXPECT_NE(SceneObject::Find("A-obj"), nullptr);
        // The handle is empty in the synchronous pass. For the asynchronous one, a handle to an
        // unknown scene stays at progress 0 and does not claim to be done.
        if (load) {
            EXPECT_FALSE(load->isDone);
            EXPECT_EQ(load->progress, 0.0f);
        }
    }
}

TEST_F(SceneLoading, AnUnknownSceneDoesNotCancelAValidLoad) {
    scenes().loadNow("A");
    SceneLoader::LoadScene("B");
    // An unknown name is turned down without touching the pending request. The rule that the last
    // request wins therefore holds among known scenes only.
    SceneLoader::LoadScene("Nowhere");
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "B");
}

TEST_F(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    scenes().loadNow("A");
    world.step();
    // Drops A's earlier callbacks, so the update count below covers just the frames from the
    // request on.
    world.trace.clear();
    auto load = SceneLoader::LoadSceneAsync("B");
    // Set before any frame has run, so the load cannot activate first. The request itself builds
    // nothing, which is why progress is still 0.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0.0f);
    // This frame runs B's builder and takes progress from 0 to 0.9, where it stays while
    // activation is held back.
    world.step();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    world.step(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    // Eleven frames have passed, 1 + 10, and the builder ran in just one of them.
    EXPECT_EQ(built["B"], 1);
    EXPECT_EQ(SceneLoader::activeSceneName(), "A");
    EXPECT_EQ(SceneObject::Find("B-obj"), nullptr);   // built but not findable
    EXPECT_EQ(world.traced("B-obj.Awake"), 0);        // nor awake
    EXPECT_EQ(world.traced("B-obj.Update"), 0);
    EXPECT_EQ(world.traced("A-obj.Update"), 11);      // the old scene carries on

    load->allowSceneActivation = true;
    // One frame is enough once activation is allowed: B's object wakes, is enabled and gets its
    // first Update in this same step.
    world.step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(SceneLoader::activeSceneName(), "B");
    EXPECT_EQ(SceneObject::Find("A-obj"), nullptr);
    EXPECT_EQ(world.traced("B-obj.Awake"), 1);
    EXPECT_EQ(world.traced("B-obj.OnEnable"), 1);
    EXPECT_EQ(world.traced("B-obj.Update"), 1);
    // Still 1: activation brings in the objects that were staged and does not run the builder
    // again.
    EXPECT_EQ(built["B"], 1);
}

// The loading screen's pattern: start the load held back, let it go a few frames later.
class LoadingScreen : public Behaviour {
    TSIM_TYPE(LoadingScreen, Behaviour)
public:
    static void describe(TypeInfo&) {}
    std::shared_ptr<AsyncLoad> load;
    int counter = 0;
    unsigned long long allowedOnFrame = 0;
    void Start() override {
        load = SceneLoader::LoadSceneAsync("B");
        load->allowSceneActivation = false;
    }
    void Update() override {
        // The equality holds in one frame only, so allowedOnFrame records the moment permission
        // was given and is not moved on by later updates.
        if (++counter == 5) {
            load->allowSceneActivation = true;
            allowedOnFrame = Time::frameCount();
        }
    }
};
TSIM_REGISTER(LoadingScreen);

TEST_F(SceneLoading, AsyncLoadActivatesInTheFirstFrameAfterItIsBuiltAndAllowed) {
    scenes().loadNow("A");
    auto* screen = world.add<LoadingScreen>("screen");
    std::shared_ptr<AsyncLoad> load;
    while (!screen->allowedOnFrame) world.step();
    // The screen belongs to A and is destroyed with it when B takes over. The handle and the frame
    // number must be copied out before the next step, as screen may not be read after it.
    load = screen->load;
    const auto allowedOn = screen->allowedOnFrame;
    // Giving permission from within Update does not switch scenes in the middle of that frame.
    EXPECT_EQ(SceneLoader::activeSceneName(), "A");
    world.step();
    EXPECT_EQ(Time::frameCount(), allowedOn + 1);
    EXPECT_EQ(SceneLoader::activeSceneName(), "B");
    EXPECT_TRUE(load->isDone);

    // Allowed from the start: built in the first frame, active in the second.
    auto direct = SceneLoader::LoadSceneAsync("C");
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "B");
    // Permission is on from the beginning, yet building and activating still take separate frames,
    // so progress stops at 0.9 for one frame here as well.
    EXPECT_FLOAT_EQ(direct->progress, 0.9f);
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "C");
}

// The browser's loading screen: the scene is built a part a frame while the old one plays on.
TEST_F(SceneLoading, ABackgroundLoadInSlicesBuildsAPartAFrameWhileTheLiveSceneRuns) {
    int slicesAsked = 0;
    scenes().registerSlicedScene("Big", [&slicesAsked](Engine& e, std::function<bool()> timeUp) -> SceneManager::Slices {
        return [&e, &slicesAsked, timeUp, next = 0]() mutable {
            ++slicesAsked;
            while (next < 5) {
                e.createObject("big-" + std::to_string(next++))->AddComponent<TraceBehaviour>();
                if (timeUp()) break;
            }
            return next == 5;
        };
    });
    scenes().setBackgroundSlices([] { return true; });  // one object a slice
    scenes().loadNow("A");
    world.step();
    world.trace.clear();

    auto load = SceneLoader::LoadSceneAsync("Big");
    load->allowSceneActivation = false;
    for (int frame = 1; frame <= 4; ++frame) {
        world.step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(slicesAsked, frame);
        EXPECT_EQ(load->progress, 0.0f);
        EXPECT_EQ(SceneObject::Find("big-0"), nullptr) << "staged, not live";
        // What the live scene makes between the slices is its own, not the staged scene's.
        const std::string name = "made-by-A-" + std::to_string(frame);
        SceneObject* made = world.engine.createObject(name);
        EXPECT_EQ(SceneObject::Find(name), made);
    }
    EXPECT_EQ(world.traced("A-obj.Update"), 4) << "the old scene plays on";
    world.step();
    EXPECT_FLOAT_EQ(load->progress, 0.9f) << "the fifth slice finished it";
    EXPECT_EQ(world.traced("big-0.Awake"), 0);

    load->allowSceneActivation = true;
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "Big");
    EXPECT_EQ(SceneObject::Find("made-by-A-1"), nullptr) << "gone with its scene";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(world.traced("big-" + std::to_string(i) + ".Awake"), 1) << i;

    // A load asked for while another is half built starts that one afresh, and a load of
    // another scene drops it.
    scenes().loadNow("A");
    slicesAsked = 0;
    SceneLoader::LoadSceneAsync("Big");
    world.step(2);
    SceneLoader::LoadScene("C");
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "C");
    auto again = SceneLoader::LoadSceneAsync("Big");
    world.step(7);
    EXPECT_TRUE(again->isDone);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(world.objectsNamed("big-" + std::to_string(i)), 1) << "the half-built copy left nothing behind";
}

TEST_F(SceneLoading, TheLastLoadRequestWins) {
    struct Case {
        const char* first;  // "sync:X" or "async:X"
        bool frameBetween;
        const char* second;
        const char* expected;
    };
    // The first case asks for the same scene twice, once staged and once directly, and must not
    // end with two copies. The second drops a scene already built, the third one not yet built,
    // and the fourth lets an asynchronous request replace a synchronous one.
    const Case cases[] = {
        {"async:B", true, "sync:B", "B"},
        {"async:B", true, "sync:C", "C"},
        {"async:B", false, "sync:C", "C"},
        {"sync:C", false, "async:B", "B"},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps Awake counts and leftover requests of one case out of the
        // next.
        test::TestWorld w;
        for (const char* name : {"A", "B", "C"})
            w.engine.scenes().registerScene(name, [name](Engine& e) { e.createObject(name)->AddComponent<TraceBehaviour>(); });
        w.engine.scenes().loadNow("A");
        std::vector<std::shared_ptr<AsyncLoad>> loads;
        auto request = [&](const std::string& r) {
            const std::string scene = r.substr(r.find(':') + 1);
            // rfind with position 0 matches at the start only, so it is a prefix test. For
            // "async:B" it holds, and the text after the colon, "B", is the scene.
            if (r.rfind("async:", 0) == 0)
                loads.push_back(SceneLoader::LoadSceneAsync(scene));
            else
                SceneLoader::LoadScene(scene);
        };
        request(c.first);
        if (c.frameBetween) w.step();
        request(c.second);
        // An asynchronous load needs two frames to become active; five leave room for a dropped
        // request to show itself wrongly afterwards.
        w.step(5);
        EXPECT_EQ(SceneLoader::activeSceneName(), c.expected) << c.first << " then " << c.second;
        // The object bears the name of its scene. A second Awake or a second object would mean
        // that both requests had brought their copy into the world.
        EXPECT_EQ(w.traced(std::string(c.expected) + ".Awake"), 1) << c.first << " then " << c.second;
        EXPECT_EQ(w.objectsNamed(c.expected), 1) << c.first << " then " << c.second;
    }
}

TEST_F(SceneLoading, SingletonKeepsItsFirstCopyAndDestroysLaterOnes) {
    scenes().loadNow("Home");
    // Lets the first copy run its Start, which is the single Start expected at the end.
    world.step();
    Ref<SceneObject> first(SceneObject::Find("SOUND"));
    ASSERT_TRUE(first);
    EXPECT_EQ(SingletonSound::instance.get(), first->GetComponent<SingletonSound>());

    SceneLoader::LoadScene("Level");
    world.step(2);
    EXPECT_EQ(SceneObject::Find("SOUND"), first.get());
    EXPECT_EQ(SceneObject::Find("menu"), nullptr);

    SceneLoader::LoadScene("Home");
    world.step(2);
    EXPECT_EQ(SceneObject::Find("SOUND"), first.get());
    EXPECT_NE(SceneObject::Find("menu"), nullptr);
    EXPECT_EQ(world.objectsNamed("SOUND"), 1);
    // The copy woke, saw the first one and went away without ever starting.
    EXPECT_EQ(world.traced("SOUND.Awake"), 2);
    EXPECT_EQ(world.traced("SOUND.Start"), 1);
    // The first copy is still found above, so this one OnDestroy is the later copy's.
    EXPECT_EQ(world.traced("SOUND.OnDestroy"), 1);
}

TEST_F(SceneLoading, AStagedSceneCannotHangObjectsUnderTheLiveWorld) {
    scenes().loadNow("A");
    SceneObject* keep = world.create("keep");
    DontDestroyOnLoad(keep);
    // The builder keeps a raw pointer and runs later, during a frame; keep is made persistent
    // beforehand and is still alive then.
    scenes().registerScene("Hanger", [keep](Engine& e) { e.createObject("hung", keep); });
    auto load = SceneLoader::LoadSceneAsync("Hanger");
    load->allowSceneActivation = false;
    world.step();
    // Parenting a staged object to a live one would show part of a scene that is not active yet.
    // It is reported as an error, and keep gains no child.
    EXPECT_TRUE(keep->children().empty());
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("hung"), std::string::npos) << world.errors[0];
    SceneLoader::LoadScene("B");  // drops the staged scene
    world.step(2);
    EXPECT_TRUE(keep->children().empty());
    // A load that was replaced stays unfinished, so code waiting on isDone alone would wait
    // without end.
    EXPECT_FALSE(load->isDone);
}

TEST_F(SceneLoading, ObjectsCreatedWhileTheOldSceneIsTornDownGoWithIt) {
    scenes().registerScene("Spawny", [](Engine& e) {
        for (int i = 0; i < 20; ++i) e.createObject("dying")->AddComponent<SpawnsOnDestroy>();
    });
    scenes().loadNow("Spawny");
    SceneLoader::LoadScene("B");
    world.step();
    EXPECT_EQ(SceneLoader::activeSceneName(), "B");
    EXPECT_EQ(SceneObject::Find("spawned"), nullptr);
    // Twenty dying objects ask for 50 more each, up to 1000 in all. The one object left is B's
    // own, so none of them slipped into the new scene.
    EXPECT_EQ(world.engine.objects().size(), 1u);
}

TEST_F(SceneLoading, TheStructureVersionMovesWhenASceneJoinsTheWorld) {
    // The first load destroys nothing, yet the renderer must still find the new scene's parts.
    const auto before = world.engine.structureVersion();
    scenes().loadNow("Level");
    // Only growth is checked, not its amount: a reader of the version may compare it with the last
    // one seen, but must not count on steps of one.
    EXPECT_GT(world.engine.structureVersion(), before);
    const auto loaded = world.engine.structureVersion();
    world.step(3);
    EXPECT_EQ(world.engine.structureVersion(), loaded) << "frames that change nothing leave it alone";
}

}  // namespace
}  // namespace tsim

namespace tsim {
namespace {

// A scene whose factory gets halfway, then cannot go on: in each of the ways a load runs.
TEST_F(SceneLoading, AFailedSceneShowsTheFailureScreenInsteadOfWhatItHalfBuilt) {
    enum class How { Now, Next, Async, Slices, AsyncSlices };
    enum class Fails { Reports, Throws };
    struct Case {
        How how;
        Fails fails;
    };
    const Case cases[] = {{How::Now, Fails::Reports},  {How::Next, Fails::Reports}, {How::Async, Fails::Throws},
                          {How::Slices, Fails::Reports}, {How::Now, Fails::Throws},  {How::Slices, Fails::Throws},
                          {How::AsyncSlices, Fails::Reports}, {How::AsyncSlices, Fails::Throws}};
    for (const Case& c : cases) {
        const std::string where = "case " + std::to_string(static_cast<int>(c.how)) + "/" + std::to_string(static_cast<int>(c.fails));
        SceneManager& s = scenes();
        const size_t failedBefore = s.failures().size();
        std::vector<std::string> shown;
        s.setFailureScreen([&shown](Engine& e, const SceneFailure& f) {
            shown.push_back(f.scene + ": " + (f.problems.empty() ? "" : f.problems[0]));
            e.createObject("failure-screen");
        });
        const auto halfway = [fails = c.fails](Engine& e) {
            e.createObject("half");
            if (fails == Fails::Throws) throw std::runtime_error("out of track");
            e.scenes().reportFailure({"Broken", {"Broken.json:5:3: syntax error"}});
        };
        s.registerScene("Fine", [](Engine& e) { e.createObject("fine"); });
        if (c.how == How::Slices)
            s.registerSlicedScene("Broken", [halfway](Engine& e, std::function<bool()>) -> SceneManager::Slices {
                return [&e, halfway] {
                    halfway(e);
                    return true;
                };
            });
        else if (c.how == How::AsyncSlices)
            // A slice that goes well, then the one that fails, a frame later.
            s.registerSlicedScene("Broken", [halfway](Engine& e, std::function<bool()>) -> SceneManager::Slices {
                return [&e, halfway, first = true]() mutable {
                    if (std::exchange(first, false)) {
                        e.createObject("half");
                        return false;
                    }
                    halfway(e);
                    return true;
                };
            });
        else
            s.registerScene("Broken", halfway);
        ASSERT_TRUE(s.loadNow("Fine"));
        switch (c.how) {
            case How::Now: s.loadNow("Broken"); break;
            case How::Next: SceneLoader::LoadScene("Broken"); break;
            case How::Async: SceneLoader::LoadSceneAsync("Broken"); break;
            case How::Slices: s.loadInSlices("Broken", [] { return false; }); break;
            case How::AsyncSlices:
                s.setBackgroundSlices([] { return true; });
                SceneLoader::LoadSceneAsync("Broken");
                break;
        }
        world.step(3);
        EXPECT_EQ(SceneLoader::activeSceneName(), "Broken") << where;
        EXPECT_EQ(SceneObject::Find("half"), nullptr) << where;
        EXPECT_NE(SceneObject::Find("failure-screen"), nullptr) << where;
        ASSERT_EQ(s.failures().size(), failedBefore + 1) << where;
        EXPECT_EQ(s.failures().back().scene, "Broken") << where;
        ASSERT_EQ(shown.size(), 1u) << where;
        EXPECT_NE(shown[0].find(c.fails == Fails::Throws ? "out of track" : "Broken.json:5:3"), std::string::npos) << shown[0];

        // The failure belongs to that load: the next scene builds as usual.
        ASSERT_TRUE(s.loadNow("Fine"));
        EXPECT_NE(SceneObject::Find("fine"), nullptr) << where;
        EXPECT_EQ(SceneObject::Find("failure-screen"), nullptr) << where;
        s.setBackgroundSlices(nullptr);
    }
}

TEST_F(SceneLoading, AFailureReportedOutsideALoadIsKeptButSpoilsNoLaterLoad) {
    scenes().reportFailure({"level3", {"level3.json: cannot be read"}});
    ASSERT_TRUE(scenes().loadNow("A"));
    EXPECT_NE(SceneObject::Find("A-obj"), nullptr);
    ASSERT_EQ(scenes().failures().size(), 1u);
    EXPECT_EQ(scenes().failures()[0].scene, "level3");
}

}  // namespace
}  // namespace tsim
