#pragma once
// A wallet label that counts: coins that come in (a payout, a claim, a prize, a gift) count the
// figure up over a moment while "+N" rises beside it and fades; coins spent leave at once. The
// wheel's spins are counted the same way, a free spin's video seen arriving as "+1".
// Reads the wallet each frame, so it follows every change whoever makes it; while another canvas
// covers it (a screen, a full-screen ad) the count waits, so a reward is seen when it is shown.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Text;

class WalletCounter : public Behaviour {
    TSIM_TYPE(WalletCounter, Behaviour)
public:
    static void describe(TypeInfo& t);

    enum class Counts { Coins, Spins };
    Counts counts = Counts::Coins;
    std::string prefix;            // before the figure: "SPINS: "
    Ref<Text> plus;                // the "+N" (optional); shown while it rises
    float plusRise = 70;           // canvas units it rises
    float plusSeconds = 1.4f;      // from appearing to gone
    // On a drive's result: opens at the wallet as the drive began and counts in what it brought.
    bool fromDriveBegin = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    long long shown() const { return shown_; }

private:
    long long held() const;  // what is counted, as saved
    void write();
    long long shown_ = -1;  // -1: not looked at yet
    long long gain_ = 0;    // the sum counting in
    float plusAge_ = 0;
    Vec3 plusHome_{0, 0, 0};
};

}  // namespace tsim
