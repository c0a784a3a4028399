// The level crossing's gates close when the train arrives.
#include "TrackFixture.h"
#include "driving/Crossing_animation.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationClips.h"

namespace tsim::test {
namespace {

// Sends trains through a crossing's trigger and checks whether its gate animations start. gate()
// builds an object with a closing clip set as its default, the test hands up to two of them to
// Crossing_animation, and pass() brings the train.
class LevelCrossingTest : public TrackTest {
protected:
    Animation* gate(const std::string& name) {
        AnimationClip close;
        // The turn from 0 to 90 about z takes two seconds, so the gate is still playing when it is
        // checked just after the pass.
        close.tracks.push_back({"", AnimatedProperty::LocalRotation, "", "", {{0, Vec3(0)}, {2, Vec3(0, 0, 90)}}});
        AnimationClips::add("gate_close", close);
        auto* a = world.create(name)->AddComponent<Animation>();
        a->setClip("gate_close");
        return a;
    }
};

TEST_F(LevelCrossingTest, TheTrainClosesBothGates) {
    auto* crossing = triggerWith<Crossing_animation>("Crossing");
    crossing->Crossing_Ani_Obj = gate("GateLeft");
    crossing->Crossing_Ani_Obj2 = gate("GateRight");

    // The other train has to go first: once the gates are closing, a check that it leaves them
    // alone would prove nothing.
    pass(&crossing->gameObject(), mover("AITrain"));
    EXPECT_FALSE(crossing->Crossing_Ani_Obj->isPlaying()) << "another train does not close them";

    pass(crossing);
    EXPECT_TRUE(crossing->Crossing_Ani_Obj->IsPlaying("gate_close"));
    EXPECT_TRUE(crossing->Crossing_Ani_Obj2->IsPlaying("gate_close"));
}

TEST_F(LevelCrossingTest, AnUnsetGateIsSkipped) {
    auto* crossing = triggerWith<Crossing_animation>("Crossing");
    // The first gate stays null, so this also shows that the missing one does not keep the second
    // from closing.
    crossing->Crossing_Ani_Obj2 = gate("GateRight");
    pass(crossing);
    EXPECT_TRUE(crossing->Crossing_Ani_Obj2->isPlaying());
    EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace tsim::test
