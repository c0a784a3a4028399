/*
 * Resolves a prefab name to its parsed document through a name check, a file check and a map
 * filled on first request. find stores null results too, so a name that failed once stays null for
 * this library's lifetime, even if its file appears later.
 */
#include "platform/content/PrefabLibrary.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentReport.h"

namespace tsim {

bool PrefabLibrary::isValidName(const std::string& name) {
    // The leading dot rule also refuses "..", while "a..b" passes; the length is counted in bytes.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    });
}

bool PrefabLibrary::exists(const std::string& name) const {
    // A file already read is there: a level asks for each of its thousand track pieces.
    if (auto it = documents_.find(name); it != documents_.end() && it->second) return true;
    // With an error code, a failed file query gives false instead of throwing.
    std::error_code ec;
    return isValidName(name) && std::filesystem::is_regular_file(pathOf(name), ec);
}

std::shared_ptr<const JsonDocument> PrefabLibrary::find(const std::string& name, ContentReport& report) {
    auto it = documents_.find(name);
    if (it != documents_.end()) return it->second;
    std::shared_ptr<const JsonDocument> doc = exists(name) ? JsonDocument::fromFile(pathOf(name), report) : nullptr;
    documents_[name] = doc;
    return doc;
}

std::vector<std::string> PrefabLibrary::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        const auto& p = entry.path();
        if (p.extension() == ".json" && entry.is_regular_file(ec)) out.push_back(p.stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tsim
