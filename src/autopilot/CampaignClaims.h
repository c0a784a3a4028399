#pragma once
// What the campaign's bot took between drives, as one level's line and the summary report it:
// the rewards claimed, the wheel's turns and prizes, the timers' free coins and the rewarded
// videos watched through to their reward.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tsim {

struct CampaignClaims {
    int daily = 0;       // daily rewards claimed
    int quests = 0;      // quests claimed
    int ranks = 0;       // ranks claimed
    int spins = 0;       // turns of the wheel
    int wheelCoins = 0;  // the wheel's prizes
    int timerCoins = 0;  // the shop's free coins, taken when their timer had run out
    int videos = 0;      // rewarded videos that paid (free coins, a free spin, coins when short)
    int videoCoins = 0;  // the coins those videos paid

    CampaignClaims& operator+=(const CampaignClaims& other);
    nlohmann::json toJson() const;
    // The names (as toJson writes them) of the kinds with nothing taken, in toJson's order.
    std::vector<std::string> untaken() const;
};

}  // namespace tsim
