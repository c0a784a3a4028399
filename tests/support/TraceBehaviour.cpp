/*
 * Appends hook names to the shared sink when one is set, and registers Ping so it can be found by
 * name.
 */
#include "support/TraceBehaviour.h"

#include "platform/core/SceneObject.h"

namespace tsim::test {

TSIM_REGISTER(TraceBehaviour);

std::vector<std::string>* TraceBehaviour::sink = nullptr;

void TraceBehaviour::describe(TypeInfo& t) { t.method("Ping", &TraceBehaviour::Ping); }

void TraceBehaviour::note(const std::string& what) const {
    if (sink) sink->push_back(name() + "." + what);
}

}  // namespace tsim::test
