/*
 * Changes a small world and checks when the scene index gathers its lists anew. refresh() returns
 * true if the structure changed since the last call and false if the old lists still hold, so it
 * has to run before the lists are read. Canvas order and activity are different: they are taken
 * from the live objects when asked for, without another refresh.
 */
#include <gtest/gtest.h>

#include "platform/backends/gl/SceneIndex.h"
#include "platform/core/Transform.h"
#include "platform/media/Light.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/TestWorld.h"

namespace tsim::gl {
namespace {

TEST(SceneIndexTest, KeepsItsListsUntilTheStructureChanges) {
    test::TestWorld world;
    world.add<MeshRenderer>("station");
    SceneIndex index;
    EXPECT_TRUE(index.refresh(world.engine));
    EXPECT_EQ(index.meshes().size(), 1u);

    // Moving and switching things leaves the structure alone: nothing to look at again.
    world.engine.find("station")->transform().setPosition({5, 0, 0});
    world.engine.find("station")->SetActive(false);
    EXPECT_FALSE(index.refresh(world.engine));
    EXPECT_EQ(index.meshes().size(), 1u) << "an inactive renderer stays listed; the renderer checks activity";

    // The changes add up on one world, so the counts follow from the row before. Destroying the
    // train takes its light along, which brings both lists back down.
    const struct {
        const char* what;
        void (*change)(test::TestWorld&);
        size_t meshes, lights;
    } changes[] = {
        {"a renderer added", [](test::TestWorld& w) { w.add<MeshRenderer>("train"); }, 2, 0},
        {"a light added to an object", [](test::TestWorld& w) { w.engine.find("train")->AddComponent<Light>(); }, 2, 1},
        {"an object destroyed", [](test::TestWorld& w) {
             Destroy(w.engine.find("train"));
             // Carries out the destruction, so that the next refresh finds the object gone.
             w.step();
         }, 1, 0},
    };
    for (const auto& c : changes) {
        c.change(world);
        EXPECT_TRUE(index.refresh(world.engine)) << c.what;
        EXPECT_EQ(index.meshes().size(), c.meshes) << c.what;
        EXPECT_EQ(index.lights().size(), c.lights) << c.what;
    }
}

TEST(SceneIndexTest, CanvasesComeInSortingOrderAndOnlyTheRootsCount) {
    test::TestWorld world;
    auto* top = world.add<Canvas>("top");
    top->sortingOrder = 5;
    auto* back = world.add<Canvas>("back");
    world.add<Canvas>("nested", &back->gameObject());  // drawn as part of its parent's canvas
    auto* hidden = world.add<Canvas>("hidden");
    SceneIndex index;
    index.refresh(world.engine);
    // Switched off after the refresh, so the canvas is still listed and must be left out when the
    // order is asked for.
    hidden->gameObject().SetActive(false);
    // back keeps its default order, which the two expectations place between -1 and 5.
    EXPECT_EQ(index.canvasesInDrawOrder(), (std::vector<Canvas*>{back, top}));
    top->sortingOrder = -1;  // a field, not the structure: seen without looking again
    EXPECT_EQ(index.canvasesInDrawOrder(), (std::vector<Canvas*>{top, back}));
}

}  // namespace
}  // namespace tsim::gl
