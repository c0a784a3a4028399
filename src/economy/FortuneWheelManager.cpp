#include "economy/FortuneWheelManager.h"

#include "audio/SoundObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Animation.h"
#include "platform/media/ParticleEffect.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(FortuneWheelManager);

void FortuneWheelManager::describe(TypeInfo& t) {
    t.field("_isStarted", &FortuneWheelManager::_isStarted);
    t.field("_sectorsAngles", &FortuneWheelManager::_sectorsAngles);
    t.field("_finalAngle", &FortuneWheelManager::_finalAngle);
    t.field("_startAngle", &FortuneWheelManager::_startAngle);
    t.field("_currentLerpRotationTime", &FortuneWheelManager::_currentLerpRotationTime);
    t.field("TurnButton", &FortuneWheelManager::TurnButton);
    t.field("Circle", &FortuneWheelManager::Circle);
    t.field("CoinsDeltaText", &FortuneWheelManager::CoinsDeltaText);
    t.field("CurrentCoinsText", &FortuneWheelManager::CurrentCoinsText);
    t.field("TurnCost", &FortuneWheelManager::TurnCost);
    t.field("CurrentCoinsAmount", &FortuneWheelManager::CurrentCoinsAmount);
    t.field("PreviousCoinsAmount", &FortuneWheelManager::PreviousCoinsAmount);
    t.field("Get_REWARD_Anim", &FortuneWheelManager::Get_REWARD_Anim);
    t.field("Coin_Particle", &FortuneWheelManager::Coin_Particle);
    t.method("TurnWheel", &FortuneWheelManager::TurnWheel);
}

void FortuneWheelManager::Start() {
    PreviousCoinsAmount = CurrentCoinsAmount;
    if (CurrentCoinsText) CurrentCoinsText->text = NumberFormat::integer(PreviousCoinsAmount);
}

void FortuneWheelManager::TurnWheel() {
    // A second press while the wheel turns (two in one frame, too) starts nothing and takes no spin.
    if (_isStarted || PrefStore::GetInt(keys::TOTAL_SPIN) <= 0) return;
    payOwedPrize();  // the last prize before the next is drawn: never more than one prize is owed
    _currentLerpRotationTime = 0;
    _sectorsAngles.assign(rules::kWheelSectorAngles.begin(), rules::kWheelSectorAngles.end());
    const float angle = _sectorsAngles[static_cast<size_t>(Random::Range(0, rules::kWheelSectors))];
    PreviousCoinsAmount = CurrentCoinsAmount;
    _isStarted = true;
    _finalAngle = rules::wheelFinalAngle(angle);
    // The prize is owed with the spin taken, so a quit while the wheel turns still pays it.
    const int spins = PrefStore::GetInt(keys::TOTAL_SPIN);
    const int prize = rules::wheelPrize(rules::wheelLandingAngle(_finalAngle));
    drewThisVisit_ = Ledger::apply({LedgerKind::Wheel, 0, {{keys::TOTAL_SPIN, spins - 1}, Ledger::owing(keys::WHEEL_PRIZE_OWED, prize)}}) || drewThisVisit_;
}

// Closing the screen ends its routines: what the wheel drew is paid now rather than at the next
// start of the game.
void FortuneWheelManager::OnDisable() {
    if (drewThisVisit_) payOwedPrize();
    drewThisVisit_ = false;
}

void FortuneWheelManager::Update() {
    const bool canTurn = !_isStarted && PrefStore::GetInt(keys::TOTAL_SPIN) > 0;
    if (TurnButton) {
        // Refreshed before the early return below, so the button also follows the spin count while
        // the wheel stands still.
        TurnButton->interactable = canTurn;
        if (Image* image = TurnButton->gameObject().GetComponent<Image>()) image->color = Color{1, 1, 1, canTurn ? 1.0f : 0.5f};
    }
    if (!_isStarted) return;

    _currentLerpRotationTime += Time::deltaTime();
    if (_currentLerpRotationTime > rules::kWheelTurnSeconds) {
        // A long frame can overshoot the turn time; cutting it back keeps the ease input at
        // exactly 1.
        _currentLerpRotationTime = rules::kWheelTurnSeconds;
        _isStarted = false;
        // Must be set before awardByAngle, which looks up the prize by this angle.
        _startAngle = rules::wheelLandingAngle(_finalAngle);
        awardByAngle();
    }
    const float e = rules::wheelEase(_currentLerpRotationTime / rules::kWheelTurnSeconds);
    // On the frame the turn ends e is 1: the wheel stands at the final angle, the landing angle
    // plus whole turns.
    if (Circle) Circle->transform().setLocalEulerAngles(Vec3(0, 0, _startAngle + (_finalAngle - _startAngle) * e));
}

void FortuneWheelManager::awardByAngle() {
    CurrentCoinsAmount = rules::wheelPrize(_startAngle);
    if (CoinsDeltaText) {
        CoinsDeltaText->text = "+" + NumberFormat::integer(CurrentCoinsAmount);
        CoinsDeltaText->gameObject().SetActive(true);
    }
    // The prize travels as an argument, so each routine keeps its own amount even if
    // CurrentCoinsAmount changes during the waits.
    StartRoutine("prizeRoutine", prizeRoutine(CurrentCoinsAmount));
}

Routine FortuneWheelManager::prizeRoutine(int prize) {
    co_await WaitSeconds(1);
    if (CoinsDeltaText) CoinsDeltaText->gameObject().SetActive(false);
    if (Sound_Manager* s = activeSoundManager()) s->BT_GetReward_Sound();
    if (Get_REWARD_Anim) {
        if (Text* popup = Get_REWARD_Anim->gameObject().GetComponent<Text>())
            popup->text = "+" + NumberFormat::integer(prize);
        Get_REWARD_Anim->Play();
    }
    if (Coin_Particle) Coin_Particle->Play();
    StartRoutine("payRoutine", payRoutine());
}

Routine FortuneWheelManager::payRoutine() {
    co_await WaitSeconds(1);
    payOwedPrize();
}

bool FortuneWheelManager::payOwedPrize() { return Ledger::payOwed(LedgerKind::Wheel, keys::WHEEL_PRIZE_OWED); }

}  // namespace tsim
