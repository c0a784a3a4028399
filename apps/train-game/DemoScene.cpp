/*
 * Assembles the demo scene in code from primitive meshes, with no layout read from a file. The
 * builder is registered by name and, when run, adds the materials, creates the driver behaviour
 * and then places scenery, track, station and signal from the driver's own track, so they all
 * follow the curve the train runs on. Each part that must change during play is handed back to the
 * driver as a reference. Control flows the other way through the HUD, whose widgets reach the
 * driver by type and method name.
 */
#include "DemoScene.h"

#include <cmath>

#include "DemoDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/Glow.h"
#include "platform/media/Light.h"
#include "platform/media/Material.h"
#include "platform/media/Materials.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tsim::demo {

namespace {

// The name is the key that mesh() passes to its renderer, so a part with a new material needs an
// entry in the table below.
struct Palette {
    const char* name;
    Color color;
};

// The demo's materials, shared by name as the levels' will be.
constexpr Palette kMaterials[] = {
    {"demo_grass", {0.38f, 0.58f, 0.27f, 1}},     {"demo_ballast", {0.56f, 0.53f, 0.49f, 1}},
    {"demo_sleeper", {0.40f, 0.29f, 0.20f, 1}},   {"demo_rail", {0.42f, 0.42f, 0.45f, 1}},
    {"demo_loco", {0.80f, 0.13f, 0.10f, 1}},      {"demo_loco_stripe", {0.98f, 0.80f, 0.18f, 1}},
    {"demo_dark", {0.12f, 0.13f, 0.15f, 1}},      {"demo_window", {0.20f, 0.32f, 0.45f, 1}},
    {"demo_coach", {0.22f, 0.40f, 0.72f, 1}},     {"demo_coach_band", {0.93f, 0.91f, 0.84f, 1}},
    {"demo_roof", {0.62f, 0.63f, 0.66f, 1}},      {"demo_platform", {0.78f, 0.76f, 0.72f, 1}},
    {"demo_platform_edge", {0.95f, 0.83f, 0.25f, 1}}, {"demo_station", {0.85f, 0.62f, 0.42f, 1}},
    {"demo_station_roof", {0.55f, 0.22f, 0.18f, 1}}, {"demo_trunk", {0.42f, 0.30f, 0.20f, 1}},
    {"demo_leaves", {0.20f, 0.45f, 0.22f, 1}},    {"demo_leaves_light", {0.32f, 0.55f, 0.25f, 1}},
    {"demo_hill", {0.33f, 0.52f, 0.30f, 1}},      {"demo_mountain", {0.50f, 0.55f, 0.62f, 1}},
    {"demo_snow", {0.95f, 0.96f, 0.98f, 1}},      {"demo_signal", {0.15f, 0.15f, 0.16f, 1}},
    {"demo_lamp", {1.0f, 0.12f, 0.08f, 1}},       {"demo_wheel", {0.18f, 0.18f, 0.19f, 1}},
    {"demo_road", {0.30f, 0.30f, 0.32f, 1}},
};

// Position and angles are local to the parent; with a null parent the object is created without
// one, as the ground and hills are. The object is returned so that callers can add a glow or
// change its scale.
SceneObject* mesh(Engine& e, const char* name, SceneObject* parent, MeshKind kind, const Vec3& size, const char* material,
                  const Vec3& position = {0, 0, 0}, const Vec3& euler = {0, 0, 0}, int segments = 12) {
    SceneObject* o = e.createObject(name, parent);
    o->transform().setLocalPosition(position);
    o->transform().setLocalEulerAngles(euler);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = kind;
    r->size = size;
    r->segments = segments;
    r->setMaterials({material});
    return o;
}

void buildTrack(Engine& e, const DemoTrack& track) {
    SceneObject* root = e.createObject("Track");
    constexpr float kPiece = 4;
    // Each piece is a straight chord between two points 4 m apart on the line, centred between
    // them and turned along it. A remainder shorter than 4 m at the end gets no piece.
    for (float d = 0; d + kPiece <= track.length(); d += kPiece) {
        const Vec3 a = track.pointAt(d), b = track.pointAt(d + kPiece);
        const Vec3 mid = (a + b) * 0.5f;
        const Quat turn = math::lookRotation(b - a);
        SceneObject* piece = e.createObject("TrackPiece", root);
        piece->transform().setPosition(mid);
        piece->transform().setRotation(turn);
        // The layers stack by height: ballast fills 0 to 0.3, sleepers 0.28 to 0.38, and rails
        // stand on them from 0.38 to 0.54. Ballast and rails are slightly longer than the piece,
        // so neighbours overlap where the line bends.
        mesh(e, "Ballast", piece, MeshKind::Box, {3.6f, 0.3f, kPiece + 0.05f}, "demo_ballast", {0, 0.15f, 0});
        for (float side : {-0.75f, 0.75f})
            mesh(e, "Rail", piece, MeshKind::Box, {0.12f, 0.16f, kPiece + 0.02f}, "demo_rail", {side, 0.46f, 0});
        // Gives four sleepers at -1.5, -0.5, 0.5 and 1.5. The next piece starts its own at 2.5 in
        // these terms, so the 1 m spacing carries on across the joint.
        for (float s = -1.5f; s < 2; s += 1.0f)
            mesh(e, "Sleeper", piece, MeshKind::Box, {2.6f, 0.1f, 0.28f}, "demo_sleeper", {0, 0.33f, s});
    }
}

SceneObject* buildLocomotive(Engine& e) {
    SceneObject* loco = e.createObject("Engine_New");
    SceneObject* body = e.createObject("Body", loco);
    // The lift sits on a child because place() overwrites the root's position and rotation; set on
    // the root, it would be lost. Local +z is the direction of travel, so the cab and nose have
    // positive z.
    body->transform().setLocalPosition({0, 0.5f, 0});
    mesh(e, "Frame", body, MeshKind::Box, {2.9f, 0.5f, 17.0f}, "demo_dark", {0, 0.75f, 0});
    mesh(e, "Hood", body, MeshKind::Box, {2.7f, 2.7f, 15.0f}, "demo_loco", {0, 2.35f, -0.8f});
    mesh(e, "Cab", body, MeshKind::Box, {2.9f, 3.2f, 3.2f}, "demo_loco", {0, 2.6f, 6.6f});
    mesh(e, "CabRoof", body, MeshKind::Box, {3.0f, 0.25f, 3.5f}, "demo_roof", {0, 4.3f, 6.6f});
    mesh(e, "Windscreen", body, MeshKind::Box, {2.4f, 1.0f, 0.1f}, "demo_window", {0, 3.4f, 8.22f});
    for (float side : {-1.46f, 1.46f}) {
        mesh(e, "SideWindow", body, MeshKind::Box, {0.08f, 0.9f, 1.8f}, "demo_window", {side, 3.3f, 6.6f});
        // The factor brings the stripe in to 1.387, so its outer face at 1.417 stands just clear
        // of the hood's side at 1.35.
        mesh(e, "Stripe", body, MeshKind::Box, {0.06f, 0.3f, 16.4f}, "demo_loco_stripe", {side * 0.95f, 1.7f, 0});
    }
    mesh(e, "Nose", body, MeshKind::Box, {2.7f, 1.4f, 1.2f}, "demo_loco", {0, 1.7f, 8.6f});
    mesh(e, "NoseStripe", body, MeshKind::Box, {2.72f, 0.3f, 1.22f}, "demo_loco_stripe", {0, 1.7f, 8.6f});
    for (float z : {-5.5f, 5.0f}) {
        mesh(e, "Bogie", body, MeshKind::Box, {2.2f, 0.6f, 3.4f}, "demo_dark", {0, 0.25f, z});
        // A cylinder's axis is its local y, so the 90 degree roll about z lays each wheel across
        // the track. Two axles of two wheels make four per bogie.
        for (float dz : {-1.0f, 1.0f})
            for (float side : {-1.1f, 1.1f})
                mesh(e, "Wheel", body, MeshKind::Cylinder, {1.0f, 0.2f, 1.0f}, "demo_wheel", {side, 0.1f, z + dz}, {0, 0, 90}, 14);
    }
    mesh(e, "Horn", body, MeshKind::Cylinder, {0.3f, 0.5f, 0.3f}, "demo_roof", {0.5f, 4.55f, 6.2f}, {0, 0, 0}, 8);
    SceneObject* light = mesh(e, "Headlight", body, MeshKind::Sphere, {0.35f, 0.35f, 0.35f}, "demo_coach_band", {0, 2.8f, 8.23f});
    auto* glow = light->AddComponent<Glow>();
    glow->color = {1.0f, 0.92f, 0.7f, 0.9f};
    glow->size = 1.2f;
    return loco;
}

SceneObject* buildCoach(Engine& e, int number) {
    SceneObject* coach = e.createObject("Coach_" + std::to_string(number));
    SceneObject* body = e.createObject("Body", coach);
    body->transform().setLocalPosition({0, 0.5f, 0});
    // With car centres 21.5 m apart, 20 m shells leave a 1.5 m gap between coaches; a longer shell
    // needs a larger kCoachSpacing.
    mesh(e, "Shell", body, MeshKind::Box, {2.9f, 2.9f, 20.0f}, "demo_coach", {0, 2.3f, 0});
    // Pitched by 90 degrees, the cylinder lies along the coach. Its axis is at 3.75, exactly the
    // top of the shell, so the lower half is buried and only an arch shows.
    mesh(e, "Roof", body, MeshKind::Cylinder, {2.9f, 19.8f, 1.0f}, "demo_roof", {0, 3.75f, 0}, {90, 0, 0}, 16);
    for (float side : {-1.47f, 1.47f}) {
        mesh(e, "Band", body, MeshKind::Box, {0.06f, 0.9f, 19.6f}, "demo_coach_band", {side, 2.7f, 0});
        // Nine windows a side. The factor 1.01 moves their outer face to about 1.525, in front of
        // the band's 1.50, so the band does not cover them.
        for (float z = -8; z <= 8; z += 2.0f)
            mesh(e, "Window", body, MeshKind::Box, {0.08f, 0.7f, 1.2f}, "demo_window", {side * 1.01f, 2.75f, z});
    }
    for (float z : {-7.0f, 7.0f}) {
        mesh(e, "Bogie", body, MeshKind::Box, {2.2f, 0.6f, 3.0f}, "demo_dark", {0, 0.35f, z});
        for (float dz : {-0.9f, 0.9f})
            for (float side : {-1.1f, 1.1f})
                mesh(e, "Wheel", body, MeshKind::Cylinder, {0.9f, 0.2f, 0.9f}, "demo_wheel", {side, 0.1f, z + dz}, {0, 0, 90}, 14);
    }
    return coach;
}

void buildStation(Engine& e, const DemoTrack& track, float at) {
    const Vec3 p = track.pointAt(at);
    const Vec3 forward = track.directionAt(at);
    SceneObject* station = e.createObject("Station");
    // The negative offset puts the platform on the opposite side from the signal. Its centre is
    // 5.2 m out and it is 5 m wide, so the near edge is 2.7 m from the centre line. The platform
    // is one straight box, so on a curve this gap varies along its length.
    station->transform().setPosition(p + glm::normalize(glm::cross(Vec3(0, 1, 0), forward)) * -5.2f);
    station->transform().setRotation(math::lookRotation(forward));
    mesh(e, "Platform", station, MeshKind::Box, {5.0f, 1.1f, 80.0f}, "demo_platform", {0, 0.55f, 0});
    mesh(e, "Edge", station, MeshKind::Box, {0.4f, 0.05f, 80.0f}, "demo_platform_edge", {2.3f, 1.12f, 0});
    // Seven pillars, each from 1.1, the platform's top, to 4.7, just inside the canopy, whose
    // underside is at 4.675.
    for (float z = -30; z <= 30; z += 10.0f) {
        mesh(e, "Pillar", station, MeshKind::Cylinder, {0.3f, 3.6f, 0.3f}, "demo_coach_band", {-0.5f, 2.9f, z}, {0, 0, 0}, 8);
    }
    mesh(e, "Canopy", station, MeshKind::Box, {4.4f, 0.25f, 66.0f}, "demo_station_roof", {-0.5f, 4.8f, 0});
    mesh(e, "Building", station, MeshKind::Box, {7.0f, 5.0f, 18.0f}, "demo_station", {-6.5f, 2.5f, 0});
    mesh(e, "BuildingRoof", station, MeshKind::Box, {7.8f, 0.6f, 19.0f}, "demo_station_roof", {-6.5f, 5.3f, 0});
    mesh(e, "Sign", station, MeshKind::Box, {0.2f, 1.0f, 5.0f}, "demo_coach", {1.6f, 3.6f, 24.0f});
}

// Fills glow and lamp for the driver, whose setSignal() recolours them. That method skips an empty
// reference silently, so both must be set here for the signal to be seen to change. The glow gets
// no colour here, since the driver's Start paints it red.
SceneObject* buildSignal(Engine& e, const DemoTrack& track, float at, Ref<Glow>& glow, Ref<MeshRenderer>& lamp) {
    const Vec3 p = track.pointAt(at);
    const Vec3 forward = track.directionAt(at);
    SceneObject* signal = e.createObject("Signal");
    signal->transform().setPosition(p + glm::normalize(glm::cross(Vec3(0, 1, 0), forward)) * 3.2f);
    signal->transform().setRotation(math::lookRotation(-forward));
    mesh(e, "Post", signal, MeshKind::Cylinder, {0.25f, 6.0f, 0.25f}, "demo_signal", {0, 3.0f, 0}, {0, 0, 0}, 8);
    mesh(e, "Head", signal, MeshKind::Box, {0.9f, 1.8f, 0.5f}, "demo_signal", {0, 6.2f, 0});
    SceneObject* light = mesh(e, "Lamp", signal, MeshKind::Sphere, {0.5f, 0.5f, 0.5f}, "demo_lamp", {0, 6.6f, -0.28f});
    lamp = light->GetComponent<MeshRenderer>();
    auto* g = light->AddComponent<Glow>();
    g->size = 2.2f;
    glow = g;
    return signal;
}

// The random draws happen in a fixed order from one source, so adding or removing a draw shifts
// the values of everything placed after it.
void buildLandscape(Engine& e, RandomSource& random) {
    mesh(e, "Ground", nullptr, MeshKind::Plane, {2400, 1, 2400}, "demo_grass", {0, 0, 100});
    SceneObject* trees = e.createObject("Trees");
    for (int i = 0; i < 170; ++i) {
        // Trees run from z -220 to 720, 200 m past the end of the line. That works because xAt()
        // is a formula and not limited to the sampled points.
        const float z = DemoTrack::kStart + random.range(0.0f, 1.0f) * (DemoTrack::kEnd - DemoTrack::kStart + 200);
        float off = random.range(24.0f, 130.0f);
        if (random.range(0.0f, 1.0f) < 0.5f) off = -off;
        const Vec3 at(DemoTrack::xAt(z) + off, 0, z);
        const float h = random.range(5.0f, 11.0f);
        SceneObject* tree = e.createObject("Tree", trees);
        tree->transform().setPosition(at);
        // For a tree of h = 10, the trunk stands from 0 to 3.5 and a cone crown spans 2.2 to 10.2,
        // so the crown hides the trunk's top.
        mesh(e, "Trunk", tree, MeshKind::Cylinder, {0.5f, h * 0.35f, 0.5f}, "demo_trunk", {0, h * 0.175f, 0}, {0, 0, 0}, 6);
        const char* leaves = i % 3 ? "demo_leaves" : "demo_leaves_light";
        if (i % 4 == 0)
            mesh(e, "Crown", tree, MeshKind::Sphere, {h * 0.55f, 1, 1}, leaves, {0, h * 0.6f, 0}, {0, 0, 0}, 8);
        else
            mesh(e, "Crown", tree, MeshKind::Cone, {h * 0.45f, h * 0.8f, 1}, leaves, {0, h * 0.62f, 0}, {0, 0, 0}, 7);
    }
    for (int i = 0; i < 14; ++i) {
        const float z = -150 + static_cast<float>(i) * 60;
        const float side = i % 2 ? 1.0f : -1.0f;
        const Vec3 at(DemoTrack::xAt(z) + side * random.range(170.0f, 260.0f), -12, z);
        SceneObject* hill = mesh(e, "Hill", nullptr, MeshKind::Sphere, {random.range(90.0f, 150.0f), 1, 1}, "demo_hill", at,
                                 {0, 0, 0}, 14);
        // The centre is 12 m under the ground and the sphere is flattened to about a third, so
        // only a low dome rises above the grass.
        hill->transform().setLocalScale({1, 0.35f, 1});
    }
    // A ring of mountains far away, so every view has a skyline.
    for (int i = 0; i < 26; ++i) {
        // Neighbours are 0.24 rad apart and each moves by at most 0.08, so two mountains can come
        // closer but not swap places.
        const float angle = static_cast<float>(i) / 26.0f * 6.2831853f + random.range(-0.08f, 0.08f);
        const float distance = random.range(950.0f, 1150.0f);
        const float h = random.range(140.0f, 240.0f);
        // The ring is centred on z 150, midway between the line's ends, and each base sinks 5 m so
        // that it does not float. The farthest peak is about 1520 m from a train at one end,
        // inside the cameras' far plane of 1600; widening the ring means raising that too.
        const Vec3 at(std::cos(angle) * distance, h * 0.5f - 5, 150 + std::sin(angle) * distance);
        const float turn = random.range(0.0f, 60.0f);
        mesh(e, "Mountain", nullptr, MeshKind::Cone, {h * 1.8f, h, 1}, "demo_mountain", at, {0, turn, 0}, 7);
        // The cap has the mountain's own slope, 0.54 to 0.3 being 1.8 to 1, and the same turn, so
        // their facets line up. Its centre is raised so that its tip ends 0.001 of h above the
        // rock, keeping the surfaces from coinciding.
        mesh(e, "Snow", nullptr, MeshKind::Cone, {h * 0.54f, h * 0.3f, 1}, "demo_snow", at + Vec3(0, h * 0.351f, 0), {0, turn, 0}, 7);
    }
}

// UI helpers: anchors and offsets as the layouts of the levels will write them.
SceneObject* ui(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                Vec2 offsetMax) {
    // Anchors are fractions of the parent, and offsets are distances from them to the corners.
    // Equal anchors give a fixed size: the speed panel's x offsets of -330 and 330 make it 660
    // wide. Anchors of 0 and 1 stretch with the parent, and the offsets become insets.
    SceneObject* o = e.createObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->setAnchorMin(anchorMin);
    rt->setAnchorMax(anchorMax);
    rt->setOffsetMin(offsetMin);
    rt->setOffsetMax(offsetMax);
    return o;
}

// Callers clear raycastTarget on the returned image where a press must pass through it, as on a
// button's icon.
Image* image(SceneObject* o, const std::string& sprite, Color color) {
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* text(SceneObject* o, const std::string& s, int size, TextAnchor alignment, Color color = {1, 1, 1, 1}) {
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = alignment;
    t->color = color;
    // Labels lie over buttons and the brake, so they must not catch the press meant for the part
    // below.
    t->raycastTarget = false;
    return t;
}

// The target is found by name, so type and method must match what DemoDriver registers in
// describe(). The dynamic flag is set for the slider alone, with an empty argument, because its
// current value has to reach throttleChanged.
BoundCall call(SceneObject* target, const std::string& method, MethodArg arg = {}, bool dynamic = false) {
    BoundCall c;
    c.target = target;
    c.type = "DemoDriver";
    c.method = method;
    c.arg = std::move(arg);
    c.dynamic = dynamic;
    return c;
}

// The name serves twice, as the object's name and as the argument that buttonClicked() compares,
// so a new button also needs a branch there. A size of 150 around (130, 330) spans 55 to 205
// across.
SceneObject* roundButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 centre, float size,
                         const std::string& icon, Color color, SceneObject* driver) {
    SceneObject* b = ui(e, name, parent, anchor, anchor, centre - Vec2(size * 0.5f), centre + Vec2(size * 0.5f));
    image(b, "ButtonBackground", color);
    b->AddComponent<Button>()->onClick.push_back(call(driver, "buttonClicked", std::string(name)));
    SceneObject* i = ui(e, name + "_Icon", b, {0, 0}, {1, 1}, {size * 0.2f, size * 0.2f}, {-size * 0.2f, -size * 0.2f});
    image(i, icon, {1, 1, 1, 0.95f})->raycastTarget = false;
    return b;
}

void buildHud(Engine& e, SceneObject* driverObject, DemoDriver& driver) {
    SceneObject* canvasObject = e.createObject("HUD");
    canvasObject->AddComponent<Canvas>();
    const Color panel{0.06f, 0.08f, 0.12f, 0.72f};

    // Speed and limit, top centre.
    SceneObject* top = ui(e, "SpeedPanel", canvasObject, {0.5f, 1}, {0.5f, 1}, {-330, -170}, {330, -24});
    image(top, "Panel", panel)->raycastTarget = false;
    SceneObject* speed = ui(e, "SpeedTxt", top, {0, 0.38f}, {1, 1}, {20, 0}, {-20, -6});
    driver.speedText = text(speed, "0 km/h", 64, TextAnchor::MiddleCenter);
    SceneObject* limit = ui(e, "SpeedLimitTxt", top, {0, 0}, {1, 0.42f}, {20, 8}, {-20, 0});
    driver.limitText = text(limit, "Limit 40-100", 34, TextAnchor::MiddleCenter, {0.85f, 0.9f, 1, 1});

    // Coins and level, top left.
    SceneObject* coins = ui(e, "CoinPanel", canvasObject, {0, 1}, {0, 1}, {30, -120}, {380, -30});
    image(coins, "Panel", panel)->raycastTarget = false;
    image(ui(e, "CoinIcon", coins, {0, 0.5f}, {0, 0.5f}, {14, -32}, {78, 32}), "coin", {1, 0.8f, 0.2f, 1});
    text(ui(e, "TotalCoin_TXT", coins, {0, 0}, {1, 1}, {92, 0}, {-16, 0}), "1250", 44, TextAnchor::MiddleLeft);

    // Accuracy ring, top right: a radial fill.
    SceneObject* acc = ui(e, "AccuracyRing", canvasObject, {1, 1}, {1, 1}, {-170, -170}, {-40, -40});
    image(acc, "Ring", {0, 0, 0, 0.45f})->raycastTarget = false;
    // The fill is inset by 6 and the hole by 22, so a band 16 units wide stays visible. The amount
    // 0.87 covers about 313 degrees and has to be kept in step by hand with the "87%" label.
    Image* ring = image(ui(e, "AccuracyFill", acc, {0, 0}, {1, 1}, {6, 6}, {-6, -6}), "Ring", {0.3f, 0.85f, 0.4f, 1});
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->setFillAmount(0.87f);
    ring->raycastTarget = false;
    image(ui(e, "AccuracyHole", acc, {0, 0}, {1, 1}, {22, 22}, {-22, -22}), "Ring", {0.06f, 0.08f, 0.12f, 0.9f})->raycastTarget = false;
    text(ui(e, "Accuracy", acc, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "87%", 32, TextAnchor::MiddleCenter);

    // Throttle, right: a vertical slider with track, fill and handle.
    SceneObject* throttleFrame = ui(e, "ThrottlePanel", canvasObject, {1, 0}, {1, 0}, {-230, 60}, {-60, 700});
    image(throttleFrame, "Panel", panel)->raycastTarget = false;
    text(ui(e, "ThrottleLabel", throttleFrame, {0, 1}, {1, 1}, {0, -64}, {0, -10}), "THROTTLE", 26, TextAnchor::MiddleCenter,
         {0.8f, 0.85f, 0.95f, 1});
    SceneObject* sliderObject = ui(e, "SpeedSlider", throttleFrame, {0.5f, 0}, {0.5f, 1}, {-40, 90}, {40, -80});
    image(ui(e, "Background", sliderObject, {0.3f, 0}, {0.7f, 1}, {0, 0}, {0, 0}), "Background", {0.02f, 0.03f, 0.05f, 0.9f});
    SceneObject* fillArea = ui(e, "Fill Area", sliderObject, {0.3f, 0}, {0.7f, 1}, {0, 0}, {0, 0});
    // Fill and handle begin with their vertical anchors at the bottom, which matches a value of 0;
    // the slider receives both rects below and moves them.
    SceneObject* fill = ui(e, "Fill", fillArea, {0, 0}, {1, 0}, {0, 0}, {0, 0});
    image(fill, "Fill", {0.28f, 0.8f, 0.36f, 1});
    SceneObject* handleArea = ui(e, "Handle Slide Area", sliderObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    SceneObject* handle = ui(e, "Handle", handleArea, {0, 0}, {1, 0}, {-6, -26}, {6, 26});
    image(handle, "Knob", {0.96f, 0.96f, 0.96f, 1});
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->direction = Slider::Direction::BottomToTop;
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = handle->GetComponent<RectTransform>();
    // throttleChanged() divides by 100 and clamps, so a smaller maximum could never reach full
    // throttle and a larger one would leave dead travel at the top.
    slider->setMaxValue(100);
    slider->onValueChanged.push_back(call(driverObject, "throttleChanged", {}, true));
    SceneObject* percent = ui(e, "Exc_Percent_TXT", throttleFrame, {0, 0}, {1, 0}, {0, 14}, {0, 80});
    driver.percentText = text(percent, "0%", 36, TextAnchor::MiddleCenter);

    // Turn buttons, horn and brake, left.
    roundButton(e, "LBtn", canvasObject, {0, 0}, {130, 330}, 150, "ArrowLeft", {0.16f, 0.45f, 0.85f, 0.92f}, driverObject);
    roundButton(e, "RBtn", canvasObject, {0, 0}, {300, 330}, 150, "ArrowRight", {0.16f, 0.45f, 0.85f, 0.92f}, driverObject);
    roundButton(e, "HornBtn", canvasObject, {0, 0}, {130, 150}, 150, "Horn", {0.92f, 0.62f, 0.12f, 0.92f}, driverObject);
    SceneObject* brake = ui(e, "BreakBtn", canvasObject, {0, 0}, {0, 0}, {225, 75}, {435, 225});
    image(brake, "ButtonBackground", {0.82f, 0.16f, 0.14f, 0.92f});
    // The brake works only while held, so it needs separate press and release events rather than a
    // button's single click.
    auto* brakeArea = brake->AddComponent<DragArea>();
    brakeArea->onPointerDown.push_back(call(driverObject, "brakeDown"));
    brakeArea->onPointerUp.push_back(call(driverObject, "brakeUp"));
    text(ui(e, "BreakLabel", brake, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "BRAKE", 40, TextAnchor::MiddleCenter);

    // The view switch, top right under the ring.
    SceneObject* view = ui(e, "CameraBtn", canvasObject, {1, 1}, {1, 1}, {-170, -290}, {-40, -200});
    image(view, "ButtonBackground", {0.12f, 0.14f, 0.2f, 0.85f});
    view->AddComponent<Button>()->onClick.push_back(call(driverObject, "buttonClicked", std::string("CameraBtn")));
    text(ui(e, "CameraLabel", view, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "VIEW", 30, TextAnchor::MiddleCenter);

    // The message banner, bottom centre.
    SceneObject* banner = ui(e, "MessagePanel", canvasObject, {0.5f, 0}, {0.5f, 0}, {-430, 40}, {430, 120});
    image(banner, "Panel", panel)->raycastTarget = false;
    driver.messageText = text(ui(e, "ObservationLbl", banner, {0, 0}, {1, 1}, {20, 0}, {-20, 0}),
                              "Next station <color=#FFD54A>Rampur</color> - stop in the yellow zone", 34,
                              TextAnchor::MiddleCenter);
}

// Materials come first because the meshes refer to them by name, and the driver comes before the
// scenery because its track and signal position shape it.
void build(Engine& e) {
    for (const Palette& p : kMaterials) Materials::add(Material(p.name, p.color));
    RandomSource& random = e.random();

    SceneObject* sun = e.createObject("Sun");
    sun->transform().setEulerAngles({48, -35, 0});
    sun->AddComponent<Light>();

    SceneObject* driverObject = e.createObject("AllScripts");
    auto* driver = driverObject->AddComponent<DemoDriver>();

    buildLandscape(e, random);
    buildTrack(e, driver->track);
    // The train starts at 60 m, so it meets the platform at roughly 110 to 190 m and then the
    // signal at 300 m.
    buildStation(e, driver->track, 150);
    buildSignal(e, driver->track, driver->signalAt, driver->signalGlow, driver->signalLamp);

    SceneObject* loco = buildLocomotive(e);
    driver->locomotive = loco;
    // Order matters: place() puts the coach at index i by (i + 1) spacings behind the locomotive.
    for (int i = 1; i <= 2; ++i) driver->coaches.push_back(buildCoach(e, i));

    // The loop has a source of its own because Update keeps changing its pitch with speed, which
    // the horn and brake should not follow. Playback begins in the driver's Start.
    auto* engineSound = loco->AddComponent<AudioSource>();
    engineSound->setClip("engine_loop");
    engineSound->setLoop(true);
    engineSound->setVolume(0.5f);
    driver->engineSound = engineSound;
    auto* horn = e.createObject("HornSound", loco)->AddComponent<AudioSource>();
    horn->setClip("horn");
    driver->hornSound = horn;
    auto* brakeSound = e.createObject("BrakeSound", loco)->AddComponent<AudioSource>();
    brakeSound->setClip("brake");
    driver->brakeSound = brakeSound;

    SceneObject* cameraObject = e.createObject("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 55;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 1600;
    driver->camera = cameraObject;
    driver->views.push_back(camera);
    // The driver's view from the cab, looking down the line.
    SceneObject* cab = e.createObject("CabCamera", loco);
    cab->transform().setLocalPosition({0.4f, 4.0f, 8.45f});  // just before the windscreen
    cab->transform().setLocalEulerAngles({6, 0, 0});
    auto* cabCamera = cab->AddComponent<Camera>();
    cabCamera->fieldOfView = 62;
    cabCamera->nearClipPlane = 0.2f;
    cabCamera->farClipPlane = 1600;
    // The driver's view index starts at 0, so the chase camera is pushed first and left enabled
    // while this one is off. As a child of the locomotive, it needs no placing.
    cabCamera->setEnabled(false);
    driver->views.push_back(cabCamera);

    // Light rain falling past the camera.
    SceneObject* rain = e.createObject("Rain", cameraObject);
    rain->transform().setLocalPosition({0, 14, 18});
    rain->transform().setLocalEulerAngles({90, 0, 0});
    auto* effect = rain->AddComponent<ParticleEffect>();
    effect->playOnAwake = true;
    // At 450 a second for 0.9 s, about 405 drops are alive at once, well under the limit of 1500.
    // Each falls 21.6 m, enough to pass the camera from 14 m above it.
    effect->emissionRate = 450;
    effect->maxParticles = 1500;
    effect->lifetime = 0.9f;
    effect->startSpeed = 24;
    effect->startSize = 0.5f;
    effect->startColor = {0.85f, 0.9f, 1.0f, 0.45f};
    effect->shapeSize = {44, 36, 0};

    buildHud(e, driverObject, *driver);
}

}  // namespace

// Only hands over the builder; nothing is created by this call itself.
void registerDemoScene(Engine& engine) { engine.scenes().registerScene(kDemoSceneName, build); }

}  // namespace tsim::demo
