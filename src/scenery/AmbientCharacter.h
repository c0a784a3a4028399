#pragma once
// What the six kinds of people in the scenes share: each plays the pose clip of the first of its
// flags that is set, or walks 2 units a second along its own forward axis, turning round every
// 9 seconds (its z scale flips so that it faces the way it walks). The kinds differ only in
// their flags and clip names.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class AmbientCharacter : public Behaviour {
    TSIM_TYPE(AmbientCharacter, Behaviour)
public:
    static void describe(TypeInfo&) {}
    ~AmbientCharacter() override = 0;

    static constexpr float kWalkSpeed = 2;     // units per second
    static constexpr double kLegSeconds = 9;  // one way

    Vec3 characterPos;      // where it started (not used further)
    bool isForward = true;  // the walking direction
    float Get_Scale = 1;    // its z scale at start

    void Start() override;
    void Update() override;
    void OnEnable() override;

    // The clip it plays now ("" before it started).
    const std::string& playing() const { return playing_; }
    bool walking() const { return walking_; }

protected:
    // A flag and its clip, in the order they are tested; a null clip marks the walk flag.
    struct Choice {
        const bool* flag;
        const char* clip;
    };
    virtual std::vector<Choice> choices() = 0;
    virtual const char* walkClip() const = 0;
    virtual const char* defaultClip() const = 0;

    // The common fields, listed by each kind after its flags.
    static void describeCommon(TypeInfo& t);
    // Plays the chosen clip, and starts the walk when the walk flag comes first.
    void choose();

private:
    void play(const char* clip);
    void startWalking();
    Routine walkLeg();

    std::string playing_;
    bool walking_ = false;
};

}  // namespace tsim
