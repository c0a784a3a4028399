#include "levels/ControlSection.h"

#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// Starts from an explicit array so that an empty list is written as [] and not as null.
json ids(const std::vector<std::string>& list) {
    json out = json::array();
    for (const std::string& id : list) out.push_back(id);
    return out;
}

// The horn leads the mix: it ducks the music and is given room over the train's own sounds.
json sound(const std::string& id, const std::string& name, const std::string& parent, const char* clip, bool isHorn = false) {
    json o = SceneDocument::object(id, name, parent);
    SceneDocument::component(o, "AudioSource", {{"clip", clip}, {"ducksMusic", isHorn}, {"volume", isHorn ? 0.7 : 1.0}});
    return o;
}

}  // namespace

void ControlSection::build(LevelContext& level) {
    const Route& route = level.route;
    auto hud = [&](const char* names) { return level.hudPath(names); };
    json nothing = nullptr;

    // The blast copied at a crash: a burst of particles and a flash, kept far below the ground.
    const std::string blast = level.doc.uniqueId("blastTemplate");
    json blastObject = SceneDocument::object(blast, "Blast");
    SceneDocument::place(blastObject, Vec3(0, -500, 0));
    SceneDocument::component(blastObject, "ParticleEffect",
                             {{"playOnAwake", true}, {"looping", false}, {"duration", 0.4}, {"burstCount", 160},
                              {"emissionRate", 0}, {"lifetime", 1.2}, {"startSpeed", 14}, {"startSize", 0.6},
                              {"startColor", "#FF8A20FF"}, {"gravity", 6}, {"shapeSize", SceneDocument::vec(Vec3(3, 2, 6))}});
    SceneDocument::component(blastObject, "Glow", {{"color", "#FFB040F0"}, {"size", 8}});

    level.doc.uniqueId(level.allScripts);
    json all = SceneDocument::object(level.allScripts, "AllScripts");
    SceneDocument::component(all, "GeneralFunctions",
                             // 0 the drive's own screen, 1 the rating popup, then the result, pause and exit popups.
                             {{"popupBG", json::array({level.hud, hud("RatePopup"), hud("FailurePopup"), hud("CompletionPopup"),
                                                       hud("PausePopup"), hud("ExitPopup")})},
                              {"_ratedialog", hud("RatePopup")},
                              {"soundButton", hud("PausePopup/SoundBtn/Icon")},
                              {"musicButton", hud("PausePopup/MusicBtn/Icon")},
                              {"changeSoundButtons", json::array({"Sound", "Sound_Off", "Music", "Music_Off"})},
                              {"buttonClip", "click"},
                              {"variousTrainCamera", ids(level.drivingCameraList)},
                              {"lightOnOff", json::array({"LightOffButton", "LightOnButton"})},
                              {"hornSound", "hornSound"},
                              {"breakSound", "brakeSound"},
                              {"trainBlastSound", "blastSound"},
                              {"fogLight", level.fogLight},
                              {"lightImg", hud("LightBtn")}});
    SceneDocument::component(all, "GamePlayManager",
                             {{"cameraObject", ids(level.stationCameras)},
                              {"signalSprite", json::array({"LampRed", "LampAmber", "LampGreen"})},
                              {"totalAITrain", ids(level.otherTrains)},
                              {"All_Camera_Obj", level.drivingCameras},
                              {"speedUpSlider", hud("SpeedSlider")},
                              {"speedLabel", hud("SpeedPanel/SpeedLbl")},
                              {"timerLbl", hud("TopBar/TimerLbl")},
                              {"trainObject", level.locomotive},
                              {"waitingObject", hud("WaitingPanel")},
                              {"messageDisplayObject", hud("MessageBanner")},
                              {"blastObject", blast},
                              {"cylenderObject", level.blastPoint},
                              {"boatObject", level.boat.empty() ? nothing : json(level.boat)},
                              {"FlyingPlaneObj", level.plane.empty() ? nothing : json(level.plane)},
                              {"leftHandObject", hud("LeftHand")},
                              {"rightHandObject", hud("RightHand")},
                              {"signalImg", hud("SignalLamp")},
                              {"signalImg_BG_OBJ", hud("SignalLampBG")},
                              {"StartTutorial_Obj", hud("StartTutorialPanel")}});
    level.doc.add(Layer::Controllers, std::move(all));
    // The sound manager and the retry dialogs; the copy of the first scene of the run serves, so
    // this one only matters when a level is the first scene.
    json soundManager = {{"prefab", "Sound"}, {"id", level.doc.uniqueId("sound")}};
    level.doc.add(Layer::Controllers, std::move(soundManager));
    level.doc.uniqueId("hornSound");
    level.doc.uniqueId("brakeSound");
    level.doc.uniqueId("blastSound");
    level.doc.add(Layer::Controllers, sound("hornSound", "HornSound", level.allScripts, "horn", true));
    level.doc.add(Layer::Controllers, sound("brakeSound", "BrakeSound", level.allScripts, "brake"));
    level.doc.add(Layer::Controllers, sound("blastSound", "BlastSound", level.allScripts, "blast"));

    json coachCheck = SceneDocument::object(level.doc.uniqueId("coachCheck"), "CoachCheck");
    SceneDocument::component(coachCheck, "Train_Coach_CHECK", {{"Coach_Obj", ids(level.coaches)}, {"Coach_POS_Obj", ids(level.coachPlaces)}});
    level.doc.add(Layer::Controllers, std::move(coachCheck));

    // Before the km counter, so that it measures from the restored place.
    json restore = SceneDocument::object(level.doc.uniqueId("lastSave"), "LastSave");
    SceneDocument::component(restore, "LastSave_Station",
                             {{"Station_POINT", ids(level.restPoints)}, {"Train_OBJ", level.locomotive}, {"MAPPATH_Index", level.restWaypoints}});
    level.doc.add(Layer::Controllers, std::move(restore));

    json legs = json::array();
    for (const RouteStation& st : route.stations) legs.push_back(st.km);
    json counter = SceneDocument::object(level.doc.uniqueId("stationCounter"), "StationCounter");
    SceneDocument::component(counter, "Station_Distance_Count",
                             {{"Station", ids(level.stationPoints)}, {"Train", level.locomotive},
                              {"Distance_TXT", hud("TopBar/DistanceLbl")}, {"STATION_KM", std::move(legs)}});
    level.doc.add(Layer::Controllers, std::move(counter));
    level.doc.add(Layer::Controllers, std::move(blastObject));
}

}  // namespace tsim
