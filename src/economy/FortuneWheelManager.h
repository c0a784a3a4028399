#pragma once
// The fortune wheel: a turn costs one saved spin, draws one of eight equal sectors, turns the
// wheel five full turns and the sector's angle in six seconds with a smooth start and stop,
// shows the prize and pays it two seconds after the wheel stops.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Animation;
class Button;
class ParticleEffect;
class SceneObject;
class Text;

class FortuneWheelManager : public Behaviour {
    TSIM_TYPE(FortuneWheelManager, Behaviour)
public:
    static void describe(TypeInfo& t);
    // Pays the prize of a spin cut off by a quit (at start); false when nothing is owed.
    static bool payOwedPrize();

    bool _isStarted = false;
    std::vector<float> _sectorsAngles;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    Ref<Button> TurnButton;          // its object also carries the button's image
    Ref<SceneObject> Circle;         // turned about z
    Ref<Text> CoinsDeltaText;        // the prize on the wheel
    Ref<Text> CurrentCoinsText;      // set once at start
    int TurnCost = 300;              // not charged: a turn costs a spin
    int CurrentCoinsAmount = 0;
    int PreviousCoinsAmount = 0;
    Ref<Animation> Get_REWARD_Anim;  // the prize pop-up; its object carries a text too
    Ref<ParticleEffect> Coin_Particle;

    void Start() override;
    void OnDisable() override;

private:
    bool drewThisVisit_ = false;  // a prize drawn on this screen may still be owed

public:
    void Update() override;
    void TurnWheel();

private:
    void awardByAngle();
    Routine prizeRoutine(int prize);
    Routine payRoutine();
};

}  // namespace tsim
