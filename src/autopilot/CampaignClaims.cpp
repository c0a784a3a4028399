/*
 * Sums, reports and checks the claim counts by walking one table of names and member pointers, so
 * the three methods cover the same kinds.
 */
#include "autopilot/CampaignClaims.h"

#include <nlohmann/json.hpp>

namespace tsim {

namespace {

// Each kind once: its name in the report and where it is kept.
struct ClaimKind {
    const char* name;
    int CampaignClaims::*count;
};
// A counter added to the struct but not here still compiles, yet is left out of totals, report and
// untaken().
constexpr ClaimKind kKinds[] = {
    {"daily", &CampaignClaims::daily},           {"quests", &CampaignClaims::quests},
    {"ranks", &CampaignClaims::ranks},           {"spins", &CampaignClaims::spins},
    {"wheelCoins", &CampaignClaims::wheelCoins}, {"timerCoins", &CampaignClaims::timerCoins},
    {"videos", &CampaignClaims::videos},         {"videoCoins", &CampaignClaims::videoCoins},
};

}  // namespace

CampaignClaims& CampaignClaims::operator+=(const CampaignClaims& other) {
    for (const ClaimKind& k : kKinds) this->*k.count += other.*k.count;
    return *this;
}

nlohmann::json CampaignClaims::toJson() const {
    nlohmann::json j = nlohmann::json::object();
    // Zero counts are written too, so every report carries the same keys.
    for (const ClaimKind& k : kKinds) j[k.name] = this->*k.count;
    return j;
}

std::vector<std::string> CampaignClaims::untaken() const {
    std::vector<std::string> out;
    // With spins 3 and wheelCoins 0, "wheelCoins" is listed and "spins" is not.
    for (const ClaimKind& k : kKinds)
        if (this->*k.count == 0) out.emplace_back(k.name);
    return out;
}

}  // namespace tsim
