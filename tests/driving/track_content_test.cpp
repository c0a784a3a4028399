// The track-side behaviours as a level file sets them up: by type and field names.
#include "TrackFixture.h"
#include "driving/AccuracyPlus_HornBT.h"
#include "driving/CameraOrbit.h"
#include "driving/Crossing_animation.h"
#include "driving/ExtraCamera_View.h"
#include "driving/Live_Accuracy_CHECK.h"
#include "driving/Min_SpeedLimit.h"
#include "driving/Rain_StartStop.h"
#include "driving/STARTING_SpeedLimit_MIN_MAX.h"
#include "driving/SignalControlScript.h"
#include "driving/Signal_Missing.h"
#include "driving/Signal_Notification.h"
#include "driving/Speed_Notify.h"
#include "driving/Wiper_On_Off.h"
#include "platform/content/ContentTestSupport.h"
#include "platform/media/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

// An id can be used as a field value, and the field's type decides what it resolves to. The object
// popUp carries an Animation and a Text, so Accuracy_Inc_Anim takes the first and Accuracy_TXT the
// second, while Notify_Obj takes the object itself. A null reference has to load without an error.
// The last four objects, from cab to earnLabel, set no fields and are covered by the build report
// alone. A closing parenthesis followed directly by a double quote would end the raw string early.
constexpr const char* kSection = R"({ "objects": [
  { "id": "schedule", "components": [ { "type": "STARTING_SpeedLimit_MIN_MAX", "fields": {
      "Speed_Change_Timing": [0, 5, 12], "Speed_MIN_VAL": [20, 40, 0], "Speed_MAX_VAL": [60, 100, 50] } } ] },
  { "id": "min30", "components": [ { "type": "Min_SpeedLimit", "fields": { "Min_Speed_Limit": 30 } } ] },
  { "id": "notice", "active": false },
  { "id": "speedNotify", "components": [ { "type": "Speed_Notify", "fields": { "Speed_Obj": "notice" } } ] },
  { "id": "green", "active": false },
  { "id": "check", "components": [ { "type": "Signal_Missing", "fields": { "Green_Light": "green" } } ] },
  { "id": "notify", "components": [ { "type": "Signal_Notification", "fields": { "Notify_Obj": "notice" } } ] },
  { "id": "blinker", "components": [ { "type": "SignalControlScript", "fields": { "signalObject": "green" } } ] },
  { "id": "popUp", "components": [ { "type": "Animation" }, { "type": "Text" } ] },
  { "id": "HornBtn", "components": [ { "type": "AccuracyPlus_HornBT", "fields": { "Accuracy_Inc_Anim": "popUp" } } ] },
  { "id": "WiperBtn", "components": [ { "type": "Image" }, { "type": "Wiper_On_Off", "fields": {
      "Wiper1": "popUp", "Wiper2": "popUp", "wiper_Img": ["off", "on"], "Bonus_Inc_Anim": null } } ] },
  { "id": "bar", "components": [ { "type": "Image" } ] },
  { "id": "accuracy", "components": [ { "type": "Live_Accuracy_CHECK", "fields": {
      "Accuracy_TXT": "popUp", "Accu_FillBar": "bar" } } ] },
  { "id": "rain", "components": [ { "type": "Rain_StartStop", "fields": {
      "Rain_START": true, "Rain_STOP": false, "Rain_Particle_Obj": "notice" } } ] },
  { "id": "orbit", "components": [ { "type": "CameraOrbit", "fields": {
      "target": "schedule", "distance": 12, "yMinLimit": -10, "yMaxLimit": 60, "IS_TrainSelect": true } } ] },
  { "id": "scenic", "components": [ { "type": "ExtraCamera_View", "fields": { "START": true, "STOP": true, "Camera_Obj": "notice" } } ] },
  { "id": "crossing", "components": [ { "type": "Crossing_animation", "fields": {
      "Crossing_Ani_Obj": "popUp", "Crossing_Ani_Obj2": null } } ] },
  { "id": "cab", "components": [ { "type": "TouchScreen_Control" } ] },
  { "id": "redLamp", "components": [ { "type": "Glow" }, { "type": "RedLight" } ] },
  { "id": "hudLabel", "name": "SpeedLimitTxt", "components": [ { "type": "Text" }, { "type": "TextLabelUpdateScript" } ] },
  { "id": "earnLabel", "name": "Accuracy_TXT", "components": [ { "type": "Text" }, { "type": "Calculated_TEXT_Lable" } ] }
] })";

// Reads the loaded values back through the C++ members, so a field name that no longer matches
// between the level text and the class fails here. The test steps no frame, so it is about loading
// and not about what the behaviours do.
TEST(TrackContentTest, ALevelFileSetsEveryTrackBehaviourByItsFieldNames) {
    TestWorld world;
    contenttest::Built built = contenttest::buildText(world.engine, kSection);
    // Ends the test with the report's text if the section was not accepted, because the checks
    // below dereference what component() returns.
    ASSERT_TRUE(built.report.ok()) << built.report.text();

    auto* schedule = built.component<STARTING_SpeedLimit_MIN_MAX>("schedule");
    ASSERT_NE(schedule, nullptr);
    // Comparing whole vectors checks the length and the order of a list as well as its values.
    EXPECT_EQ(schedule->Speed_Change_Timing, (std::vector<int>{0, 5, 12}));
    EXPECT_EQ(schedule->Speed_MAX_VAL, (std::vector<int>{60, 100, 50}));
    EXPECT_EQ(built.component<Min_SpeedLimit>("min30")->Min_Speed_Limit, 30);
    // The object notice is inactive, yet the reference must be bound to it. Comparing pointers
    // shows that it is the very object the id names and not a copy.
    EXPECT_EQ(built.component<Speed_Notify>("speedNotify")->Speed_Obj.get(), built.named("notice"));
    EXPECT_EQ(built.component<Signal_Missing>("check")->Green_Light.get(), built.named("green"));
    EXPECT_EQ(built.component<Signal_Notification>("notify")->Notify_Obj.get(), built.named("notice"));
    EXPECT_EQ(built.component<SignalControlScript>("blinker")->signalObject.get(), built.named("green"));

    Animation* popUp = built.component<Animation>("popUp");
    // Several fields name popUp, and they must all end up at this one Animation: the horn button
    // here, the second wiper and the crossing below.
    EXPECT_EQ(built.component<AccuracyPlus_HornBT>("HornBtn")->Accuracy_Inc_Anim.get(), popUp);
    auto* wipers = built.component<Wiper_On_Off>("WiperBtn");
    EXPECT_EQ(wipers->Wiper2.get(), popUp);
    EXPECT_EQ(wipers->wiper_Img, (std::vector<std::string>{"off", "on"}));
    EXPECT_EQ(built.component<Live_Accuracy_CHECK>("accuracy")->Accu_FillBar.get(), built.component<Image>("bar"));
    EXPECT_TRUE(built.component<Rain_StartStop>("rain")->Rain_START);

    auto* orbit = built.component<CameraOrbit>("orbit");
    // The target is a transform, so the id schedule has to yield that object's transform and not
    // the object or its speed component.
    EXPECT_EQ(orbit->target.get(), &built.named("schedule")->transform());
    // The file writes 12 as a whole number, which has to arrive in a floating-point field; the
    // lower limit below must also keep its minus sign.
    EXPECT_FLOAT_EQ(orbit->distance, 12);
    EXPECT_FLOAT_EQ(orbit->yMinLimit, -10);
    EXPECT_TRUE(orbit->IS_TrainSelect);
    EXPECT_TRUE(built.component<ExtraCamera_View>("scenic")->STOP);
    EXPECT_EQ(built.component<Crossing_animation>("crossing")->Crossing_Ani_Obj.get(), popUp);
}

}  // namespace
}  // namespace tsim::test
