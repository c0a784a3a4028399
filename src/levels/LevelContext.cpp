/*
 * Makes the JSON entries for triggers and prefab instances and files them in the scene document. A
 * trigger takes two steps: trigger or triggerAt returns an entry that has only its collider, then
 * addTrigger files it once the caller has added behaviours.
 */
#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;

json LevelContext::trigger(const std::string& name, float s, const TriggerSize& size) {
    return triggerAt(name, geometry.main().pointAt(s), geometry.main().headingAt(s), size);
}

json LevelContext::triggerAt(const std::string& name, const Vec3& position, float heading, const TriggerSize& size) {
    json o = SceneDocument::object(doc.uniqueId("trig_" + name), name);
    SceneDocument::place(o, position, heading);
    // The centre is raised by half the height so the box stands on the line: the default height of
    // 8 gives a centre at 4 and a span from 0 to 8.
    SceneDocument::component(o, "BoxCollider",
                             {{"isTrigger", true},
                              {"center", SceneDocument::vec(Vec3(0, size.height / 2, 0))},
                              {"size", SceneDocument::vec(Vec3(size.width, size.height, size.depth))}});
    return o;
}

std::string LevelContext::addTrigger(json trigger) {
    // The id is copied out first, because the entry is moved into the document on the next line.
    std::string id = trigger["id"];
    doc.add(SceneDocument::Layer::Track, std::move(trigger));
    return id;
}

std::string LevelContext::hubTrigger(const std::string& name, float s, const TriggerSize& size) {
    json t = trigger(name, s, size);
    SceneDocument::component(t, "TrainDetectingScript");
    return addTrigger(std::move(t));
}

std::string LevelContext::prefab(SceneDocument::Layer layer, const std::string& prefabName, const std::string& idBase,
                                 const Vec3& position, float heading, const std::string& parent, json overrides) {
    // The id may differ from idBase, so callers must refer to the instance by the returned id.
    json o = {{"prefab", prefabName}, {"id", doc.uniqueId(idBase)}};
    if (!parent.empty()) o["parent"] = parent;
    SceneDocument::place(o, position, heading);
    if (!overrides.is_null()) o["overrides"] = std::move(overrides);
    std::string id = o["id"];
    doc.add(layer, std::move(o));
    return id;
}

Vec3 LevelContext::beside(float s, float across, float up) const {
    return geometry.main().pointAt(s) + geometry.main().rightAt(s) * across + Vec3(0, up, 0);
}

}  // namespace tsim
