#pragma once
// Benchmarks time the work, not the printing of the warnings the work raises.
#include <string>

#include "platform/core/Log.h"

namespace tsim {

struct QuietLog {
    QuietLog() {
        log::setSink([](log::Level, const std::string&) {});
    }
    ~QuietLog() { log::setSink(nullptr); }
};

}  // namespace tsim
