/*
 * Passes each message through write, which hands it to the installed sink or else prints it to
 * stderr, while both errorOnce forms first check one shared set of strings already seen.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <unordered_set>

namespace tsim::log {
namespace {
Sink& sink() {
    static Sink s;
    return s;
}
std::unordered_set<std::string>& seen() {
    static std::unordered_set<std::string> s;
    return s;
}
void write(Level level, const std::string& message) {
    if (sink()) {
        sink()(level, message);
        return;
    }
    static const char* const prefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", prefix[static_cast<int>(level)], message.c_str());
}
}  // namespace

void info(const std::string& message) { write(Level::Info, message); }
void warning(const std::string& message) { write(Level::Warning, message); }
void error(const std::string& message) { write(Level::Error, message); }
void errorOnce(const std::string& message) {
    if (seen().insert(message).second) write(Level::Error, message);
}
void errorOnce(const std::string& key, const std::string& message) {
    // The leading control byte keeps keys apart from whole messages in the shared set, so the key
    // "x" does not silence the message "x".
    if (seen().insert("\x1f" + key).second) write(Level::Error, message);
}
void setSink(Sink s) {
    sink() = std::move(s);
    // A new sink starts with an empty history, so errors logged once before can reach it again.
    seen().clear();
}

}  // namespace tsim::log
