/*
 * Checks how materials store their properties and how renderers choose which material to draw. A
 * renderer holds a list of material names, one per slot, and resolves them through the shared
 * library. Asking for its own material puts a private copy in the slot, which is drawn until the
 * slot gets another name. The tests tell the two apart by changing one and reading the other. The
 * last test covers the bounds and segment limits of mesh renderers.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneError.h"
#include "platform/media/Materials.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/Renderer.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(MaterialTest, NamedPropertiesReadBackAndUnsetOnesHaveDefaults) {
    Material m("mat.sky", Color{0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(m.GetFloat("_Rotation"), 0);
    // Reading an unset property gives 0 but does not create it, so it still counts as absent
    // afterwards.
    EXPECT_FALSE(m.HasProperty("_Rotation"));
    m.SetFloat("_Rotation", 42.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 42.5f);
    EXPECT_TRUE(m.HasProperty("_Rotation"));

    EXPECT_EQ(m.GetColor("_EmissionColor"), Color{});
    m.SetColor("_EmissionColor", Color{1, 0, 0, 1});
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
}

TEST(MaterialTest, TheMainColourIsAlsoTheColorProperty) {
    Material m("mat.main");
    m.SetColor("_Color", Color{0, 1, 0, 0.5f});
    EXPECT_EQ(m.color(), (Color{0, 1, 0, 0.5f}));
    m.setColor(Color{0, 0, 1, 1});
    EXPECT_EQ(m.GetColor("_Color"), (Color{0, 0, 1, 1}));
    // The main colour lives in one place only. Setting it under its property name must not leave a
    // second entry among the named colours, which could then disagree with it.
    EXPECT_TRUE(m.colors().empty());
}

// Adds the two library materials before each test and builds renderers that use them by name.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        Materials::add(Material("mat.red", Color{1, 0, 0, 1}));
        Materials::add(Material("mat.green", Color{0, 1, 0, 1}));
    }
    // Returned as the base type, so the tests use only what a Renderer itself offers.
    Renderer* renderer(std::vector<std::string> names) {
        auto* r = world.add<MeshRenderer>("lamp");
        r->setMaterials(std::move(names));
        return r;
    }
    test::TestWorld world;
};

TEST_F(RendererTest, ASharedMaterialChangeShowsOnEveryRendererUsingIt) {
    Renderer* a = renderer({"mat.red"});
    Renderer* b = renderer({"mat.red"});
    Materials::get("mat.red")->SetFloat("_Rotation", 10);
    EXPECT_EQ(a->drawnMaterial(0)->GetFloat("_Rotation"), 10);
    EXPECT_EQ(b->drawnMaterial(0)->GetFloat("_Rotation"), 10);
    // The library is reached through static calls, not through the fixture's world, so the value
    // is put back for whatever uses this material next.
    Materials::get("mat.red")->SetFloat("_Rotation", 0);
}

TEST_F(RendererTest, MaterialGivesTheRendererItsOwnCopy) {
    Renderer* a = renderer({"mat.red", "mat.green"});
    Renderer* b = renderer({"mat.red"});
    // With no index given this is slot 0. The copy starts out red like the shared material, and
    // from here on the slot draws the copy.
    Material& own = a->material();
    own.setColor(Color{0, 0, 0, 1});
    EXPECT_EQ(&a->material(), &own);  // the same copy every time
    EXPECT_EQ(a->drawnMaterial(0)->color(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(b->drawnMaterial(0)->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Materials::get("mat.red")->color(), (Color{1, 0, 0, 1}));
    // Slot 1 was never asked for a copy, so it still draws the library's very own object, hence
    // the comparison of addresses.
    EXPECT_EQ(a->drawnMaterial(1), Materials::get("mat.green").get());
}

TEST_F(RendererTest, AnotherNameInASlotRetiresItsCopy) {
    Renderer* r = renderer({"mat.red"});
    r->material().setColor(Color{0, 0, 0, 1});
    // Giving the slot another name drops the black copy, so the shared green shows at once.
    r->setMaterial(0, "mat.green");
    EXPECT_EQ(r->drawnMaterial(0)->color(), (Color{0, 1, 0, 1}));
    r->setMaterial(0, "mat.red");  // the old copy does not come back
    EXPECT_EQ(r->drawnMaterial(0)->color(), (Color{1, 0, 0, 1}));

    std::vector<std::string> swapped = r->materials();
    swapped[0] = "mat.green";
    r->setMaterials(swapped);
    EXPECT_EQ(r->sharedMaterial()->name(), "mat.green");
}

TEST_F(RendererTest, SlotsOutsideTheListAndUnknownNamesAreSceneErrors) {
    Renderer* r = renderer({"mat.red", "mat.nowhere"});
    // Asking for a copy or setting a slot throws for a bad index, while the plain lookups below
    // return null. Slot 1 exists but its name is unknown, and that follows the same split.
    EXPECT_THROW(r->material(2), SceneError);
    EXPECT_THROW(r->material(-1), SceneError);
    EXPECT_THROW(r->setMaterial(5, "mat.red"), SceneError);
    EXPECT_THROW(r->material(1), SceneError);
    EXPECT_EQ(r->sharedMaterial(1), nullptr);
    EXPECT_EQ(r->drawnMaterial(1), nullptr);
    EXPECT_EQ(r->drawnMaterial(7), nullptr);
    EXPECT_THROW(renderer({})->material(), SceneError);
}

TEST_F(RendererTest, ARendererIsFoundAsRendererWhateverItsKind) {
    Renderer* r = renderer({"mat.red"});
    EXPECT_EQ(r->gameObject().GetComponent<Renderer>(), r);
    // The component is a MeshRenderer, yet both the typed lookup and the lookup by name find it
    // under its base type.
    EXPECT_EQ(r->gameObject().GetComponent("Renderer"), r);
}

TEST(MeshRendererTest, BoundsFollowTheKindAndIgnoreBadSizes) {
    struct Case {
        MeshKind kind;
        Vec3 size;
        Vec3 half;
    };
    // Sizes are full extents, so half of {2, 4, 6} is {1, 2, 3}. Round kinds take their radius
    // from x and ignore z, and a sphere ignores y too. A plane is flat in y, a quad in z. In the
    // last row the negative and NaN axes count as 0 while the good third axis keeps its 3.
    const Case cases[] = {
        {MeshKind::Box, {2, 4, 6}, {1, 2, 3}},
        {MeshKind::Cylinder, {2, 4, 6}, {1, 2, 1}},
        {MeshKind::Cone, {2, 4, 6}, {1, 2, 1}},
        {MeshKind::Sphere, {2, 4, 6}, {1, 1, 1}},
        {MeshKind::Plane, {2, 4, 6}, {1, 0, 3}},
        {MeshKind::Quad, {2, 4, 6}, {1, 2, 0}},
        {MeshKind::Box, {-2, NAN, 6}, {0, 0, 3}},
    };
    test::TestWorld world;
    auto* m = world.add<MeshRenderer>("mesh");
    for (const Case& c : cases) {
        m->mesh = c.kind;
        m->size = c.size;
        const MeshBounds b = m->localBounds();
        EXPECT_EQ(b.max, c.half) << static_cast<int>(c.kind);
        // Negating a flat axis gives -0, which compares equal to 0, so the flat kinds need no
        // special case.
        EXPECT_EQ(b.min, -c.half) << static_cast<int>(c.kind);
    }
    m->segments = 1;
    EXPECT_EQ(m->effectiveSegments(), MeshRenderer::kMinSegments);
    m->segments = 100000;
    EXPECT_EQ(m->effectiveSegments(), MeshRenderer::kMaxSegments);
}

}  // namespace
}  // namespace tsim
