// The house ads promote only what the player can use next: the level open to play and the first
// train still to buy. They once spoke of level 11 to a new player and offered the train owned.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ads/HouseAdPanels.h"

namespace tsim {
namespace {

struct PromotionCase {
    const char* what;
    int nextLevel;
    std::array<bool, 4> owned;
    std::vector<std::string> titles;
};

std::vector<std::string> titlesFor(const PromotionCase& c) {
    std::vector<std::string> out;
    for (int index : HouseAdPanels::promotionsFor(c.nextLevel, c.owned)) out.push_back(HouseAdPanels::promotion(index).title);
    return out;
}

TEST(HouseAdPromotions, OnlyTheOpenLevelAndTheNextTrainToBuyAreAdvertised) {
    const std::string level1 = HouseAdPanels::promotion(0).title, level5 = HouseAdPanels::promotion(4).title,
                      level12 = HouseAdPanels::promotion(11).title;
    const std::string train2 = HouseAdPanels::promotion(13).title, train3 = HouseAdPanels::promotion(14).title;
    const PromotionCase cases[] = {
        {"a fresh install owning the first train", 0, {true, false, false, false}, {level1, train2}},
        {"half-way with two trains", 4, {true, true, false, false}, {level5, train3}},
        {"a train skipped in the shop", 4, {true, false, true, false}, {level5, train2}},
        {"every train owned", 4, {true, true, true, true}, {level5}},
        {"the last level next", 11, {true, true, true, true}, {level12}},
        {"a damaged level past the last", 40, {true, true, true, true}, {level12}},
        {"a damaged negative level", -3, {true, true, true, true}, {level1}},
    };
    for (const PromotionCase& c : cases) EXPECT_EQ(titlesFor(c), c.titles) << c.what;
}

}  // namespace
}  // namespace tsim
