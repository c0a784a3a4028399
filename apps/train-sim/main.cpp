// train-sim: the game headless, for tests, tools and benchmarks.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/GameStartup.h"
#include "app/PrefsTool.h"
#include "platform/content/ContentValidator.h"

using namespace tsim;

int main(int argc, char** argv) {
    CLI::App app{"train-sim: the train-driving game without a window, at a fixed time step"};
    app.require_subcommand(0, 1);
    StartupOptions options;
    app.add_option("--content", options.contentDir, "the content folder")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "where the saved data lives (default: the platform's data folder)");

    auto* validate = app.add_subcommand("validate", "load every scene and prefab file and list each problem");
    validate->add_option("--content", options.contentDir, "the content folder (holding scenes/ and prefabs/)");

    std::string prefsAction, prefsKey, prefsType, prefsValue;
    auto* prefs = app.add_subcommand("prefs", "read or change the saved data: dump, get KEY, set KEY int|float|string VALUE");
    prefs->add_option("action", prefsAction)->required()->check(CLI::IsMember({"dump", "get", "set"}));
    prefs->add_option("key", prefsKey);
    prefs->add_option("type", prefsType);
    prefs->add_option("value", prefsValue);

    CLI11_PARSE(app, argc, argv);

    // Checking content needs no saved data and runs no behaviour.
    if (*validate) return ContentValidator(options.contentDir).run(std::cout, std::cerr);

    Engine engine;
    GameStartup startup(engine, options);
    if (*prefs) return runPrefsTool(prefsAction, prefsKey, prefsType, prefsValue);

    std::puts(app.help().c_str());
    return 0;
}
