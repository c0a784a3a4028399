#include "levels/JunctionSection.h"

#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// A locomotive and a coach at rest on the siding, facing the junction. Its body is named as the
// hub knows a train's body ("Train_body"): the player's locomotive running into it is a crash.
void standingTrain(LevelContext& level, const TrackLine& siding, size_t k) {
    // Distances here run along the siding. With the front at 105, the locomotive's centre is at
    // 113 and the coach's at 131; adding 180 degrees turns both back towards the junction.
    const float front = JunctionSection::kSidingTrainAt;
    const float heading = siding.headingAt(front) + 180;
    const std::string name = JunctionSection::sidingTrainName(k);
    const std::string id = level.doc.uniqueId("sidingTrain" + std::to_string(k + 1));
    json train = SceneDocument::object(id, name);
    SceneDocument::place(train, siding.pointAt(front + 8), heading);
    level.doc.add(Layer::Train, std::move(train));
    level.prefab(Layer::Train, "OtherLocomotive", id + "Look", Vec3(0), 0, id);

    // A child of the locomotive, so it sits at the parent's origin. The box is 16 m long, reaching
    // 8 m each way, which puts its near face at the front mark; centred 2 m up and 4 m high, it
    // stands on the rail.
    json body = SceneDocument::object(level.doc.uniqueId(id + "Body"), "Train_body", id);
    SceneDocument::place(body, Vec3(0));
    SceneDocument::component(body, "BoxCollider",
                             {{"isTrigger", true}, {"center", SceneDocument::vec(Vec3(0, 2, 0))},
                              {"size", SceneDocument::vec(Vec3(3, 4, 16))}});
    SceneDocument::component(body, "TrainDetectingScript");
    level.doc.add(Layer::Train, std::move(body));

    // The coach is an object of its own, not a child of the locomotive, so it takes its place from
    // the siding line.
    const std::string coach = level.doc.uniqueId(id + "Coach");
    json c = SceneDocument::object(coach, "SidingCoach");
    SceneDocument::place(c, siding.pointAt(front + 8 + 18), heading);
    level.doc.add(Layer::Train, std::move(c));
    level.prefab(Layer::Train, "OtherCoach", coach + "Look", Vec3(0), 0, coach);
}

}  // namespace

void JunctionSection::build(LevelContext& level) {
    const Route& route = level.route;
    const RouteGeometry& g = level.geometry;
    const size_t count = std::min(route.junctions.size(), g.turns().size());
    for (size_t k = 0; k < count; ++k) {
        const RouteJunction& j = route.junctions[k];
        const JunctionTurn& turn = g.turns()[k];
        const bool right = turn.side == 'R';

        if (j.announce > 0) {
            json t = level.trigger("TurnAhead", j.at - j.announce);
            SceneDocument::component(t, "Turn_Signal_Ahead", {{"Signal", false}, {"Turn_Left", !right}, {"Turn_Right", right}});
            level.addTrigger(std::move(t));
        }
        level.hubTrigger(turn.window, j.at - j.window);
        if (j.hands) {
            level.hubTrigger(turn.handOn, j.at - j.window + 5);
            level.hubTrigger(turn.handOff, j.at + 20);
        }
        if (j.automatic) {
            json t = level.trigger("AutoTurn", j.at - j.window + 25);
            SceneDocument::component(t, "AUTO_Turn", {{"Left_TURN", !right}, {"Right_TURN", right}});
            level.addTrigger(std::move(t));
        }
        {
            // At the points themselves, where the main line and the siding are still one.
            json t = level.trigger("Turnout", j.at);
            SceneDocument::component(t, "TurnoutSound");
            level.addTrigger(std::move(t));
        }
        if (j.lockButtons) {
            json t = level.trigger(turn.window, j.at + kLockAfter);
            SceneDocument::component(t, "STOP_TURN");
            level.addTrigger(std::move(t));
        }

        // The siding: the window closes (the turn can no longer be taken from here), then the
        // drive ends well before the buffer stop.
        const Siding& siding = g.sidings()[k];
        auto onSiding = [&](const std::string& name, float u) {
            json t = level.triggerAt(name, siding.line.pointAt(u), siding.line.headingAt(u));
            SceneDocument::component(t, "TrainDetectingScript");
            return level.addTrigger(std::move(t));
        };
        onSiding(turn.window, kSidingWindowClose);
        onSiding("GameOver", kSidingGameOver);
        if (j.sidingTrain) standingTrain(level, siding.line, k);
        level.prefab(Layer::Scenery, "BufferStop", "bufferStop" + std::to_string(k + 1),
                     siding.line.pointAt(siding.line.length() - 4), siding.line.headingAt(siding.line.length()));
    }
}

}  // namespace tsim
