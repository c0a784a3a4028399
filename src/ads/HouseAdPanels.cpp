#include "ads/HouseAdPanels.h"

#include <algorithm>
#include <cmath>

#include "ads/ADS_Manager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/text/NumberFormat.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IfSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/RouteTable.h"
#include "rules/TrainFigures.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(HouseAdPanels);

namespace {

using ifset::setText;

constexpr int kLevels = rules::kLevelCount;
constexpr int kTrains = 4;

}  // namespace

void HouseAdPanels::describe(TypeInfo& t) {
    t.field("banner", &HouseAdPanels::banner);
    t.field("bannerDim", &HouseAdPanels::bannerDim);
    t.field("strip", &HouseAdPanels::strip);
    t.field("bannerText", &HouseAdPanels::bannerText);
    t.field("bannerPicture", &HouseAdPanels::bannerPicture);
    t.field("fullScreen", &HouseAdPanels::fullScreen);
    t.field("kindText", &HouseAdPanels::kindText);
    t.field("titleText", &HouseAdPanels::titleText);
    t.field("bodyText", &HouseAdPanels::bodyText);
    t.field("picture", &HouseAdPanels::picture);
    t.field("countdownText", &HouseAdPanels::countdownText);
    t.field("closeButton", &HouseAdPanels::closeButton);
    t.field("showBannerAtStart", &HouseAdPanels::showBannerAtStart);
    t.method("CloseAd", &HouseAdPanels::CloseAd);
    t.method("ClickAd", &HouseAdPanels::ClickAd);
}

HouseAdPanels::Promotion HouseAdPanels::promotion(int index) {
    const int n = ((index % (kLevels + kTrains)) + kLevels + kTrains) % (kLevels + kTrains);
    if (n < kLevels) {
        const rules::RouteDetails* r = rules::routeDetails(n);
        if (r)
            return {std::string(r->from) + " to " + r->to,
                    "Level " + NumberFormat::integer(n + 1) + ": " + NumberFormat::counted(r->stops, "stop") +
                        (r->signals > 0 ? " and " + NumberFormat::counted(r->signals, "signal") : std::string()) +
                        ". Can you keep to time?",
                    "map"};
    }
    const int train = n - kLevels + 1;
    return {"Drive the " + std::string(rules::trainName(train)),
            "Train " + NumberFormat::integer(train) + " waits in the shop: more speed, better brakes.",
            "Train_" + NumberFormat::integer(train)};
}

std::vector<int> HouseAdPanels::promotionsFor(int nextLevel, const std::array<bool, kTrains>& trainsOwned) {
    std::vector<int> out{std::clamp(nextLevel, 0, kLevels - 1)};
    for (int train = 1; train <= kTrains; ++train)
        if (!trainsOwned[train - 1]) {
            out.push_back(kLevels + train - 1);
            break;
        }
    return out;
}

std::vector<int> HouseAdPanels::promotionsNow() {
    std::array<bool, kTrains> owned{};
    for (int train = 1; train <= kTrains; ++train) owned[train - 1] = PrefStore::GetInt(keys::trainBuy(train)) == 1;
    // The level the map has selected to be played, never one still locked.
    const int open = std::clamp(PrefStore::GetInt(keys::UnlockedLevel), 0, kLevels - 1);
    return promotionsFor(std::clamp(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 0, open), owned);
}

void HouseAdPanels::Start() {
    reserveBannerStrip();
    if (showBannerAtStart && ADS_Manager::instance) ADS_Manager::instance->Show_Banner_ADS();
}

bool HouseAdPanels::inDrive() { return SceneLoader::activeSceneName().rfind("level", 0) == 0; }

float HouseAdPanels::bannerStripPixels() const {
    const Canvas* canvas = Canvas::of(gameObject());
    if (!banner || !canvas) return 0.0f;
    const RectTransform* rt = banner->GetComponent<RectTransform>();
    return rt ? rt->canvasRect().height() * canvas->scaleFactor() : 0.0f;
}

void HouseAdPanels::reserveBannerStrip() {
    EventSystem* events = EventSystem::find(gameObject().engine());
    if (!events) return;  // no screen: nothing is laid out for a player
    const bool reserved = Device::houseAds() && !inDrive();
    events->setReservedBottom(reserved ? bannerStripPixels() : 0.0f);
    if (strip && strip->activeSelf() != reserved) strip->SetActive(reserved);
}

void HouseAdPanels::dimBannerUnderModal() {
    const bool dimmed = ui::modalShown(gameObject().engine(), Canvas::of(gameObject()));
    if (bannerDim && bannerDim->activeSelf() != dimmed) bannerDim->SetActive(dimmed);
    if (banner)
        if (Button* b = banner->GetComponent<Button>()) b->interactable = !dimmed;
}

void HouseAdPanels::LateUpdate() {
    reserveBannerStrip();
    HouseAdNetwork* ads = Device::houseAds();
    const bool bannerShown = ads && ads->bannerVisible() && !inDrive();
    if (banner && banner->activeSelf() != bannerShown) banner->SetActive(bannerShown);
    if (bannerShown) {
        dimBannerUnderModal();
        const std::vector<int> next = promotionsNow();
        const Promotion p = promotion(next[static_cast<size_t>(Time::unscaledTime() / kBannerChangeSeconds) % next.size()]);
        setText(bannerText, p.title + "  -  " + p.body);
        if (bannerPicture) bannerPicture->sprite = p.sprite;
    }

    const HouseAdNetwork::FullScreenAd* ad = ads ? ads->fullScreenAd() : nullptr;
    if (ad && !wasShowing_) ++shownAds_;
    wasShowing_ = ad != nullptr;
    if (fullScreen && fullScreen->activeSelf() != (ad != nullptr)) fullScreen->SetActive(ad != nullptr);
    if (!ad) return;

    const std::vector<int> next = promotionsNow();
    const Promotion p = promotion(next[static_cast<size_t>(shownAds_) % next.size()]);  // turn about
    const bool rewarded = ad->kind == AdKind::RewardedVideo;
    setText(kindText, rewarded ? "REWARDED VIDEO" : "AD");
    setText(titleText, p.title);
    setText(bodyText, p.body);
    if (picture) picture->sprite = p.sprite;
    const int left = static_cast<int>(std::ceil(ad->remaining));
    if (rewarded)
        setText(countdownText, left > 0 ? "Reward in " + NumberFormat::integer(left) + " s" : "Reward earned!");
    else
        setText(countdownText, left > 0 ? "Close in " + NumberFormat::integer(left) + " s" : "");
    if (closeButton) closeButton->interactable = ads->canClose();
}

void HouseAdPanels::CloseAd() {
    if (HouseAdNetwork* ads = Device::houseAds()) ads->close();
}

void HouseAdPanels::ClickAd() {
    if (HouseAdNetwork* ads = Device::houseAds()) ads->click();
}

}  // namespace tsim
