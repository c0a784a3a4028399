#pragma once
#include <functional>
#include <string>

namespace tsim::log {

enum class Level { Info, Warning, Error };

void info(const std::string& message);
void warning(const std::string& message);
void error(const std::string& message);

// Logs only the first time this exact message is seen: scene errors repeat every frame.
void errorOnce(const std::string& message);
// Logs `message` only the first time `key` is seen: for faults whose text varies between
// repeats (an index that grows every frame) but whose place does not.
void errorOnce(const std::string& key, const std::string& message);

// Tests and tools capture messages instead of printing them; pass nullptr to restore stderr.
using Sink = std::function<void(Level, const std::string&)>;
void setSink(Sink sink);

}  // namespace tsim::log
