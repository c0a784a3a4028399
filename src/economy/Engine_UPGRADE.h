#pragma once
// The train shop of the home scene: browses the trains, sells one that is not owned, upgrades
// the owned train's speed, brake and control in six paid steps each, gives free coins when the
// free-coin timer allows, charges the entry fee of a level, and runs a few home-screen panels.
// On every start it makes sure levels 0..9 are open without closing any opened since.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/store/SavedKey.h"
#include "platform/time/Routine.h"
#include "rules/Shop.h"

namespace tsim {

class Animation;
class Button;
class Image;
class RawImage;
class Text;

class Engine_UPGRADE : public Behaviour {
    TSIM_TYPE(Engine_UPGRADE, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr double kPanelCloseSeconds = 0.4;

    std::vector<Ref<Image>> Fill_Bar;        // speed, brake, control, accuracy: slot / 6
    std::vector<Ref<Image>> UPG_BT_Fill_Bar; // not driven here
    std::vector<Ref<Text>> BUY_TXT_Value;    // next step's price: speed, brake, control
    Ref<Text> XP_TXT, XP_TXT2;               // the wallet
    Ref<Text> Train_Buy_TXT;                 // the shown train's price
    Ref<Text> TXT_SPEED_INCREASE, TXT_BRAKE_INCREASE, TXT_CONTROL_INCREASE;  // "+5"
    Ref<Text> TXT_TOTAL_SPEED, TXT_TOTAL_BRAKE, TXT_TOTAL_CONTROL;           // "105/130"
    Ref<SceneObject> Video_IMG, Video_IMG2;  // pulsing pictures on the free-coin buttons
    Ref<Button> FreeXP_BT, FreeXP_BT2;
    Ref<Button> E_Next_BT, E_Prev_BT;
    std::vector<Ref<Button>> Upgrade_BT;     // speed, brake, control
    Ref<Button> Next_BT;
    Ref<SceneObject> Next_BT_Arrow;
    Ref<SceneObject> Train_Lock_Obj;
    Ref<RawImage> Train_Engine;
    std::vector<std::string> Train_Engine_IMG;  // index = train - 1
    Ref<Animation> XP_Animation, XP_Animation2, HomeScreen_Animation, Setting_Ani, Info_Ani;
    Ref<SceneObject> Setting_Canvas, Info_Canvas, Buy_Canvas, LVL_Require_XP_Canvas, NotEnough_XP_can,
        CommingSoon_Can, RouteInfo_Can;
    Ref<Text> Train_Buy_Require_TXT;
    float Price_Control = 25, Price_speed = 25, Price_brake = 25;
    float Control_Val = 0, Speed_Val = 0, Brake_Val = 0;

    static int& TRAIN_INDEX;  // the shown train, 1..4

    int Train_Buy_Price = 0;
    float TOTAL_UPGRADE_SLOT = rules::kUpgradeSteps;
    Ref<SceneObject> Signal_Info_Obj;  // a signals hint for the later levels

    void Start() override;
    // The level unlock of every start of this screen, which the home scene runs as it opens too:
    // the shop panel starts only when first shown, and the levels must not wait for that visit.
    static void openLevels();
    void Update() override;

    void LVL_START_BT();
    void BT_FreeXP();
    void BT_Home_SC_Animation();
    void BT_Setting_IN_Animation();
    void BT_Setting_OUT_Animation();
    void BT_Info_IN_Animation();
    void BT_Info_OUT_Animation();
    void BT_NEXT();
    void BT_PREV();
    void BT_Train_Buy();
    void BT_Train_Buy_Claim();
    void BT_Upgrade_Speed();
    void BT_Upgrade_Brake();
    void BT_Upgrade_Control();
    void BT_LVL_Require_XP();
    void BT_LVL_Require_XP_Claim();
    void Reset_Upgrade() {}
    void BT_Alert_Sound() {}

private:
    struct UpgradeKeys {
        IntKey value, ceiling;
        FloatKey slot;
    };
    static UpgradeKeys keysOf(rules::Upgrade u, int train);
    int train() const;
    float slot(const FloatKey& key) const;
    bool owned() const;
    void showUpgrade(rules::Upgrade u, size_t index, const Ref<Text>& total, const Ref<Text>& gain, const char* suffix);
    void upgrade(rules::Upgrade u);
    void Check_BUY_OR_NOT();
    void showBrowseLimits();
    void BT_Sound();
    void BT_BuySound();
    void XP_NOT_Enough();
    void closeAfter(const char* name, const Ref<Animation>& panel, Routine wait);
    Routine Setting_Close();
    Routine Info_Close();
};

}  // namespace tsim
