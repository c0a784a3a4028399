#pragma once
// One function per kind of file the game reads: it reads the bytes the way the game does and
// says what promise was broken ("" when none was). A crash, a hang or a sanitizer report is a
// finding too. The libFuzzer programs (fuzz/LibFuzzerMain.cpp) and the seeded mutation pass of
// the test suite (tests/fuzz/) call the same functions.
#include <string>
#include <string_view>
#include <vector>

namespace tsim::fuzz {

std::string contentFile(std::string_view bytes);   // a scene file, built with the game's types and prefabs
std::string routeFile(std::string_view bytes);     // a route file, read, checked and built into a level
std::string scenarioFile(std::string_view bytes);  // a scenario file, parsed
std::string settingsFile(std::string_view bytes);  // content/settings.json
std::string storeFile(std::string_view bytes);     // the saved-data file (or rows of one), opened and checked

struct Target {
    const char* name;
    std::string (*run)(std::string_view);
    std::vector<std::string> seeds;  // files and folders (relative to the source folder) to start from
};

const std::vector<Target>& targets();
const Target* findTarget(std::string_view name);

}  // namespace tsim::fuzz
