#pragma once
// The wallet heard counting: when coins come in (a payout, a reward, a prize, a timer's gift),
// a run of coins lands, more of them for a bigger sum, faster than anyone counts. Coins going
// out make no coin sound (the purchase has its own). Silent while the sound switch is off.
#include <string>

#include "platform/core/Behaviour.h"

namespace tsim {

class AudioSource;

class WalletCoins : public Behaviour {
    TSIM_TYPE(WalletCoins, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::string clip = "coin";
    float volume = 0.45f;
    int coinsPerTick = 50;     // the sum one landing coin stands for
    int mostTicks = 12;        // however big the sum
    float tickSeconds = 0.07f; // between two coins

    void Start() override;
    void Update() override;

    int ticksPlayed() const { return played_; }

private:
    AudioSource* source_ = nullptr;
    long long lastWallet_ = -1;  // -1: not looked at yet
    int owed_ = 0;               // coins still to land
    double wait_ = 0;
    int played_ = 0;
};

}  // namespace tsim
