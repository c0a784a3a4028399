#pragma once
// Everything the game can be told at start, and the one place each flag is declared: a new
// flag is a field here and a line in GameOptions.cpp's declare(). The desktop reads them from
// its command line; the browser page turns its address's parameters into the same flags.
#include <optional>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "autopilot/AutopilotMode.h"

namespace tsim {

struct GameOptions {
    StartupOptions startup;
    int level = -1;
    std::string screenshot;
    int frames = 30;
    bool bench = false;
    int benchFrames = 600;
    std::string floor;            // benchmark the floor ("clear" or "quad") instead of the game
    int width = 1280, height = 720;
    bool mute = false;
    std::string recordAudio;  // a wave file for the run's mix, mixed in software instead of played
    double fastForward = 0;       // simulated seconds run without drawing first
    int view = 0;                 // driving views to step on with the view button at the start
    std::vector<std::string> prefabs;  // screens to look at on their own, on an empty scene
    std::vector<std::string> presses;  // buttons pressed once the fast-forward is over
    std::string autopilot;        // empty: the player drives
    bool autopilotAsked = false;  // --autopilot was given (with or without a mode)
    std::string hands = "keys";   // how the bot works the controls
    std::string scenario;         // a scenario file played in the window
    bool freshPlayer = true;      // a level started directly is a first drive ever, unless --returning or a scenario's header says not
    bool campaign = false;        // the bot plays the whole game through the menus in the window
    float renderScale = 0;        // share of the window the 3D scene is drawn at (0.5..1); 0: the saved setting
    std::string expect;           // "completed" or "failed": play the level until its result popup opens

    // The render scale to draw at: the flag's, full size for a screenshot, else the saved
    // setting (0: automatic), which the settings screen may change while the game runs.
    float renderScaleChoice() const;
    // The bot's mode, when the bot drives (the benchmark always is a drive by the bot).
    std::optional<AutopilotMode> pilotMode() const;
    // Screenshots and benchmarks are throw-away runs: the same fixed steps every time, no
    // sound, and the player's saved data left alone unless a folder is named.
    bool scripted() const { return !screenshot.empty() || bench || !floor.empty() || !expect.empty(); }
    // Runs that set their own stage: a fresh install unless a data folder is named, fixed numbers.
    bool staged() const { return scripted() || !scenario.empty() || campaign; }
};

// Reads the flags over the defaults already in `options`. Returns an exit status when the program should stop now (help was asked,
// or a flag is wrong, with the message already printed), nothing when the game should start.
std::optional<int> parseGameOptions(int argc, const char* const* argv, GameOptions& options);

}  // namespace tsim
