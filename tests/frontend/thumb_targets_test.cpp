// Every button of every screen is a target a thumb can hit: at least 48×48 dp, with 8 dp between
// it and each button shown beside it, on a 6.5" phone at 2340×1080 and in a phone's browser at
// 844×390 CSS pixels (3×). The quest's CLAIM was once 21 dp tall, the gear arrows 29, the result
// popup's buttons 36 and the drive's pause button 40.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScreens.h"
#include "platform/ui/Button.h"

namespace tsim::test {
namespace {

constexpr float kTargetDp = 48;
constexpr float kGapDp = 8;

struct Target {
    const SceneObject* object;
    UiRect dp;  // where it is, in dp
};

// The objects from `object` up to (not including) `top`.
bool shownTogetherUpTo(const SceneObject* object, const SceneObject* top) {
    for (; object && object != top; object = object->parent())
        if (!object->activeSelf()) return false;
    return true;
}

const SceneObject* commonAncestor(const SceneObject* a, const SceneObject* b) {
    for (const SceneObject* x = a; x; x = x->parent())
        for (const SceneObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Two buttons are on the screen together when nothing between them and the panel holding both
// is hidden in the content: a dialog's buttons are neighbours of each other, not of the screen
// under the dialog, nor of a locked card's alternative buttons.
bool neighbours(const SceneObject& a, const SceneObject& b) {
    if (Canvas::of(a) != Canvas::of(b)) return false;
    const SceneObject* top = commonAncestor(&a, &b);
    return top && shownTogetherUpTo(&a, top) && shownTogetherUpTo(&b, top);
}

bool contains(const UiRect& outer, const UiRect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x && outer.max.y >= inner.max.y;
}

// The space between two rectangles: negative when they overlap.
float gapBetween(const UiRect& a, const UiRect& b) {
    const float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(dx, dy);
}

std::string size(const UiRect& r) {
    return std::to_string(static_cast<int>(r.width())) + "x" + std::to_string(static_cast<int>(r.height())) + " dp";
}

class ThumbTargets : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(ThumbTargets, EveryButtonIsAtLeast48DpWith8DpToItsNeighbours) {
    const ScreenShape& shape = GetParam();
    GameScreens screens(shape);
    for (const BuiltScreen& screen : screens.buildAll()) {
        std::vector<Target> targets;
        for (const auto& object : screen.objects) {
            if (!object->GetComponent<Button>() || !Canvas::of(*object)) continue;
            const UiRect px = screenRect(*object);
            targets.push_back({object.get(), {px.min / shape.pixelsPerDp, px.max / shape.pixelsPerDp}});
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            const Target& t = targets[i];
            if (t.dp.width() < kTargetDp - 0.5f || t.dp.height() < kTargetDp - 0.5f)
                ADD_FAILURE() << screen.name << ": " << pathOf(*t.object) << " is " << size(t.dp) << ", under 48x48 dp";
            for (size_t j = i + 1; j < targets.size(); ++j) {
                const Target& u = targets[j];
                if (!neighbours(*t.object, *u.object) || contains(t.dp, u.dp) || contains(u.dp, t.dp)) continue;
                const float gap = gapBetween(t.dp, u.dp);
                if (gap < kGapDp - 0.5f)
                    ADD_FAILURE() << screen.name << ": " << pathOf(*t.object) << " and " << pathOf(*u.object) << " are "
                                  << static_cast<int>(gap) << " dp apart, under 8 dp";
            }
        }
    }
}

// The two phones of the six shapes.
std::vector<ScreenShape> phones() {
    std::vector<ScreenShape> out;
    for (const ScreenShape& s : screenShapes())
        if (s.pixelsPerDp > 2.0f) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Phones, ThumbTargets, ::testing::ValuesIn(phones()), [](const auto& info) {
    std::string n = info.param.name;
    std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return n;
});

}  // namespace
}  // namespace tsim::test
