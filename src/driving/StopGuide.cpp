#include "driving/StopGuide.h"

#include <algorithm>
#include <cmath>

#include "driving/GamePlayManager.h"
#include "driving/Signal_Missing.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/StopCue.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(StopGuide);

bool StopGuide::hidden_ = false;
std::string StopGuide::lastStation_;

namespace {

constexpr double kDepartCueSeconds = 4;
// A zone counts as left behind this far past its end, once the train is surely out of its trigger.
constexpr float kPastZone = 10;

Color toneColor(rules::CueTone tone) {
    switch (tone) {
    case rules::CueTone::Near: return {0.62f, 0.42f, 0.05f, 0.85f};
    case rules::CueTone::Inside: return {0.12f, 0.48f, 0.20f, 0.9f};
    case rules::CueTone::Stop: return {0.70f, 0.15f, 0.12f, 0.92f};
    case rules::CueTone::Go: return {0.18f, 0.62f, 0.31f, 0.92f};
    case rules::CueTone::Far: break;
    }
    return {0.06f, 0.08f, 0.12f, 0.72f};
}

void setText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void StopGuide::describe(TypeInfo& t) {
    t.field("Zones", &StopGuide::Zones);
    t.field("Names", &StopGuide::Names);
    t.field("Signals", &StopGuide::Signals);
    t.field("Marks", &StopGuide::Marks);
    t.field("Train", &StopGuide::Train);
    t.field("Panel", &StopGuide::Panel);
    t.field("Title", &StopGuide::Title);
    t.field("Metres", &StopGuide::Metres);
    t.field("Action", &StopGuide::Action);
    t.field("BoardingFill", &StopGuide::BoardingFill);
    t.field("WaitingLbl", &StopGuide::WaitingLbl);
}

void StopGuide::Start() {
    lastStation_ = Names.empty() ? "" : Names.front();
    if (!hidden_) return;
    if (Panel) Panel->SetActive(false);
    for (const Ref<SceneObject>& m : Marks)
        if (m) m->SetActive(false);
    if (BoardingFill) BoardingFill->gameObject().SetActive(false);
}

float StopGuide::alongTrigger(const SceneObject& trigger, float& length) const {
    const BoxCollider* box = trigger.GetComponent<BoxCollider>();
    length = box ? box->size.z : 0;
    const float centre = box ? box->center.z : 0;
    const Vec3 local = trigger.transform().inverseTransformPoint(Train->position());
    const float fromStart = local.z - (centre - length / 2);
    if (fromStart >= 0) return fromStart;
    // Before it: the straight way to its start, which the curve ahead only lengthens.
    const Vec3 start = trigger.transform().transformPoint(Vec3(0, 0, centre - length / 2));
    const Vec3 d = Train->position() - start;
    return -std::sqrt(d.x * d.x + d.z * d.z);
}

void StopGuide::Update() {
    if (hidden_ || !Train || Zones.empty()) return;
    const GamePlayManager* drive = GamePlayManager::instance.get();
    const DriveState state = drive ? drive->state() : DriveState::Driving;
    const bool boarding = state == DriveState::Boarding || state == DriveState::StationStop;
    const double now = Time::time();
    if (boarding && !wasBoarding_) boardingSince_ = now;
    float length = 0;
    if (!boarding && wasBoarding_ && state != DriveState::Failed && state != DriveState::Crashing) {
        departUntil_ = now + kDepartCueSeconds;
        // The stop made here is done: the next station is the target from now on.
        if (Zones[next_] && next_ + 1 < Zones.size()) {
            const float at = alongTrigger(*Zones[next_], length);
            if (at >= 0 && at <= length) ++next_;
        }
    }
    wasBoarding_ = boarding;

    // Past a zone (not standing in it): the next one is the target.
    while (next_ + 1 < Zones.size() && Zones[next_] && !boarding && alongTrigger(*Zones[next_], length) > length + kPastZone) ++next_;
    if (next_ < Names.size() && !GameManager::isGameOver) lastStation_ = Names[next_];
    const SceneObject* zone = Zones[next_].get();
    if (!zone) return;
    const float along = alongTrigger(*zone, length);

    rules::StopSight sight;
    sight.place = next_ < Names.size() ? Names[next_] : "";
    sight.inside = along >= 0 && along <= length;
    sight.metres = std::max(-along, 0.0f);
    sight.speed = GameManager::speed;
    sight.lastStation = next_ + 1 == Zones.size();
    sight.boarding = boarding;
    sight.boarded = boarding ? static_cast<float>(std::clamp((now - boardingSince_) / GamePlayManager::kBoardingSeconds, 0.0, 1.0)) : 0;
    sight.departNow = !boarding && now < departUntil_;
    // A red signal before the zone is the place to stop at first.
    if (!boarding && !sight.inside) {
        for (const Ref<SceneObject>& s : Signals) {
            if (!s) continue;
            const Signal_Missing* check = s->GetComponent<Signal_Missing>();
            if (check && check->Green_Light && check->Green_Light->activeInHierarchy()) continue;
            float depth = 0;
            const float toSignal = -alongTrigger(*s, depth);
            if (toSignal <= 0 || toSignal >= sight.metres) continue;
            sight.redSignal = true;
            sight.metres = toSignal;
            sight.departNow = false;
            break;
        }
    }

    const rules::StopCue cue = rules::stopCue(sight);
    setText(Title, cue.title);
    setText(Metres, cue.metres);
    setText(Action, cue.action);
    if (Panel)
        if (Image* back = Panel->GetComponent<Image>()) back->color = toneColor(cue.tone);
    if (BoardingFill) BoardingFill->setFillAmount(sight.boarded);
    if (boarding) setText(WaitingLbl, sight.lastStation && state == DriveState::StationStop ? "Arrived at " + sight.place
                                                                                            : "Passengers are boarding");
}

}  // namespace tsim
