// train-sim: the game headless, for tests, tools and benchmarks.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/content/ContentValidator.h"

int main(int argc, char** argv) {
    CLI::App app{"train-sim: the train-driving game without a window, at a fixed time step"};
    app.require_subcommand(0, 1);

    std::string contentDir = "content";
    CLI::App* validate = app.add_subcommand("validate", "Load every scene and prefab file and list each problem");
    validate->add_option("--content", contentDir, "The content folder (holding scenes/ and prefabs/)");

    CLI11_PARSE(app, argc, argv);
    if (*validate) return tsim::ContentValidator(contentDir).run(std::cout, std::cerr);
    if (argc == 1) std::puts(app.help().c_str());
    return 0;
}
