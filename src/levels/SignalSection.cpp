#include "levels/SignalSection.h"

#include <cmath>

#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// Lays one vehicle's waypoints and returns their ids in travel order. Each is shifted back by
// `behind`, so index i means the same progress for the train and its coaches. On a 100 m line the
// train gets 20, 40 .. 100, and a coach 17 m behind gets 3, 23 .. 83. A line shorter than the
// spacing gives an empty array.
json pathOf(LevelContext& level, const std::string& who, const TrackLine& line, float behind) {
    json holder = SceneDocument::object(level.doc.uniqueId("waypoints_" + who), "Waypoints_" + who);
    // Copied out before the holder is moved into the document; the waypoints need it as their
    // parent.
    const std::string holderId = holder["id"];
    level.doc.add(Layer::Waypoints, std::move(holder));
    json ids = json::array();
    // The small tolerance keeps the last waypoint when the length is a multiple of the spacing but
    // rounding leaves it slightly short.
    for (float s = SignalSection::kOtherSpacing; s <= line.length() + 0.01f; s += SignalSection::kOtherSpacing) {
        json w = SceneDocument::object(level.doc.uniqueId("wp_" + who), "WP", holderId);
        SceneDocument::place(w, line.pointAt(s - behind));
        ids.push_back(w["id"]);
        level.doc.add(Layer::Waypoints, std::move(w));
    }
    return ids;
}

// What the player's locomotive crashes into.
json crashBody(const std::string& id, const std::string& name, const std::string& parent) {
    json body = SceneDocument::object(id, name, parent);
    SceneDocument::place(body, Vec3(0));
    SceneDocument::component(body, "BoxCollider",
                             {{"isTrigger", true}, {"center", SceneDocument::vec(Vec3(0, 2, 0))},
                              {"size", SceneDocument::vec(Vec3(3, 4, 15))}});
    SceneDocument::component(body, "TrainDetectingScript");
    return body;
}

// A blinking amber lamp on a short post by the line where the signal's warning comes, so the
// driver sees where to start slowing.
void warningLamp(LevelContext& level, float at, const std::string& n) {
    json post = SceneDocument::object(level.doc.uniqueId("signalWarning" + n), "SignalWarning" + n);
    SceneDocument::place(post, level.beside(at, -3.2f), level.geometry.main().headingAt(at));
    const std::string postId = post["id"];
    json pole = SceneDocument::object(level.doc.uniqueId("signalWarningPole" + n), "Pole", postId);
    SceneDocument::place(pole, Vec3(0, 1.4f, 0));
    SceneDocument::component(pole, "MeshRenderer", {{"mesh", "cylinder"}, {"size", SceneDocument::vec(Vec3(0.18f, 2.8f, 0.18f))},
                                                     {"materials", json::array({"level_dark"})}});
    json lamp = SceneDocument::object(level.doc.uniqueId("signalWarningLamp" + n), "WarningLamp", postId);
    SceneDocument::place(lamp, Vec3(0, 3.0f, -0.1f));
    SceneDocument::inactive(lamp);  // the blinking starts dark
    SceneDocument::component(lamp, "MeshRenderer", {{"mesh", "sphere"}, {"size", SceneDocument::vec(Vec3(0.4f))},
                                                     {"materials", json::array({"signal_amber"})}});
    SceneDocument::component(lamp, "Glow", {{"color", "#FFB21AE6"}, {"size", 0.8}});
    SceneDocument::component(post, "SignalControlScript", {{"signalObject", lamp["id"]}});
    level.doc.add(Layer::Track, std::move(post));
    level.doc.add(Layer::Track, std::move(pole));
    level.doc.add(Layer::Track, std::move(lamp));
}

}  // namespace

void SignalSection::build(LevelContext& level) {
    const TrackLine& line = level.geometry.main();
    int number = 0;
    for (const RouteSignal& sig : level.route.signals) {
        const std::string n = std::to_string(++number);

        json ahead = level.trigger("SignalAhead", sig.at - sig.warn);
        SceneDocument::component(ahead, "Turn_Signal_Ahead", {{"Signal", true}, {"Turn_Left", false}, {"Turn_Right", false}});
        level.addTrigger(std::move(ahead));
        warningLamp(level, sig.at - sig.warn, n);
        if (sig.notify) {
            json t = level.trigger("SignalNotice", sig.at - sig.warn + 20);
            SceneDocument::component(t, "Signal_Notification", {{"Notify_Obj", level.hudPath("SignalNotice")}});
            level.addTrigger(std::move(t));
        }
        level.hubTrigger("AITrainStart", sig.at - sig.trainStart);
        level.hubTrigger("AITrainStop", sig.at + sig.release);

        // The post, on the left of the line, with its blinking head and its two lamps.
        const float heading = line.headingAt(sig.at);
        json post = SceneDocument::object(level.doc.uniqueId("signalPost" + n), "SignalPost" + n);
        SceneDocument::place(post, level.beside(sig.at, -3.2f), heading);
        const std::string postId = post["id"];
        level.doc.add(Layer::Track, std::move(post));
        level.prefab(Layer::Track, "SignalMast", "signalMast" + n, Vec3(0), 0, postId);
        json head = SceneDocument::object(level.doc.uniqueId("signalHead" + n), "SignalHead", postId);
        SceneDocument::place(head, Vec3(0, 6.4f, 0));
        SceneDocument::component(head, "MeshRenderer", {{"mesh", "box"}, {"size", SceneDocument::vec(Vec3(0.9f, 0.5f, 0.3f))},
                                                         {"materials", json::array({"signal_dark"})}});
        const std::string headId = head["id"];
        level.doc.add(Layer::Track, std::move(head));
        auto lamp = [&](const char* base, const char* name, float y, const char* material, const char* glow, bool lit) {
            json o = SceneDocument::object(level.doc.uniqueId(std::string(base) + n), name, postId);
            SceneDocument::place(o, Vec3(0, y, -0.2f));
            if (!lit) SceneDocument::inactive(o);
            SceneDocument::component(o, "MeshRenderer", {{"mesh", "sphere"}, {"size", SceneDocument::vec(Vec3(0.45f))},
                                                          {"materials", json::array({material})}});
            SceneDocument::component(o, "Glow", {{"color", glow}, {"size", 0.9}});
            // The red lamp's glow flashes while it stands at danger.
            if (lit) SceneDocument::component(o, "RedLight");
            std::string id = o["id"];
            level.doc.add(Layer::Track, std::move(o));
            return id;
        };
        const std::string red = lamp("redLamp", "RedLamp", 5.6f, "signal_red", "#FF2A1AE6", true);
        const std::string green = lamp("greenLamp", "GreenLamp", 4.9f, "signal_green", "#2AFF5AE6", false);

        json check = level.trigger("SignalCheck", sig.at);
        SceneDocument::component(check, "Signal_Missing", {{"Green_Light", green}});
        level.signalChecks.push_back(level.addTrigger(std::move(check)));

        // The other train's line crosses ours past the signal.
        const OtherTrain& t = sig.train;
        const float crossAt = sig.at + t.crossing;
        const float otherHeading = line.headingAt(crossAt) + t.angle;
        const Vec3 crossing = line.pointAt(crossAt);
        const Vec3 dir = TrackLine::direction(otherHeading * math::kPi / 180.0f);
        const TrackLine otherLine(crossing - dir * t.approach, otherHeading, {{t.approach + t.run, 0}});

        const std::string who = "other" + n;
        json coaches = json::array();
        for (int c = 0; c < t.coaches; ++c) {
            const float behind = 17 + static_cast<float>(c) * kOtherCoachPitch;
            const std::string cid = level.doc.uniqueId(who + "Coach" + std::to_string(c + 1));
            json coach = SceneDocument::object(cid, "AICoach");
            SceneDocument::place(coach, otherLine.pointAt(-behind), otherHeading);
            SceneDocument::component(coach, "AI_Coach", {{"path", pathOf(level, who + "c" + std::to_string(c + 1), otherLine, behind)}});
            // No crash body on the coaches: a train can only reach them by running the red signal,
            // which ends the drive first.
            level.doc.add(Layer::Train, std::move(coach));
            level.prefab(Layer::Train, "OtherCoach", cid + "Look", Vec3(0), 0, cid);
            coaches.push_back(cid);
        }
        const std::string id = level.doc.uniqueId(who);
        json train = SceneDocument::object(id, "OtherTrain");
        SceneDocument::place(train, otherLine.pointAt(0), otherHeading);
        SceneDocument::component(train, "AITrainScript",
                                 {{"path", pathOf(level, who, otherLine, 0)},
                                  {"redLight", red},
                                  {"greenLight", green},
                                  {"Coach", std::move(coaches)},
                                  {"Signal_Obj", headId},
                                  {"Sig_NEW_Matirial", json::array({"signal_dark", "signal_red", "signal_green"})}});
        level.doc.add(Layer::Train, std::move(train));
        // The collider the "SignalOn" trigger knows it by, and the body a locomotive crashes into:
        // a moving body of their own, apart from the train's looks, so that a physics step walks
        // only these two.
        const std::string marker = level.doc.uniqueId(id + "Marker");
        json named = SceneDocument::object(marker, "AITrain", id);
        SceneDocument::place(named, Vec3(0));
        SceneDocument::component(named, "BoxCollider",
                                 {{"isTrigger", true}, {"center", SceneDocument::vec(Vec3(0, 2, 0))},
                                  {"size", SceneDocument::vec(Vec3(3, 4, 16))}});
        SceneDocument::component(named, "Rigidbody", {{"isKinematic", true}});
        level.doc.add(Layer::Train, std::move(named));
        level.doc.add(Layer::Train, crashBody(level.doc.uniqueId(id + "Body"), "Engin 2", marker));
        level.prefab(Layer::Train, "OtherLocomotive", id + "Look", Vec3(0), 0, id);
        level.otherTrains.push_back(id);

        // Clear once the whole other train is past the crossing.
        const float clear = t.approach + t.clearance + static_cast<float>(t.coaches) * kOtherCoachPitch;
        json on = level.triggerAt("SignalOn", otherLine.pointAt(clear), otherHeading);
        SceneDocument::component(on, "TrainDetectingScript");
        level.addTrigger(std::move(on));

        level.prefab(Layer::Scenery, "CrossingDiamond", "diamond" + n, crossing, line.headingAt(crossAt));
        // Rails of the other line.
        for (float s = 0; s < otherLine.length(); s += 10)
            level.prefab(Layer::Scenery, "TrackPiece", who + "Rail", otherLine.pointAt(s + 5), otherHeading);
    }
}

}  // namespace tsim
