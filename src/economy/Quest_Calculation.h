#pragma once
// The quest panel and the ranks: 68 quests (17 per train) read their progress from the per-train
// statistics that the drives count, each reached quest can be claimed once for coins, and every
// claim counts toward the next rank, whose dialog pays coins and free spins. "QUEST_NOTIFY" tells
// the route screen and the inventory that a claim is waiting.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Button;
class Image;
class ParticleEffect;
class RawImage;
class SceneObject;
class Text;

class Quest_Calculation : public Behaviour {
    TSIM_TYPE(Quest_Calculation, Behaviour)
public:
    static void describe(TypeInfo& t);
    Quest_Calculation();

    static Ref<Quest_Calculation> instance;

    // The quest list: the game's own unless the scene sets others.
    std::vector<std::string> Quest_Info_String;
    std::vector<int> Quest_Value;  // coins
    std::vector<Ref<Text>> Quest_TXT;
    std::vector<Ref<Text>> Quest_Price_TXT;
    std::vector<Ref<Image>> Quest_Progress_Bar;
    std::vector<float> progress_Min_Value;  // progress as last read
    std::vector<float> progress_Max_Value;  // targets
    std::vector<Ref<Button>> Claim_BT;      // each carries a raw image
    std::vector<std::string> finish_claim_img;  // 0: claimable, 1: claimed
    Ref<SceneObject> Coin_particle_Prefeb;
    Ref<SceneObject> PART_POS1;
    Ref<ParticleEffect> Coin_Particle_2;
    float T1_Horn = 0, T1_DriveTime = 0, T1_RouteComp = 0, T1_DriveKM = 0, T1_Accuracy = 0, T1_Coach = 0;
    float T2_Horn = 0, T2_DriveTime = 0, T2_RouteComp = 0, T2_DriveKM = 0, T2_Accuracy = 0, T2_Coach = 0;
    float T3_Horn = 0, T3_DriveTime = 0, T3_RouteComp = 0, T3_DriveKM = 0, T3_Accuracy = 0, T3_Coach = 0;
    float T4_Horn = 0, T4_DriveTime = 0, T4_RouteComp = 0, T4_DriveKM = 0, T4_Accuracy = 0, T4_Coach = 0;
    Ref<SceneObject> Quest_Obj;
    Ref<SceneObject> Rank_Obj;
    std::vector<Ref<SceneObject>> Notify_icon;  // 0: spins to use, 1 and 2: a claim waits
    // The rank ladder, indexed by "RANK_NUMBER": the game's own unless the scene sets others.
    std::vector<int> Rank_Reward_coin;
    std::vector<int> Rank_Reward_spin;
    std::vector<float> Rank_Taget_Max;  // cumulative claimed quests
    Ref<Image> Rank_Progress_Bar;
    Ref<RawImage> Rank_No_Raw;
    std::vector<std::string> Rank_Number_img;  // the picture of each rank, 0..10
    Ref<Text> Rank_Coin_TXT;
    Ref<Text> Rank_Spin_TXT;
    Ref<Text> Rank_Target_TXT;
    Ref<SceneObject> RankClaim_Can;  // the rank-reached dialog
    Ref<RawImage> D_Rank_No_Raw;
    Ref<RawImage> Header_No_Raw;
    Ref<Text> D_Rank_Coin_TXT;
    Ref<Text> D_Rank_Spin_TXT;
    Ref<Text> D_Reached_TXT;
    Ref<Button> Rank_Claim_BT;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Check_EveryTime();
    void BT_QUEST();
    void BT_RANK();
    void BT_Claim_Accept(int val);
    void BT_Rank_Claim();

private:
    bool rankWaits() const;  // the rank of "RANK_NUMBER" is reached and still to be paid
    void readProgress();
    void refreshQuest(size_t i);
    void refreshRank();
    static void showClaimed(Button* claim, bool claimed);
    Routine Rank_Open_Delay();
    Routine Rank_Claim_Delay();
};

}  // namespace tsim
