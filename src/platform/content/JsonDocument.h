#pragma once
// A content file, parsed: its path (as given, for messages), the JSON tree and the positions
// of its values. Reading never throws: a file that cannot be read or parsed is a report entry.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/JsonPositions.h"

namespace tsim {

class ContentReport;

// The member `key` of a JSON object, or null when it has none.
inline const nlohmann::json* memberOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

class JsonDocument {
public:
    // Nesting deeper than this is refused: nothing we author needs it, and the tree code
    // that follows (copies, dumps) recurses.
    static constexpr int kMaxDepth = 64;

    // Null (with the problem in the report) when the file is missing or not valid JSON.
    static std::shared_ptr<const JsonDocument> fromFile(const std::string& path, ContentReport& report);
    // Reads and parses a file now, for the next fromFile of the same path to hand out (once):
    // a start that must not hold the page for long spreads its parsing this way. A file that
    // cannot be read or parsed is left to that fromFile, which reports it.
    static void parseAhead(const std::string& path);
    static std::shared_ptr<const JsonDocument> fromText(const std::string& path, std::string text,
                                                        ContentReport& report);

    const std::string& path() const { return path_; }
    const nlohmann::json& root() const { return root_; }
    LineColumn positionOf(const std::string& pointer) const { return positions_.of(pointer); }

    JsonDocument(std::string path, nlohmann::json root, std::string text)
        : path_(std::move(path)), root_(std::move(root)), positions_(std::move(text)) {}

private:
    std::string path_;
    nlohmann::json root_;
    JsonPositions positions_;
};

}  // namespace tsim
