// A level loaded in the background a slice a frame (as the browser's loading screen builds it,
// so its count keeps moving) is the same level as one built in a single frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/LevelScenes.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "state/ResetGameState.h"

namespace tsim {
namespace {

struct Loaded {
    std::vector<std::string> objects;  // every live object's name, sorted
    int frames = 0;                    // until the level was active
};

Loaded loadInBackground(int level, bool slices) {
    resetGameState();
    PrefStore::useMemory();
    Engine engine;
    setContentDirectory(std::string(TSIM_SOURCE_DIR) + "/content");
    LevelScenes::registerAll(engine.scenes());
    // The smallest slices there are: one object each.
    if (slices) engine.scenes().setBackgroundSlices([] { return true; });
    const auto load = engine.scenes().LoadSceneAsync("level" + std::to_string(level));
    Loaded out;
    while (!load->isDone && out.frames < 100000) {
        engine.frame(1.0 / 60);
        ++out.frames;
    }
    for (const SceneObject* o : engine.objects())
        if (!o->destroyed()) out.objects.push_back(o->name());
    std::sort(out.objects.begin(), out.objects.end());
    return out;
}

TEST(LevelSlices, ALevelBuiltASliceAFrameHasEveryObjectOfTheLevelBuiltWhole) {
    for (const int level : {0, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Loaded whole = loadInBackground(level, false);
        const Loaded sliced = loadInBackground(level, true);
        EXPECT_EQ(whole.frames, 2) << "built in the first frame, active in the next";
        EXPECT_GT(sliced.frames, 50) << "built over many frames";
        ASSERT_GT(whole.objects.size(), 100u);
        EXPECT_EQ(sliced.objects, whole.objects);
    }
    resetGameState();
}

}  // namespace
}  // namespace tsim
