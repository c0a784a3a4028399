/*
 * Turns the scene into distances along the locomotive's waypoint arrays. read() finds the
 * locomotive and its turn plan; the plan and the current flags then select a branch on each query.
 * A branch's shape is measured when first asked for and its trackside objects are projected onto
 * it at the first things() call, both then cached, so objects activated later do not appear. The
 * locomotive's own position is worked out afresh each time.
 */
#include "autopilot/TrackView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autopilot/SceneFields.h"
#include "movement/RouteFollower.h"
#include "movement/TurnRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace tsim {

namespace {
// How far beside the line a trigger's centre may lie and still be on it.
constexpr float kOnTheLine = 4;
// Compared with the whole object name and then parsed as the speed, so an entry must be a number
// std::stoi can read.
constexpr const char* kBoardNames[] = {"180", "150", "120", "100", "80", "50", "20"};
}  // namespace

std::optional<TrackView> TrackView::read(Engine& engine) {
    for (SceneObject* o : engine.objects()) {
        if (!o->activeInHierarchy()) continue;
        // The locomotive: the follower that the coach followers are not.
        for (const auto& c : o->components()) {
            auto* follower = dynamic_cast<RouteFollower*>(c.get());
            if (!follower || follower->kind() != FollowerKind::Locomotive) continue;
            TrackView view;
            view.engine_ = &engine;
            view.loco_ = follower;
            // The turn order collects the flags each state adds to the one before it: trueFlags
            // 0b001 followed by 0b011 gives 0b010. Without a plan it stays empty and
            // currentBranch() has no answer.
            view.plan_ = findTurnPlan(follower->totalTurns, FollowerKind::Locomotive);
            if (view.plan_)
                for (size_t k = 0; k + 1 < view.plan_->states.size(); ++k)
                    view.turnOrder_.push_back(view.plan_->states[k + 1].trueFlags &
                                              static_cast<TurnFlagSet>(~view.plan_->states[k].trueFlags));
            return view;
        }
    }
    return std::nullopt;
}

std::optional<Branch> TrackView::currentBranch() const {
    if (!plan_) return std::nullopt;
    return plan_->select(TurnRules::currentFlags());
}

// References handed out stay valid while other branches are added, because std::map does not move
// its elements.
TrackView::ArrayShape& TrackView::shape(Branch branch) {
    auto [it, added] = shapes_.try_emplace(branch);
    ArrayShape& s = it->second;
    if (added) {
        float along = 0;
        for (const Ref<Transform>& w : loco_->waypoints(branch)) {
            // An empty waypoint repeats the previous point (the origin if it is the first) instead
            // of being skipped, so indices still match the follower's currentPoint and the
            // distance does not grow.
            const Vec3 p = w ? w->position() : (s.points.empty() ? Vec3(0) : s.points.back());
            if (!s.points.empty()) along += math::distance(s.points.back(), p);
            s.points.push_back(p);
            s.along.push_back(along);
        }
    }
    return s;
}

// Finds the nearest spot on the line, ignoring height. With a segment from (0, 0) to (10, 0) in x
// and z and p at (4, 3), t is 0.4 and the distance across is 3; if the segment starts at 100 m and
// is 10 m long, the result is 104.
std::optional<float> TrackView::project(const ArrayShape& shape, const Vec3& p, float maxAcross) const {
    float best = std::numeric_limits<float>::max();
    float at = 0;
    for (size_t i = 0; i + 1 < shape.points.size(); ++i) {
        const Vec3 a = shape.points[i], b = shape.points[i + 1];
        const Vec3 ab(b.x - a.x, 0, b.z - a.z);
        const float len2 = ab.x * ab.x + ab.z * ab.z;
        // Repeated points make a segment of no length, which would divide by zero below.
        if (len2 <= 0) continue;
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / len2, 0.0f, 1.0f);
        const float dx = a.x + ab.x * t - p.x, dz = a.z + ab.z * t - p.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < best) {
            best = d;
            at = shape.along[i] + t * (shape.along[i + 1] - shape.along[i]);
        }
    }
    // With fewer than two distinct points, best is still the float maximum, so this also covers an
    // array with no usable segment.
    if (best > maxAcross) return std::nullopt;
    return at;
}

void TrackView::readThings(ArrayShape& shape) {
    // Marked even if nothing is found, so an empty branch is not scanned again on every call.
    shape.thingsRead = true;
    for (SceneObject* o : engine_->objects()) {
        if (!o->activeInHierarchy()) continue;
        const std::string& name = o->name();
        LineThing thing{};
        bool wanted = false;
        if (name == "TrainEndPoint") {
            thing.kind = LineThing::Kind::StopZone;
            if (auto* box = o->GetComponent<BoxCollider>()) thing.length = box->size.z * o->transform().lossyScale().z;
            wanted = true;
        } else if (Component* check = scenefields::component(*o, "Signal_Missing")) {
            thing.kind = LineThing::Kind::Signal;
            thing.greenLamp = scenefields::objectRef(*check, "Green_Light");
            wanted = true;
        } else if (Component* minimum = scenefields::component(*o, "Min_SpeedLimit")) {
            thing.kind = LineThing::Kind::MinimumSpeed;
            thing.value = scenefields::intField(*minimum, "Min_Speed_Limit").value_or(0);
            wanted = true;
        } else if (std::find(std::begin(kBoardNames), std::end(kBoardNames), name) != std::end(kBoardNames) &&
                   scenefields::component(*o, "TrainDetectingScript")) {
            thing.kind = LineThing::Kind::SpeedBoard;
            thing.value = std::stoi(name);
            wanted = true;
        }
        if (!wanted) continue;
        const auto at = project(shape, o->transform().position(), kOnTheLine);
        if (!at) continue;
        thing.at = *at;
        thing.object = o;
        shape.things.push_back(thing);
    }
    // Sorting must come before the numbering below, since the engine's object order says nothing
    // about the order along the line.
    std::sort(shape.things.begin(), shape.things.end(), [](const LineThing& a, const LineThing& b) { return a.at < b.at; });
    int zones = 0;
    for (LineThing& t : shape.things)
        if (t.kind == LineThing::Kind::StopZone) t.index = zones++;
}

const std::vector<LineThing>& TrackView::things(Branch branch) {
    ArrayShape& s = shape(branch);
    if (!s.thingsRead) readThings(s);
    return s.things;
}

const std::vector<LineThing>& TrackView::thingsAhead() {
    const auto branch = currentBranch();
    return branch ? things(*branch) : none_;
}

float TrackView::position() {
    const auto branch = currentBranch();
    if (!branch) return 0;
    const ArrayShape& s = shape(*branch);
    if (s.points.empty()) return 0;
    const int i = std::clamp(loco_->currentPoint, 0, static_cast<int>(s.points.size()) - 1);
    const Vec3 p = loco_->transform().position();
    const float toWaypoint = std::sqrt((s.points[i].x - p.x) * (s.points[i].x - p.x) + (s.points[i].z - p.z) * (s.points[i].z - p.z));
    // Counts back from the waypoint being approached: one at 120 m that is 15 m away puts the
    // locomotive at 105 m.
    return s.along[static_cast<size_t>(i)] - toWaypoint;
}

}  // namespace tsim
