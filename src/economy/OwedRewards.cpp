#include "economy/OwedRewards.h"

#include "economy/Daily_Reward.h"
#include "economy/FortuneWheelManager.h"

namespace tsim {

void payRewardsOwedAtStart() {
    FortuneWheelManager::payOwedPrize();
    Daily_Reward::payOwedReward();
}

}  // namespace tsim
