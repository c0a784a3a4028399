#include "levels/HudSection.h"

#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

const std::vector<std::string>& HudSection::hintNames() {
    static const std::vector<std::string> names = {"Break_Tutorial",      "DragScreen_Tutorial", "FirstRight",
                                                   "LeftTurnAhead",       "AITrainStart",        "Horn_Bonus_Tutorial",
                                                   "Rain_Bonus_Tutorial", "Signal_Notify"};
    return names;
}

void HudSection::build(LevelContext& level) {
    const std::string& all = level.allScripts;
    auto menu = [&](const std::string& name) { return SceneDocument::call(all, "GeneralFunctions", "buttonClicked", name); };
    auto close = [&](const std::string& panel) { return SceneDocument::call(level.hudPath(panel), "HudPanel", "Close"); };

    json o = json::object();
    o["SpeedSlider/Slider.onValueChanged"] = json::array({SceneDocument::call(all, "GamePlayManager", "trainSpeedslider")});
    const std::pair<const char*, const char*> menuButtons[] = {
        {"LBtn", "LBtn"},
        {"RBtn", "RBtn"},
        {"CameraBtn", "cameraBtn"},
        {"PauseBtn", "pauseBtn"},
        {"LightBtn", "lightBtn"},
        {"PausePopup/ResumeBtn", "resumeBtn"},
        {"PausePopup/HomeBtn", "homeBtn"},
        {"PausePopup/ExitBtn", "exitBtn"},
        {"FailurePopup/RetryBtn", "retryBtn"},
        {"FailurePopup/HomeBtn", "homeBtn"},
        {"CompletionPopup/NextBtn", "nextBtn"},
        {"CompletionPopup/HomeBtn", "homeBtn"},
        {"CompletionPopup/UpgradeBtn", "upgradeBtn"},
    };
    for (const auto& [path, name] : menuButtons) o[std::string(path) + "/Button.onClick"] = json::array({menu(name)});
    // The brake acts while it is held.
    o["BrakeBtn/HoldButton.onPress"] = json::array({menu("BreakClicked")});
    o["BrakeBtn/HoldButton.onRelease"] = json::array({menu("BreakRelease")});
    o["PausePopup/SoundBtn/Button.onClick"] = json::array({SceneDocument::call(all, "GeneralFunctions", "soundOnOff")});
    o["PausePopup/MusicBtn/Button.onClick"] = json::array({SceneDocument::call(all, "GeneralFunctions", "musicOnOff")});
    // The horn sounds through the menu and pays its bonus through its own handler.
    o["HornBtn/Button.onClick"] = json::array(
        {menu("hornBtn"), SceneDocument::call(level.hudPath("HornBtn"), "AccuracyPlus_HornBT", "HornPress_Acuuracy")});
    o["ExitPopup/YesBtn/Button.onClick"] = json::array({SceneDocument::call(all, "GeneralFunctions", "gameExit", true)});
    o["ExitPopup/NoBtn/Button.onClick"] = json::array({SceneDocument::call(all, "GeneralFunctions", "gameExit", false)});
    o["StartTutorialPanel/ContinueBtn/Button.onClick"] = json::array(
        {SceneDocument::call(all, "GamePlayManager", "TutorialEnd_To_Start_LEVEL"), close("StartTutorialPanel")});
    for (const auto& [name, trigger] : level.hintTriggers)
        o["Hint_" + name + "/ContinueBtn/Button.onClick"] =
            json::array({SceneDocument::call(trigger, "FirstTime_Tutorial", "Game_Start_Continue"), close("Hint_" + name)});

    level.doc.uniqueId(level.hud);
    json hud = {{"prefab", "Hud"}, {"id", level.hud}, {"overrides", std::move(o)}};
    level.doc.add(Layer::Hud, std::move(hud));

    // The next-stop panel's measures: the zones and signals ahead, from the locomotive.
    auto ids = [](const std::vector<std::string>& list) { return json(list); };
    json guide = SceneDocument::object(level.doc.uniqueId("stopGuide"), "StopGuide");
    SceneDocument::component(guide, "StopGuide",
                             {{"Zones", ids(level.stopZones)},
                              {"Names", ids(level.stationNames)},
                              {"Signals", ids(level.signalChecks)},
                              {"Marks", ids(level.stopMarks)},
                              {"Train", level.locomotive},
                              {"Panel", level.hudPath("NextStopPanel")},
                              {"Title", level.hudPath("NextStopPanel/NextStopTitle")},
                              {"Metres", level.hudPath("NextStopPanel/NextStopMetres")},
                              {"Action", level.hudPath("NextStopPanel/NextStopAction")},
                              {"BoardingFill", level.hudPath("WaitingPanel/BoardingBar/BoardingFill")},
                              {"WaitingLbl", level.hudPath("WaitingPanel/Label")}});
    level.doc.add(Layer::Controllers, std::move(guide));
}

}  // namespace tsim
