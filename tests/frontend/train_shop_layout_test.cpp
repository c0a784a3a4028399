// The train shop as a player reads it, at every shape: a locked train's price and its buy button
// sit beside the train's picture, not over it, and the upgrades show the train's figures as
// numbers, not as bars of steps (a bar of steps stayed empty while the speed read 100 of 130).
#include <gtest/gtest.h>

#include <string>

#include "GameScreens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

bool overlaps(const UiRect& a, const UiRect& b) {
    return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) && std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
}

bool under(const SceneObject& object, const std::string& ancestor) {
    for (const SceneObject* p = object.parent(); p; p = p->parent())
        if (p->name() == ancestor) return true;
    return false;
}

class TrainShopLayout : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(TrainShopLayout, ALockedTrainsPriceSitsBesideItsPictureAndTheFiguresAreNumbers) {
    GameScreens screens(GetParam());
    for (BuiltScreen& screen : screens.buildAll()) {
        if (screen.name != "prefab TrainShopScreen") continue;
        auto find = [&](const std::string& name) -> SceneObject* {
            for (const auto& o : screen.objects)
                if (o->name() == name) return o.get();
            return nullptr;
        };
        SceneObject* lock = find("Train_Lock_Obj");
        ASSERT_TRUE(lock && find("Train_Engine") && find("Train_Buy_TXT"));
        lock->SetActive(true);
        const UiRect picture = screenRect(*find("Train_Engine"));
        for (const char* name : {"Train_Buy_TXT", "Train_Lock_Obj"})
            EXPECT_FALSE(overlaps(screenRect(*find(name)), picture)) << name << " lies over the train's picture";

        for (const char* figure : {"TXT_TOTAL_SPEED", "TXT_TOTAL_BRAKE", "TXT_TOTAL_CONTROL"}) {
            const SceneObject* total = find(figure);
            ASSERT_TRUE(total);
            const Text* label = total->parent()->findChild("Label")->GetComponent<Text>();
            EXPECT_GE(total->GetComponent<Text>()->fontSize, label->fontSize) << figure << " is the row's main figure";
        }
        for (const auto& o : screen.objects)
            if (const Image* image = o->GetComponent<Image>(); image && under(*o, "Upgrades"))
                EXPECT_NE(image->type, Image::Type::Filled) << pathOf(*o) << " is a bar of steps";
        return;
    }
    FAIL() << "no train shop among the screens";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TrainShopLayout, ::testing::ValuesIn(screenShapes()), [](const auto& info) {
    std::string n;
    for (const char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

}  // namespace
}  // namespace tsim::test
