#pragma once
// The prefab files of one content folder (prefabs/<Name>.json), each read at most once per
// library: a scene with 68 rows of one prefab parses that file once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/JsonDocument.h"

namespace tsim {

class ContentReport;

class PrefabLibrary {
public:
    explicit PrefabLibrary(std::string directory) : directory_(std::move(directory)) {}

    const std::string& directory() const { return directory_; }
    std::string pathOf(const std::string& name) const { return directory_ + "/" + name + ".json"; }
    bool exists(const std::string& name) const;

    // Null when the file is missing (see exists) or broken (reported here, once).
    std::shared_ptr<const JsonDocument> find(const std::string& name, ContentReport& report);

    // The names of every prefab file in the folder, sorted.
    std::vector<std::string> names() const;

    // Prefab names are plain file names: no folders, so content cannot reach outside prefabs/.
    static bool isValidName(const std::string& name);

private:
    std::string directory_;
    std::map<std::string, std::shared_ptr<const JsonDocument>> documents_;
};

}  // namespace tsim
