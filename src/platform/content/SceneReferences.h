#pragma once
// The one check of a component's references, by what its type declares (TypeInfo::needed,
// soundName): a needed reference left unset, a name that names nothing. The loader runs it on
// every scene as it loads and reports each problem at its place in the file, so `train-sim
// validate` lists them all; a behaviour meets the same faults at run time through require() and
// reportSceneError, worded the same.
#include <functional>
#include <string>
#include <vector>

namespace tsim {

class Component;

// What names resolve against; an empty function takes every name.
struct ReferenceNames {
    std::function<bool(const std::string&)> sound;
    std::function<bool(const std::string&)> material;

    // The libraries of the running game. Materials are left to the renderer, which reports a
    // name it cannot draw: a scene may load before the levels' materials do.
    static ReferenceNames ofTheGame();
};

struct ReferenceProblem {
    std::string field;  // "Type.field", "Type.field[2]"
    std::string message;
    bool unset = false;  // a needed reference without a target (else a name naming nothing)
};

std::vector<ReferenceProblem> referenceProblems(Component& component, const ReferenceNames& names);

}  // namespace tsim
