#pragma once
// What every program of the game does before its first frame: read the settings, open the
// saved data, and connect both to the engine. One place, so the window, the headless runner
// and the tools start the game the same way.
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/device/DeviceFrameHooks.h"

namespace tsim {

struct StartupOptions {
    std::string contentDir = "content";
    std::string dataDir;        // where the saved data lives; empty = the platform's default
    bool memoryStore = false;   // keep saved data in memory only (throw-away runs)
    std::string clock;          // the local date and time to start at ("2024-01-01 09:30"); empty = the device's
};

class GameStartup {
public:
    // Reads the settings, opens the store and attaches both to the engine. Problems with the
    // settings or the store are logged; the game still starts (on defaults, or in memory).
    GameStartup(Engine& engine, const StartupOptions& options);

    // The notice the player must see when saved data could not be read (empty otherwise).
    const std::string& notice() const { return notice_; }

private:
    std::unique_ptr<DeviceFrameHooks> deviceHooks_;
    std::string notice_;
};

}  // namespace tsim
