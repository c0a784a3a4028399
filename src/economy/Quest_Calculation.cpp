#include "economy/Quest_Calculation.h"

#include <algorithm>
#include <array>
#include <climits>

#include "audio/SoundObject.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/ParticleEffect.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/IfSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rules/Coins.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Quest_Calculation);

Ref<Quest_Calculation> Quest_Calculation::instance;

namespace {

using ifset::show;
using ifset::setText;
// Where the quest list stands when the rank panel opens beside it.
constexpr float kListBesideRanks = 256;
constexpr Color kClaimFace{0.23f, 0.70f, 0.45f, 1};     // green: take it
constexpr Color kClaimedFace{0.15f, 0.19f, 0.27f, 1};   // the row's own dark: done with
constexpr Color kClaimCaption{1, 1, 1, 1};
constexpr Color kClaimedCaption{0.98f, 0.76f, 0.2f, 1};  // gold, like the coins it paid
// Both delays are in seconds: the first runs from a quest claim to the rank dialog, the second
// from the press in that dialog to its closing.
constexpr double kRankDialogDelay = 1;
constexpr double kRankClaimDelay = 2;

void addToInt(const IntKey& key, long long amount) {
    PrefStore::SetInt(key, rules::clampToInt(static_cast<long long>(PrefStore::GetInt(key)) + amount));
}
}  // namespace

// Fills the lists with the built-in quests and ranks. One loop pushes text, reward and target
// together, so a quest has the same index in all three; the rank lists are kept parallel in the
// same way.
Quest_Calculation::Quest_Calculation() {
    for (const rules::Quest& q : rules::quests()) {
        Quest_Info_String.push_back(q.description);
        Quest_Value.push_back(q.reward);
        progress_Max_Value.push_back(q.target);
    }
    progress_Min_Value.assign(rules::kQuestCount, 0.0f);
    for (const rules::Rank& r : rules::ranks()) {
        Rank_Taget_Max.push_back(r.target);
        Rank_Reward_coin.push_back(r.coins);
        Rank_Reward_spin.push_back(r.spins);
    }
}

// The strings are the names that scene data and buttons bind to, so a spelling such as
// Rank_Taget_Max has to stay unless every user of it changes too.
void Quest_Calculation::describe(TypeInfo& t) {
    t.field("Quest_Info_String", &Quest_Calculation::Quest_Info_String);
    t.field("Quest_Value", &Quest_Calculation::Quest_Value);
    t.field("Quest_TXT", &Quest_Calculation::Quest_TXT);
    t.field("Quest_Price_TXT", &Quest_Calculation::Quest_Price_TXT);
    t.field("Quest_Progress_Bar", &Quest_Calculation::Quest_Progress_Bar);
    t.field("progress_Min_Value", &Quest_Calculation::progress_Min_Value);
    t.field("progress_Max_Value", &Quest_Calculation::progress_Max_Value);
    t.field("Claim_BT", &Quest_Calculation::Claim_BT);
    t.field("finish_claim_img", &Quest_Calculation::finish_claim_img);
    t.field("Coin_particle_Prefeb", &Quest_Calculation::Coin_particle_Prefeb);
    t.field("PART_POS1", &Quest_Calculation::PART_POS1);
    t.field("Coin_Particle_2", &Quest_Calculation::Coin_Particle_2);
// Registers the six statistics of one train: with N = 2 the first line becomes the field "T2_Horn"
// bound to T2_Horn.
#define TSIM_TRAIN_FIELDS(N)                                              \
    t.field("T" #N "_Horn", &Quest_Calculation::T##N##_Horn);             \
    t.field("T" #N "_DriveTime", &Quest_Calculation::T##N##_DriveTime);   \
    t.field("T" #N "_RouteComp", &Quest_Calculation::T##N##_RouteComp);   \
    t.field("T" #N "_DriveKM", &Quest_Calculation::T##N##_DriveKM);       \
    t.field("T" #N "_Accuracy", &Quest_Calculation::T##N##_Accuracy);     \
    t.field("T" #N "_Coach", &Quest_Calculation::T##N##_Coach);
    TSIM_TRAIN_FIELDS(1)
    TSIM_TRAIN_FIELDS(2)
    TSIM_TRAIN_FIELDS(3)
    TSIM_TRAIN_FIELDS(4)
#undef TSIM_TRAIN_FIELDS
    t.field("Quest_Obj", &Quest_Calculation::Quest_Obj);
    t.field("Rank_Obj", &Quest_Calculation::Rank_Obj);
    t.field("Notify_icon", &Quest_Calculation::Notify_icon);
    t.field("Rank_Reward_coin", &Quest_Calculation::Rank_Reward_coin);
    t.field("Rank_Reward_spin", &Quest_Calculation::Rank_Reward_spin);
    t.field("Rank_Taget_Max", &Quest_Calculation::Rank_Taget_Max);
    t.field("Rank_Progress_Bar", &Quest_Calculation::Rank_Progress_Bar);
    t.field("Rank_No_Raw", &Quest_Calculation::Rank_No_Raw);
    t.field("Rank_Number_img", &Quest_Calculation::Rank_Number_img);
    t.field("Rank_Coin_TXT", &Quest_Calculation::Rank_Coin_TXT);
    t.field("Rank_Spin_TXT", &Quest_Calculation::Rank_Spin_TXT);
    t.field("Rank_Target_TXT", &Quest_Calculation::Rank_Target_TXT);
    t.field("RankClaim_Can", &Quest_Calculation::RankClaim_Can);
    t.field("D_Rank_No_Raw", &Quest_Calculation::D_Rank_No_Raw);
    t.field("Header_No_Raw", &Quest_Calculation::Header_No_Raw);
    t.field("D_Rank_Coin_TXT", &Quest_Calculation::D_Rank_Coin_TXT);
    t.field("D_Rank_Spin_TXT", &Quest_Calculation::D_Rank_Spin_TXT);
    t.field("D_Reached_TXT", &Quest_Calculation::D_Reached_TXT);
    t.field("Rank_Claim_BT", &Quest_Calculation::Rank_Claim_BT);

    t.method("Check_EveryTime", &Quest_Calculation::Check_EveryTime);
    t.method("BT_QUEST", &Quest_Calculation::BT_QUEST);
    t.method("BT_RANK", &Quest_Calculation::BT_RANK);
    t.method("BT_Claim_Accept", &Quest_Calculation::BT_Claim_Accept);
    t.method("BT_Rank_Claim", &Quest_Calculation::BT_Rank_Claim);
}

void Quest_Calculation::Start() {
    instance = this;
    Check_EveryTime();
}

// A rank reached and not yet paid is saved in the counts alone, so the screen offers it each time
// it opens: closing the screen before the dialog came, or quitting, loses nothing.
void Quest_Calculation::OnEnable() {
    if (rankWaits() && !IsRoutineRunning("Rank_Open_Delay")) StartRoutine("Rank_Open_Delay", Rank_Open_Delay());
}

bool Quest_Calculation::rankWaits() const {
    const int r = PrefStore::GetInt(keys::RANK_NUMBER);
    if (r < 0 || r > rules::kLastClaimableRank || static_cast<size_t>(r) >= Rank_Taget_Max.size()) return false;
    return rules::rankReached(r, PrefStore::GetInt(keys::RANK_TARGET), Rank_Taget_Max[static_cast<size_t>(r)]);
}

void Quest_Calculation::Update() {
    // Both values are read from the store every frame, so a claim or a spent spin shows on the
    // icons without a call from the code that changed it.
    const bool claimWaits = PrefStore::GetInt(keys::QUEST_NOTIFY) == 1;
    for (size_t i = 0; i < Notify_icon.size(); ++i)
        show(Notify_icon[i], i == 0 ? PrefStore::GetInt(keys::TOTAL_SPIN) > 0 : claimWaits);
}

void Quest_Calculation::readProgress() {
    // One row per train, with the columns in the order of the raw values below. The numeric value
    // of a QuestKind also picks the column further down, so the enum, this table and the raw array
    // must change together.
    std::array<float*, 6> fields[rules::kTrains] = {
        {&T1_Horn, &T1_DriveTime, &T1_RouteComp, &T1_DriveKM, &T1_Accuracy, &T1_Coach},
        {&T2_Horn, &T2_DriveTime, &T2_RouteComp, &T2_DriveKM, &T2_Accuracy, &T2_Coach},
        {&T3_Horn, &T3_DriveTime, &T3_RouteComp, &T3_DriveKM, &T3_Accuracy, &T3_Coach},
        {&T4_Horn, &T4_DriveTime, &T4_RouteComp, &T4_DriveKM, &T4_Accuracy, &T4_Coach},
    };
    for (int n = 1; n <= rules::kTrains; ++n) {
        const std::array<int, 6> raw{PrefStore::GetInt(keys::trainQuestHorn(n)),
                                     PrefStore::GetInt(keys::trainQuestTotalDriveSec(n)),
                                     PrefStore::GetInt(keys::trainQuestRouteComplete(n)),
                                     PrefStore::GetInt(keys::trainQuestTotalDriveKm(n)),
                                     PrefStore::GetInt(keys::trainQuestMinAccuracy(n)),
                                     PrefStore::GetInt(keys::trainQuestTotalCoach(n))};
        for (size_t k = 0; k < raw.size(); ++k) *fields[n - 1][k] = static_cast<float>(raw[k]);
    }
    // The list is a scene field too and may arrive with another length; the loop below writes all
    // kQuestCount entries.
    progress_Min_Value.resize(rules::kQuestCount);
    for (int i = 0; i < rules::kQuestCount; ++i) {
        const int n = rules::questTrain(i);
        const rules::QuestKind kind = rules::questKind(i);
        progress_Min_Value[static_cast<size_t>(i)] =
            rules::questProgress(kind, static_cast<int>(*fields[n - 1][static_cast<size_t>(kind)]));
    }
}

// The count of waiting claims goes back to 0 before the rows are refreshed, because each claimable
// row adds 1 to it; without the reset every refresh would add the same claims again. The price
// texts set the number of rows, so the other quest lists must be at least as long.
void Quest_Calculation::Check_EveryTime() {
    readProgress();
    PrefStore::SetInt(keys::REMAIN_QUEST_CLAIM, 0);
    for (size_t i = 0; i < Quest_Price_TXT.size(); ++i) refreshQuest(i);
    refreshRank();
}

void Quest_Calculation::refreshQuest(size_t i) {
    const long long index = static_cast<long long>(i);
    const float p = at(progress_Min_Value, index, *this, "progress_Min_Value");
    const float m = at(progress_Max_Value, index, *this, "progress_Max_Value");
    setText(at(Quest_TXT, index, *this, "Quest_TXT"),
            at(Quest_Info_String, index, *this, "Quest_Info_String") + " " + rules::questProgressText(p, m));
    Button* claim = at(Claim_BT, index, *this, "Claim_BT").get();
    RawImage* picture = claim ? claim->gameObject().GetComponent<RawImage>() : nullptr;
    const bool claimed = p >= m && PrefStore::GetInt(keys::questAccepet(static_cast<int>(i))) == 1;
    if (p < m) {
        if (claim) claim->interactable = false;
    } else if (claimed) {
        if (claim) claim->interactable = false;
        if (picture) picture->texture = at(finish_claim_img, 1, *this, "finish_claim_img");
    } else {
        if (claim) claim->interactable = true;
        if (picture) picture->texture = at(finish_claim_img, 0, *this, "finish_claim_img");
        PrefStore::SetInt(keys::QUEST_NOTIFY, 1);
        addToInt(keys::REMAIN_QUEST_CLAIM, 1);
    }
    showClaimed(claim, claimed);
    setText(Quest_Price_TXT[i], NumberFormat::integer(at(Quest_Value, index, *this, "Quest_Value")));
    if (Image* bar = at(Quest_Progress_Bar, index, *this, "Quest_Progress_Bar").get())
        bar->setFillAmount(rules::questFill(p, m));
}

// A claimed quest says so on its button and in its colours, rather than only greying a "CLAIM"
// that reads like one not reached yet.
void Quest_Calculation::showClaimed(Button* claim, bool claimed) {
    if (!claim) return;
    SceneObject* caption = claim->gameObject().findChild("Text");
    if (Text* t = caption ? caption->GetComponent<Text>() : nullptr) {
        t->text = claimed ? "CLAIMED" : "CLAIM";
        t->color = claimed ? kClaimedCaption : kClaimCaption;
    }
    if (RawImage* picture = claim->gameObject().GetComponent<RawImage>()) picture->color = claimed ? kClaimedFace : kClaimFace;
}

void Quest_Calculation::refreshRank() {
    const int r = PrefStore::GetInt(keys::RANK_NUMBER);
    // This key holds the number of quests claimed so far, not a target. Claims add to it and a new
    // rank does not reset it, so it is compared with cumulative targets.
    const int claimed = PrefStore::GetInt(keys::RANK_TARGET);
    // A saved rank beyond the ladder the scene holds is a scene error, reported once.
    const long long rung = r;
    // RANK_NUMBER is the rank already held, and its index gives the rewards for reaching the next
    // one. With 2 saved, the header shows picture 2, the panel and the dialog show picture 3 with
    // the rewards at index 2, and the dialog text says rank 3.
    if (Rank_No_Raw) Rank_No_Raw->texture = at(Rank_Number_img, r + 1, *this, "Rank_Number_img");
    if (D_Rank_No_Raw) D_Rank_No_Raw->texture = at(Rank_Number_img, r + 1, *this, "Rank_Number_img");
    if (Header_No_Raw) Header_No_Raw->texture = at(Rank_Number_img, r, *this, "Rank_Number_img");
    const std::string coins = NumberFormat::integer(at(Rank_Reward_coin, rung, *this, "Rank_Reward_coin"));
    const std::string spins = NumberFormat::integer(at(Rank_Reward_spin, rung, *this, "Rank_Reward_spin")) + " FREE SPIN";
    const float target = at(Rank_Taget_Max, rung, *this, "Rank_Taget_Max");
    setText(Rank_Coin_TXT, coins);
    setText(D_Rank_Coin_TXT, coins);
    setText(Rank_Spin_TXT, spins);
    setText(D_Rank_Spin_TXT, spins);
    setText(Rank_Target_TXT, "(" + NumberFormat::integer(claimed) + "/" + NumberFormat::general(target) + ")");
    if (Rank_Progress_Bar) Rank_Progress_Bar->setFillAmount(rules::questFill(static_cast<float>(claimed), target));
    setText(D_Reached_TXT, "YOU HAVE REACHED RANK " + NumberFormat::integer(r + 1));
}

// Both buttons open the same list object, so each sets its position again: the centre here, beside
// the ranks in BT_RANK. The refresh at the end brings the rows up to date with the store.
void Quest_Calculation::BT_QUEST() {
    if (Quest_Obj) {
        Quest_Obj->SetActive(true);
        Quest_Obj->transform().setLocalPosition(Vec3(0, 0, 0));
    }
    show(Rank_Obj, false);
    Check_EveryTime();
}

void Quest_Calculation::BT_RANK() {
    if (Quest_Obj) {
        Quest_Obj->SetActive(true);
        Quest_Obj->transform().setLocalPosition(Vec3(kListBesideRanks, 0, 0));
    }
    show(Rank_Obj, true);
    Check_EveryTime();
}

void Quest_Calculation::BT_Claim_Accept(int val) {
    // A quest pays once: a second press (two in one frame, too) finds it claimed. An index the
    // list does not have is a scene error.
    const long long index = val;
    const float p = at(progress_Min_Value, index, *this, "progress_Min_Value");
    const float m = at(progress_Max_Value, index, *this, "progress_Max_Value");
    const int reward = at(Quest_Value, index, *this, "Quest_Value");
    if (p < m || PrefStore::GetInt(keys::questAccepet(val)) == 1) return;

    // The claim counts toward the rank in the same purchase that pays it.
    const int claimed = rules::clampToInt(1LL * PrefStore::GetInt(keys::RANK_TARGET) + 1);
    if (!Ledger::apply({LedgerKind::Quest, reward,
                        {{keys::questAccepet(val), 1}, {keys::QUEST_NOTIFY, 0}, {keys::RANK_TARGET, claimed}},
                        {{keys::questAccepet(val), 0}}}))
        return;
    if (Coin_particle_Prefeb && PART_POS1) {
        const Transform& where = PART_POS1->transform();
        SceneObject* burst = Instantiate(*Coin_particle_Prefeb, where.position(), where.rotation(), PART_POS1.get());
        if (burst) {
            burst->SetActive(true);
            burst->transform().setLocalScale(Vec3(1, 1, 1));
        }
    }
    if (Sound_Manager* s = activeSoundManager()) s->BT_GetReward_Sound();
    if (rankWaits() && !IsRoutineRunning("Rank_Open_Delay")) StartRoutine("Rank_Open_Delay", Rank_Open_Delay());
    Check_EveryTime();
}

Routine Quest_Calculation::Rank_Open_Delay() {
    co_await WaitSeconds(kRankDialogDelay);
    show(RankClaim_Can, true);
    // A rank reached is an occasion: the fanfare of a completed drive and a burst of coins.
    if (Sound_Manager* s = activeSoundManager()) s->LVL_Complete_Sound();
    if (Coin_Particle_2) {
        Coin_Particle_2->Stop();
        Coin_Particle_2->Play();
    }
}

void Quest_Calculation::BT_Rank_Claim() {
    // One rank per dialog: while the claim settles its button is off, and a second press in the
    // same frame finds the routine already running.
    if (IsRoutineRunning("Rank_Claim_Delay")) return;
    if (Rank_Claim_BT && !Rank_Claim_BT->interactable) return;
    // Only a rank reached pays, and once: the rank number rises with the coins.
    if (!rankWaits()) return;
    const int r = PrefStore::GetInt(keys::RANK_NUMBER);
    const int coins = at(Rank_Reward_coin, r, *this, "Rank_Reward_coin");
    const int spins = at(Rank_Reward_spin, r, *this, "Rank_Reward_spin");
    if (Sound_Manager* s = activeSoundManager()) s->BT_GetReward_Sound();
    if (Rank_Claim_BT) Rank_Claim_BT->interactable = false;
    if (Coin_Particle_2) {
        Coin_Particle_2->Stop();
        Coin_Particle_2->Play();
    }
    Ledger::apply({LedgerKind::Rank, coins,
                   {{keys::TOTAL_SPIN, rules::clampToInt(1LL * PrefStore::GetInt(keys::TOTAL_SPIN) + spins)}, {keys::RANK_NUMBER, r + 1}},
                   {{keys::RANK_NUMBER, r}}});
    StartRoutine("Rank_Claim_Delay", Rank_Claim_Delay());
}

Routine Quest_Calculation::Rank_Claim_Delay() {
    co_await WaitSeconds(kRankClaimDelay);
    show(RankClaim_Can, false);
    if (Rank_Claim_BT) Rank_Claim_BT->interactable = true;
    Check_EveryTime();
    // Claims that passed more than one rank offer the next at once.
    if (rankWaits()) StartRoutine("Rank_Open_Delay", Rank_Open_Delay());
}

}  // namespace tsim
