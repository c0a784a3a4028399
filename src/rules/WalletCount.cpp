#include "rules/WalletCount.h"

#include <algorithm>
#include <cmath>

namespace tsim::rules {

long long walletShownAfter(long long shown, long long target, long long gain, float dt) {
    if (shown >= target || !(dt > 0)) return shown >= target ? target : shown;
    const double perSecond = static_cast<double>(std::max(gain, target - shown)) / kWalletCountSeconds;
    const long long step = std::max<long long>(1, std::llround(perSecond * std::min(dt, kWalletCountSeconds)));
    return std::min(target, shown + step);
}

}  // namespace tsim::rules
