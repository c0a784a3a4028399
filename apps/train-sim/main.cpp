// train-sim: the game headless, for tests, tools and benchmarks.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"train-sim: the train-driving game without a window, at a fixed time step"};
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);
    if (argc == 1) std::puts(app.help().c_str());
    return 0;
}
