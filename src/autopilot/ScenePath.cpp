#include "autopilot/ScenePath.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

SceneObject* objectAtPath(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* o : Engine::current().objects()) {
        if (o->name() != first || !o->activeInHierarchy()) continue;
        SceneObject* at = o;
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
        if (at) return at;
    }
    return nullptr;
}

}  // namespace tsim
