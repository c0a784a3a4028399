#pragma once
// The loading screen between the menus and a level. It picks the next scene from the hand-over
// keys, loads it in the background with activation held back, counts a percentage up by one
// per step whatever the real progress, and lets the new scene in when the count reaches 99.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

struct AsyncLoad;
class Image;
class RawImage;
class Text;

class Loading_Script : public Behaviour {
    TSIM_TYPE(Loading_Script, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<Image> Fill_Bar;               // progress bar: fill = counter / 100
    Ref<Text> Count_TXT;               // "<counter> %"
    Ref<RawImage> Signal_Raw;          // the signal animation
    std::vector<std::string> Signal_Img;  // its four frames
    Ref<Text> Tips_TXT;                // a driving tip

    void Start() override;
    void Update() override;

    // The scene the hand-over keys and the level number lead to (reads and clears as it decides).
    static std::string chooseNextScene();
    static const std::vector<std::string>& tips();
    // What every level finds when it starts: the train at rest and no drive over.
    static void resetDriveBeforeLevel();

    static constexpr float kReleaseAt = 99;
    static constexpr double kTipReadSeconds = 0.6;  // the whole tip stays this long before the next scene
    static constexpr double kFramesPerSecond = 60;  // the display's rate the count is timed for

private:
    void startSignalAnimation();
    Routine signalAnimation_delay();
    void startCounter();
    Routine LoadNewScene();
    Routine releaseAfterTip();

    std::shared_ptr<AsyncLoad> async;
    float counter = 0;
    int sig_index = 0;
};

}  // namespace tsim
