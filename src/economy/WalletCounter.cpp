#include "economy/WalletCounter.h"

#include <algorithm>

#include "driving/DriveOutcome.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Text.h"
#include "rules/Ledger.h"
#include "rules/WalletCount.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(WalletCounter);

void WalletCounter::describe(TypeInfo& t) {
    t.enumField("counts", &WalletCounter::counts, {"Coins", "Spins"});
    t.field("prefix", &WalletCounter::prefix);
    t.field("plus", &WalletCounter::plus);
    t.field("plusRise", &WalletCounter::plusRise);
    t.field("plusSeconds", &WalletCounter::plusSeconds);
    t.field("fromDriveBegin", &WalletCounter::fromDriveBegin);
}

long long WalletCounter::held() const {
    return counts == Counts::Spins ? PrefStore::GetInt(keys::TOTAL_SPIN) : Ledger::wallet();
}

void WalletCounter::Start() {
    if (plus) {
        plusHome_ = plus->transform().localPosition();
        plus->gameObject().SetActive(false);
    }
    OnEnable();
}

// A screen opened shows the wallet as it is: what came in while it was closed is not counted
// (but for a drive's result, which counts in what the drive brought).
void WalletCounter::OnEnable() {
    const long long wallet = held();
    shown_ = fromDriveBegin && DriveOutcome::walletAtBegin() >= 0 ? std::min<long long>(DriveOutcome::walletAtBegin(), wallet) : wallet;
    gain_ = 0;
    if (plus) plus->gameObject().SetActive(false);
    write();
}

void WalletCounter::Update() {
    const long long wallet = held();
    if (shown_ < 0 || wallet < shown_) shown_ = wallet;
    // Coins that come in behind a screen or a full-screen ad (a video's reward pays while it is
    // still up) wait to be counted until the player can see this wallet again.
    if (const Canvas* canvas = Canvas::of(gameObject()); canvas && ui::coveredFromAbove(gameObject().engine(), *canvas)) {
        write();
        return;
    }
    // Unscaled: the count goes on while a popup holds the game still.
    const float dt = Time::unscaledDeltaTime();
    if (wallet > shown_) {
        const long long arriving = wallet - shown_;
        if (arriving > gain_ || plusAge_ >= plusSeconds) {
            gain_ = arriving;
            plusAge_ = 0;
            if (plus) {
                plus->text = "+" + NumberFormat::integer(gain_);
                plus->gameObject().SetActive(true);
            }
        }
        shown_ = rules::walletShownAfter(shown_, wallet, gain_, dt);
    }
    if (plus && plus->gameObject().activeSelf()) {
        plusAge_ += dt;
        const float f = std::min(1.0f, plusAge_ / plusSeconds);
        plus->transform().setLocalPosition(plusHome_ + Vec3(0, plusRise * f, 0));
        Color c = plus->color;
        c.a = f < 0.6f ? 1.0f : 1.0f - (f - 0.6f) / 0.4f;
        plus->color = c;
        if (f >= 1.0f) {
            plus->gameObject().SetActive(false);
            gain_ = 0;
        }
    }
    write();
}

void WalletCounter::write() {
    if (Text* label = gameObject().GetComponent<Text>()) label->text = prefix + NumberFormat::integer(shown_);
}

}  // namespace tsim
