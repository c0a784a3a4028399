#include "autopilot/ScenePath.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

namespace {

// The rest of the path below `at`, through active children; null where it leads nowhere.
SceneObject* below(SceneObject* at, const std::string& path, size_t slash) {
    for (size_t from = slash; at && from != std::string::npos;) {
        const size_t next = path.find('/', from + 1);
        const std::string child = path.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1);
        SceneObject* found = nullptr;
        for (SceneObject* c : at->children())
            if (c->name() == child && c->activeSelf()) {
                found = c;
                break;
            }
        at = found;
        from = next;
    }
    return at;
}

}  // namespace

SceneObject* objectAtPath(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // The engine's index of names answers at once whether anything of the first name is
    // active, which is most questions asked; only a path that the first such object does not
    // continue needs the others of its name.
    SceneObject* firstActive = Engine::current().find(first);
    if (!firstActive) return nullptr;
    if (SceneObject* at = below(firstActive, path, slash)) return at;
    for (SceneObject* o : Engine::current().objects()) {
        if (o == firstActive || o->name() != first || !o->activeInHierarchy()) continue;
        if (SceneObject* at = below(o, path, slash)) return at;
    }
    return nullptr;
}

}  // namespace tsim
