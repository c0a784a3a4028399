#pragma once
// Reads content/settings.json into AppInfo. A missing or broken file, a value of the wrong type or
// out of range, or an unknown key is reported (file:line:column and the setting's name) and
// replaced by its default; loading never fails. `train-sim validate` checks the file this way too.
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/device/AppInfo.h"

namespace tsim {

struct LoadedSettings {
    AppInfo info;
    ContentReport report;  // each problem with the file, line and column, and the setting

    // The report's problems, one line each.
    std::vector<std::string> problems() const;
};

class SettingsLoader {
public:
    static LoadedSettings load(const std::string& path);
    // `source` names the text in messages.
    static LoadedSettings parse(const std::string& text, const std::string& source);
};

}  // namespace tsim
