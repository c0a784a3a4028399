#pragma once
// The wallet on screen counts up to what came in rather than jumping: a payout is seen arriving.
// Coins spent are shown gone at once (the purchase is the news, not a countdown).
namespace tsim::rules {

inline constexpr float kWalletCountSeconds = 0.8f;  // however big the sum

// The figure shown after `dt` seconds, counting from `shown` toward `target`, which came in
// `gain` coins ago (so a bigger sum counts faster and every sum takes the same time).
long long walletShownAfter(long long shown, long long target, long long gain, float dt);

}  // namespace tsim::rules
