// The libFuzzer entry of one target (TSIM_FUZZ_TARGET names it; fuzz/CMakeLists.txt builds one
// program per target). A broken promise is printed and stops the run like a crash. With
// TSIM_FUZZ_SEEDS=1 in the environment the program prints its seed paths and exits: scripts/fuzz
// passes them on as corpus folders.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "targets/FuzzTargets.h"

namespace {
const tsim::fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tsim::log::setSink([](tsim::log::Level, const std::string&) {});
    g_target = tsim::fuzz::findTarget(TSIM_FUZZ_TARGET);
    if (!g_target) {
        std::fprintf(stderr, "no fuzz target named %s\n", TSIM_FUZZ_TARGET);
        std::exit(2);
    }
    if (std::getenv("TSIM_FUZZ_SEEDS")) {
        for (const std::string& seed : g_target->seeds) std::printf("%s\n", seed.c_str());
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken = g_target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz target %s: %s\n", g_target->name, broken.c_str());
        __builtin_trap();
    }
    return 0;
}
