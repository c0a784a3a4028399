#pragma once
// The drive controller of a level scene. This file so far holds what the train movement needs:
// the other trains of the level, the lamp shown when one has cleared the line, and the
// turn-flag restore of a resumed drive.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class AITrainScript;
class Image;

class GamePlayManager : public Behaviour {
    TSIM_TYPE(GamePlayManager, Behaviour)
public:
    static void describe(TypeInfo& t);

    // The controller of the loaded level; set when it starts.
    static Ref<GamePlayManager> instance;

    std::vector<std::string> signalSprite;       // HUD lamp pictures: 0 red, 2 green
    std::vector<Ref<SceneObject>> totalAITrain;  // the other trains, in the order they are met
    Ref<SceneObject> boatObject;                 // carries an AITrainScript ("BoatStart")
    Ref<SceneObject> FlyingPlaneObj;             // carries an AITrainScript ("PlaneStart")
    Ref<Image> signalImg;                        // the HUD lamp
    Ref<SceneObject> signalImg_BG_OBJ;           // the lamp's background; may be empty
    int aiIndex = 0;  // not set by the scene: the other train the next track event is for

    void Start() override;

    // Restores the turn flags from the saved keys when a drive resumes a saved stop.
    void Last_TurnCHECK();
    // Track events for the current other train: 1 start it, 2 stop it and pass the role to the
    // next, 3 it has cleared the section ahead of the player. Other values do nothing.
    void aiTrainTravels(int isFlag);

    static constexpr int kRedLamp = 0, kGreenLamp = 2;

private:
    AITrainScript& currentAITrain();
    // The line ahead is clear: the green lamp for a few seconds.
    Routine waitFor_Delay_Signal_On();
};

}  // namespace tsim
