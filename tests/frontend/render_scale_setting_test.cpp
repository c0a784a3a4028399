/*
 * Checks which labelled choice stands for a saved render scale, including values off the list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/RenderScaleSetting.h"

namespace tsim {
namespace {

TEST(RenderScaleSettingTest, ASavedValueIsShownAsTheNearestChoiceOrAutomatic) {
    // 0.9 is 0.1 from 1 but 0.15 from 0.75, so it shows 100 %; values below 0, above 1 or not
    // finite show AUTO.
    const struct {
        float saved;
        const char* shown;
    } cases[] = {{0, "AUTO"},   {1, "100 %"},  {0.75f, "75 %"}, {0.5f, "50 %"}, {0.9f, "100 %"}, {0.6f, "50 %"},
                 {0.7f, "75 %"}, {0.2f, "50 %"}, {-1, "AUTO"},  {1.5f, "AUTO"}, {NAN, "AUTO"},    {INFINITY, "AUTO"}};
    for (const auto& c : cases) EXPECT_STREQ(RenderScaleSetting::kChoices[RenderScaleSetting::choiceOf(c.saved)].label, c.shown) << c.saved;
}

}  // namespace
}  // namespace tsim
