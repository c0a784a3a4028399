#include "platform/device/HouseAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefLimits.h"
#include "platform/store/PrefStore.h"

namespace tsim {

namespace {

// An enumerator added without a case here falls through to the empty text at the end.
const char* describe(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::None: return "";
        case AdErrorCode::NotInitialised: return "the ad network is not initialised";
        case AdErrorCode::NoFill: return "no ad to fill the request";
        case AdErrorCode::NoNetwork: return "no network connection";
        case AdErrorCode::NotReady: return "no ad is ready to show";
        case AdErrorCode::UnknownInstance: return "no ad unit has this instance id";
        case AdErrorCode::AlreadyShowing: return "another full-screen ad is showing";
    }
    return "";
}

constexpr double kPlaySaveSeconds = 10;
constexpr int kMostCounted = 1000000;  // counts stop here; the policy only asks for a few
constexpr float kMostPlaySeconds = 1e9f;  // some thirty years of play

// A saved count or time that a damaged store made unsound reads as none.
int savedCount(const IntKey& key) { return std::clamp(PrefStore::GetInt(key), 0, kMostCounted); }
double savedSeconds(const FloatKey& key, double none) {
    const float v = PrefStore::GetFloat(key, static_cast<float>(none));
    return std::isfinite(v) && v >= 0 ? v : none;
}

}  // namespace

// random_ is seeded from the member because the parameter has been moved from; settings_ must
// therefore be declared before random_.
HouseAdNetwork::HouseAdNetwork(AdSettings settings, std::function<bool()> networkReachable)
    : settings_(std::move(settings)), networkReachable_(std::move(networkReachable)), random_(settings_.seed) {}

// ---- events ----

uint64_t HouseAdNetwork::currentTick() const {
    // When the engine has begun a frame that frame() has not seen yet (an input handler that runs
    // before the network's own), what happens now belongs to that coming tick.
    if (Engine::exists() && Engine::current().time().frameCount > lastEngineFrame_) return tick_ + 1;
    return tick_;
}

// The stamp holds the event back until a later tick. Queued during tick 5, it goes out when
// frame() reaches tick 6.
void HouseAdNetwork::queue(AdEvent event) { queue_.push_back({std::move(event), currentTick()}); }

void HouseAdNetwork::queue(AdKind kind, AdEventType type, const std::string& instanceId) {
    AdEvent e;
    e.kind = kind;
    e.type = type;
    e.instanceId = instanceId;
    queue(std::move(e));
}

void HouseAdNetwork::queueFailure(AdKind kind, AdEventType type, const std::string& instanceId, AdErrorCode code) {
    AdEvent e;
    e.kind = kind;
    e.type = type;
    e.instanceId = instanceId;
    e.error = {code, describe(code)};
    queue(std::move(e));
}

int HouseAdNetwork::addListener(Listener listener) {
    // Ids count up and are not reused, so a stale id cannot remove a newer listener.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void HouseAdNetwork::removeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void HouseAdNetwork::deliverDue() {
    // Events that listeners queue during delivery carry the current tick, so they wait for the
    // next frame and this loop ends.
    while (!queue_.empty() && queue_.front().tick < tick_) {
        const AdEvent event = std::move(queue_.front().event);
        // Removed before the listeners run, because they may add to the queue; the event was moved
        // out first for the same reason.
        queue_.pop_front();
        // A listener may add or remove listeners; removed ones are not called any more.
        const auto snapshot = listeners_;
        for (const auto& [id, fn] : snapshot) {
            // Looks in the live list, not the copy, so a listener removed by an earlier one is
            // skipped for this very event.
            const bool stillThere =
                std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& l) { return l.first == id; });
            if (!stillThere || !fn) continue;
            // A listener that throws a standard exception is logged, and the remaining listeners
            // still receive the event.
            try {
                fn(event);
            } catch (const std::exception& e) {
                log::error(std::string("ad event listener (") + toString(event.kind) + " " + toString(event.type) +
                           "): " + e.what());
            }
        }
    }
}

// ---- frame ----

void HouseAdNetwork::frame(uint64_t frameNumber, double unscaledTime) {
    const double dt = lastUnscaledTime_ ? std::max(0.0, unscaledTime - *lastUnscaledTime_) : 0.0;
    lastUnscaledTime_ = unscaledTime;
    now_ += dt;
    if (!paused_ && dt > 0) {
        if (!audience_) loadAudience();
        // Saved every ten seconds of play: enough for the first minutes' rule, few writes.
        const double before = audience_->playSeconds;
        audience_->playSeconds += dt;
        if (std::floor(before / kPlaySaveSeconds) != std::floor(audience_->playSeconds / kPlaySaveSeconds)) {
            audience_->playSeconds = std::max(audience_->playSeconds, savedSeconds(kPlaySecondsKey, 0));
            PrefStore::SetFloat(kPlaySecondsKey, static_cast<float>(audience_->playSeconds));
        }
    }
    ++tick_;
    lastEngineFrame_ = frameNumber;
    deliverDue();
    advanceCountdown(dt);
    finishDueLoads();
}

void HouseAdNetwork::advanceCountdown(double dt) {
    if (!showing_ || paused_) return;
    showing_->remaining = std::max(0.0, showing_->remaining - dt);
    // rewardEarned lets the reward through once; the panel stays up at 0 until close() is called.
    if (showing_->kind == AdKind::RewardedVideo && showing_->remaining <= 0 && !showing_->rewardEarned) {
        showing_->rewardEarned = true;
        AdEvent e;
        e.kind = AdKind::RewardedVideo;
        e.type = AdEventType::Rewarded;
        e.instanceId = showing_->instanceId;
        e.reward = reward();
        queue(std::move(e));
    }
}

bool HouseAdNetwork::dueNow(const Unit& unit) const {
    // The tick test makes even a zero-second load wait for a later frame. The 1e-9 absorbs
    // rounding: ten steps of 0.1 add up to slightly less than 1, yet must finish a one-second
    // load.
    return unit.state == UnitState::Loading && unit.loadTick < tick_ && now_ >= unit.loadDoneAt - 1e-9;
}

void HouseAdNetwork::finishDueLoads() {
    auto outcome = [this](double fillRate) {
        // Always draw, so that an outage does not shift the fills that come after it.
        const bool lucky = random_.value() < fillRate;
        // An empty function counts as being online. With no connection the result is NoNetwork,
        // whatever was drawn.
        if (networkReachable_ && !networkReachable_()) return AdErrorCode::NoNetwork;
        return lucky ? AdErrorCode::None : AdErrorCode::NoFill;
    };

    if (dueNow(banner_)) {
        // The banner unit returns to Empty even after success, since bannerLoaded_ records that
        // there is one to show. A further loadBanner() can then fetch a replacement while the old
        // banner remains.
        banner_.state = UnitState::Empty;
        const AdErrorCode result = outcome(settings_.bannerFill);
        if (result == AdErrorCode::None) {
            bannerLoaded_ = true;
            queue(AdKind::Banner, AdEventType::LoadSucceeded, "");
        } else {
            queueFailure(AdKind::Banner, AdEventType::LoadFailed, "", result);  // an older banner stays
        }
    }
    // The map is walked in id order and the banner goes first, so loads finishing in the same
    // frame take their random draws in a repeatable order.
    for (auto& [id, unit] : interstitials_) {
        if (!dueNow(unit)) continue;
        const AdErrorCode result = outcome(settings_.interstitialFill);
        unit.state = result == AdErrorCode::None ? UnitState::Ready : UnitState::Empty;
        if (result == AdErrorCode::None)
            queue(AdKind::Interstitial, AdEventType::LoadSucceeded, id);
        else
            queueFailure(AdKind::Interstitial, AdEventType::LoadFailed, id, result);
    }
    for (auto& [id, unit] : rewarded_) {
        if (!dueNow(unit)) continue;
        const AdErrorCode result = outcome(settings_.rewardedFill);
        unit.state = result == AdErrorCode::None ? UnitState::Ready : UnitState::Empty;
        // Units with an id report the result of a load someone asked for. The ordinary rewarded
        // unit loads by itself, so it announces availability on success and on failure just plans
        // another try.
        if (!id.empty()) {
            if (result == AdErrorCode::None)
                queue(AdKind::RewardedVideo, AdEventType::LoadSucceeded, id);
            else
                queueFailure(AdKind::RewardedVideo, AdEventType::LoadFailed, id, result);
        } else if (result == AdErrorCode::None) {
            AdEvent e;
            e.kind = AdKind::RewardedVideo;
            e.type = AdEventType::AvailabilityChanged;
            e.available = true;
            queue(std::move(e));
        } else {
            rewardedRetryAt_ = now_ + settings_.retrySeconds;
        }
    }
    // With 1-second loads and a 10-second retry, a load begun at 0 that fails at 1 starts again at
    // 11 and gives its result at about 12. The time is cleared first so that one failure leads to
    // one retry.
    if (rewardedRetryAt_ && now_ >= *rewardedRetryAt_ - 1e-9) {
        rewardedRetryAt_.reset();
        startRewardedAutoLoad();
    }
}

void HouseAdNetwork::startLoad(Unit& unit) {
    unit.state = UnitState::Loading;
    // Uses currentTick() so that a load requested by an input handler ahead of frame() does not
    // finish in that same frame.
    unit.loadTick = currentTick();
    unit.loadDoneAt = now_ + settings_.loadSeconds;
}

void HouseAdNetwork::startRewardedAutoLoad() {
    // Creates the unit on first use. A unit that is loading or ready is left alone, so a repeated
    // call neither restarts a load nor discards an ad.
    Unit& unit = rewarded_[""];
    if (unit.state == UnitState::Empty) startLoad(unit);
}

AdReward HouseAdNetwork::reward() const { return {"HouseRewardedVideo", "Reward", 1}; }

// ---- set-up ----

void HouseAdNetwork::validateIntegration() {
    log::info(std::string("house ads: integration complete; ") +
              (initialised_ ? "initialised with key " + appKey_ : "not initialised yet"));
}

void HouseAdNetwork::init(const std::string& appKey) {
    if (initialised_) {
        log::warning("house ads: already initialised; a second initialisation is ignored");
        return;
    }
    // A refused key leaves initialised_ false, so a later call with a valid key can still succeed.
    if (!AdSettings::validAppKey(appKey)) {
        log::error("house ads: the application key \"" + appKey + "\" is not valid (1 to 64 letters or digits); ads stay off");
        return;
    }
    appKey_ = appKey;
    initialised_ = true;
    // The ordinary rewarded video has no load call of its own; this begins its cycle, which
    // retries and close() then keep going.
    startRewardedAutoLoad();
}

// ---- banner ----

void HouseAdNetwork::loadBanner(BannerSize, BannerPosition) {
    if (!initialised_) {
        queueFailure(AdKind::Banner, AdEventType::LoadFailed, "", AdErrorCode::NotInitialised);
        return;
    }
    // Requests made during a load are merged into it and share its single result event. The size
    // and position play no part in loading.
    if (banner_.state != UnitState::Loading) startLoad(banner_);
}

// Sets a flag and starts no load; a banner still has to come from loadBanner().
void HouseAdNetwork::displayBanner() { bannerWanted_ = true; }
void HouseAdNetwork::hideBanner() { bannerWanted_ = false; }

void HouseAdNetwork::destroyBanner() {
    // Drops a load in progress as well, and no event reports its end.
    banner_ = Unit{};
    bannerLoaded_ = false;
    bannerWanted_ = false;
}

void HouseAdNetwork::clickBanner() {
    if (bannerVisible()) queue(AdKind::Banner, AdEventType::Clicked, "");
}

// ---- full-screen units ----

bool HouseAdNetwork::knownInstance(const std::string& instanceId) const {
    const auto& ids = settings_.demandOnlyInstances;
    // The empty id is refused even if the settings list it, because it is the key of the ordinary
    // unit in the same maps.
    return !instanceId.empty() && std::find(ids.begin(), ids.end(), instanceId) != ids.end();
}

bool HouseAdNetwork::ready(const std::map<std::string, Unit>& units, const std::string& instanceId) {
    // Uses find rather than the index operator, so a query does not create a unit.
    const auto it = units.find(instanceId);
    return it != units.end() && it->second.state == UnitState::Ready;
}

void HouseAdNetwork::loadUnit(std::map<std::string, Unit>& units, AdKind kind, const std::string& instanceId) {
    if (!initialised_) {
        queueFailure(kind, AdEventType::LoadFailed, instanceId, AdErrorCode::NotInitialised);
        return;
    }
    Unit& unit = units[instanceId];
    // A second request during a load adds no event of its own; the one result answers both.
    if (unit.state == UnitState::Loading) return;
    if (unit.state == UnitState::Ready) {
        queue(kind, AdEventType::LoadSucceeded, instanceId);  // already there: say so again
        return;
    }
    startLoad(unit);
}

void HouseAdNetwork::showUnit(std::map<std::string, Unit>& units, AdKind kind, const std::string& instanceId) {
    // The first matching reason is reported. A refused show changes no unit, so a ready ad is
    // still ready after an AlreadyShowing failure.
    AdErrorCode failure = AdErrorCode::None;
    if (!initialised_)
        failure = AdErrorCode::NotInitialised;
    else if (showing_)
        failure = AdErrorCode::AlreadyShowing;
    else if (!ready(units, instanceId))
        failure = AdErrorCode::NotReady;
    if (failure != AdErrorCode::None) {
        queueFailure(kind, AdEventType::ShowFailed, instanceId, failure);
        return;
    }
    // The ad is used up when shown, not when closed, so a demand-only unit can load its next one
    // while the panel is up.
    units[instanceId].state = UnitState::Empty;
    FullScreenAd ad;
    ad.kind = kind;
    ad.instanceId = instanceId;
    ad.seconds = kind == AdKind::RewardedVideo ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    ad.remaining = ad.seconds;
    showing_ = ad;
    // Queued ahead of Opened, so listeners hear that the video is no longer available before they
    // hear that it opened.
    if (kind == AdKind::RewardedVideo && instanceId.empty()) {
        AdEvent e;
        e.kind = kind;
        e.type = AdEventType::AvailabilityChanged;
        e.available = false;
        queue(std::move(e));
    }
    queue(kind, AdEventType::Opened, instanceId);
}

// ---- the player's record and the interstitial policy ----

std::vector<PrefLimit> HouseAdNetwork::savedLimits() {
    using L = PrefLimit;
    return {L::real(std::string(kPlaySecondsKey.name()), 0, kMostPlaySeconds),
            L::integer(std::string(kCompletedDrivesKey.name()), 0, kMostCounted),
            L::integer(std::string(kFailuresInARowKey.name()), 0, kMostCounted),
            L::integer(std::string(kShownInFailureRunKey.name()), 0, kMostCounted),
            // -1: no interstitial shown yet
            L::real(std::string(kLastShownAtKey.name()), -1, kMostPlaySeconds).orElse(-1.0f)};
}

void HouseAdNetwork::loadAudience() {
    // The counts are saved as they change, so the store holds the last word on them (a restored
    // or edited save included); the play time runs ahead in memory between its saves.
    AdAudience a;
    a.playSeconds = std::max(savedSeconds(kPlaySecondsKey, 0), audience_ ? audience_->playSeconds : 0.0);
    a.completedDrives = savedCount(kCompletedDrivesKey);
    a.failuresInARow = savedCount(kFailuresInARowKey);
    a.shownInFailureRun = savedCount(kShownInFailureRunKey);
    if (const double at = savedSeconds(kLastShownAtKey, -1); at >= 0) a.lastShownAt = std::min(at, a.playSeconds);
    audience_ = a;
}

void HouseAdNetwork::saveAudience() const {
    const AdAudience& a = *audience_;
    PrefStore::SetFloat(kPlaySecondsKey, static_cast<float>(a.playSeconds));
    PrefStore::SetInt(kCompletedDrivesKey, a.completedDrives);
    PrefStore::SetInt(kFailuresInARowKey, a.failuresInARow);
    PrefStore::SetInt(kShownInFailureRunKey, a.shownInFailureRun);
    PrefStore::SetFloat(kLastShownAtKey, a.lastShownAt ? static_cast<float>(*a.lastShownAt) : -1.0f);
}

const AdAudience& HouseAdNetwork::audience() {
    if (!audience_) loadAudience();
    return *audience_;
}

void HouseAdNetwork::noteDriveEnded(bool completed) {
    loadAudience();
    AdAudience& a = *audience_;
    if (completed) {
        a.completedDrives = std::min(a.completedDrives + 1, kMostCounted);
        a.failuresInARow = 0;
        a.shownInFailureRun = 0;
    } else {
        if (a.failuresInARow == 0) a.shownInFailureRun = 0;
        a.failuresInARow = std::min(a.failuresInARow + 1, kMostCounted);
    }
    saveAudience();
}

void HouseAdNetwork::showInterstitialUnit(const std::string& instanceId) {
    loadAudience();
    const FillVerdict verdict = settings_.interstitialPolicy.decide(*audience_, gamePaused_);
    if (initialised_ && verdict != FillVerdict::Fill) {
        ++interstitialsDeclined_;
        log::info(std::string("house ads: interstitial ") + describe(verdict));
        queueFailure(AdKind::Interstitial, AdEventType::ShowFailed, instanceId, AdErrorCode::NoFill);
        return;
    }
    const bool wasShowing = showing_.has_value();
    showUnit(interstitials_, AdKind::Interstitial, instanceId);
    if (wasShowing || !showing_) return;  // not shown: the failure is on its way
    ++interstitialsShown_;
    AdAudience& a = *audience_;
    a.lastShownAt = a.playSeconds;
    if (a.failuresInARow > 0) a.shownInFailureRun = std::min(a.shownInFailureRun + 1, kMostCounted);
    saveAudience();
}

void HouseAdNetwork::loadInterstitial() { loadUnit(interstitials_, AdKind::Interstitial, ""); }
bool HouseAdNetwork::isInterstitialReady() const { return ready(interstitials_, ""); }
void HouseAdNetwork::showInterstitial() { showInterstitialUnit(""); }

bool HouseAdNetwork::isRewardedVideoAvailable() const { return ready(rewarded_, ""); }
void HouseAdNetwork::showRewardedVideo() { showUnit(rewarded_, AdKind::RewardedVideo, ""); }

void HouseAdNetwork::loadDemandOnlyInterstitial(const std::string& instanceId) {
    // This check comes before loadUnit() looks at initialisation, so an unknown id is reported as
    // UnknownInstance even when the network is not initialised.
    if (!knownInstance(instanceId))
        queueFailure(AdKind::Interstitial, AdEventType::LoadFailed, instanceId, AdErrorCode::UnknownInstance);
    else
        loadUnit(interstitials_, AdKind::Interstitial, instanceId);
}

bool HouseAdNetwork::isDemandOnlyInterstitialReady(const std::string& instanceId) const {
    // An id missing from the settings reads as not ready instead of as an error.
    return knownInstance(instanceId) && ready(interstitials_, instanceId);
}

void HouseAdNetwork::showDemandOnlyInterstitial(const std::string& instanceId) {
    if (!knownInstance(instanceId))
        queueFailure(AdKind::Interstitial, AdEventType::ShowFailed, instanceId, AdErrorCode::UnknownInstance);
    else
        showInterstitialUnit(instanceId);
}

void HouseAdNetwork::loadDemandOnlyRewardedVideo(const std::string& instanceId) {
    if (!knownInstance(instanceId))
        queueFailure(AdKind::RewardedVideo, AdEventType::LoadFailed, instanceId, AdErrorCode::UnknownInstance);
    else
        loadUnit(rewarded_, AdKind::RewardedVideo, instanceId);
}

bool HouseAdNetwork::isDemandOnlyRewardedVideoAvailable(const std::string& instanceId) const {
    return knownInstance(instanceId) && ready(rewarded_, instanceId);
}

void HouseAdNetwork::showDemandOnlyRewardedVideo(const std::string& instanceId) {
    // A wrong id is answered by a ShowFailed event in a later frame, the same way as other show
    // failures.
    if (!knownInstance(instanceId))
        queueFailure(AdKind::RewardedVideo, AdEventType::ShowFailed, instanceId, AdErrorCode::UnknownInstance);
    else
        showUnit(rewarded_, AdKind::RewardedVideo, instanceId);
}

// ---- the panel ----

bool HouseAdNetwork::canClose() const {
    if (!showing_) return false;
    // A rewarded video may be closed early, at the cost of its reward. An interstitial must run
    // out: with 2 of its 5 seconds left it cannot be closed.
    return showing_->kind == AdKind::RewardedVideo || showing_->remaining <= 0;
}

bool HouseAdNetwork::close() {
    if (!canClose()) return false;
    // Copied because the events below still need the kind and id after showing_ is cleared.
    const FullScreenAd ad = *showing_;
    showing_.reset();
    if (ad.kind == AdKind::RewardedVideo && ad.remaining <= 0 && !ad.rewardEarned) {
        // A zero-length countdown was over before any frame could notice.
        AdEvent e;
        e.kind = AdKind::RewardedVideo;
        e.type = AdEventType::Rewarded;
        e.instanceId = ad.instanceId;
        e.reward = reward();
        queue(std::move(e));
    }
    // Queued after a reward found above, so Rewarded reaches listeners before Closed.
    queue(ad.kind, AdEventType::Closed, ad.instanceId);
    // The ordinary unit refills itself once its panel is gone; demand-only units wait for a load
    // request.
    if (ad.kind == AdKind::RewardedVideo && ad.instanceId.empty()) startRewardedAutoLoad();
    return true;
}

void HouseAdNetwork::click() {
    if (!showing_) return;
    AdEvent e;
    e.kind = showing_->kind;
    e.type = AdEventType::Clicked;
    e.instanceId = showing_->instanceId;
    // The click event carries the reward's details, but rewardEarned, the countdown and the panel
    // stay as they are.
    if (showing_->kind == AdKind::RewardedVideo) e.reward = reward();
    queue(std::move(e));
}

}  // namespace tsim
