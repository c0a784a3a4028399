#pragma once
// Reads content/settings.json into AppInfo. A missing or broken file, a value of the wrong type or
// out of range, or an unknown key is reported by name and replaced by its default; loading never fails.
#include <string>
#include <vector>

#include "platform/device/AppInfo.h"

namespace tsim {

struct LoadedSettings {
    AppInfo info;
    std::vector<std::string> problems;  // one line each, naming the file and the key
};

class SettingsLoader {
public:
    static LoadedSettings load(const std::string& path);
    // `source` names the text in messages.
    static LoadedSettings parse(const std::string& text, const std::string& source);
};

}  // namespace tsim
