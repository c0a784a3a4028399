#include "audio/WalletCoins.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "rules/Ledger.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(WalletCoins);

void WalletCoins::describe(TypeInfo& t) {
    t.soundName("clip", &WalletCoins::clip);
    t.field("volume", &WalletCoins::volume);
    t.field("coinsPerTick", &WalletCoins::coinsPerTick);
    t.field("mostTicks", &WalletCoins::mostTicks);
    t.field("tickSeconds", &WalletCoins::tickSeconds);
}

void WalletCoins::Start() {
    source_ = gameObject().GetComponent<AudioSource>();
    if (!source_) source_ = gameObject().AddComponent<AudioSource>();
    // What the wallet held before this scene is not news.
    lastWallet_ = Ledger::wallet();
}

void WalletCoins::Update() {
    const long long wallet = Ledger::wallet();
    if (lastWallet_ >= 0 && wallet > lastWallet_) {
        const long long ticks = std::max<long long>(1, (wallet - lastWallet_) / std::max(1, coinsPerTick));
        owed_ = static_cast<int>(std::min<long long>(mostTicks, owed_ + ticks));
    }
    lastWallet_ = wallet;
    if (!GameManager::isSoundOnOff()) {
        owed_ = 0;
        return;
    }
    // Unscaled: the coins count on while a popup holds the game still.
    wait_ -= Engine::current().time().unscaledDeltaTime;
    if (owed_ <= 0 || wait_ > 0) return;
    source_->PlayOneShot(clip, volume);
    --owed_;
    ++played_;
    wait_ = tickSeconds;
}

}  // namespace tsim
