#pragma once
// Reads a route file into a Route. Every problem (a missing or mistyped value, an unknown key)
// goes to the report with its file position; reading goes on past it, leaving that value at
// its default, so one pass lists them all. The route's sense (order of places, turn plan,
// speed bands) is checked afterwards by RouteChecks.
#include <optional>
#include <string>

#include "levels/Route.h"
#include "platform/content/ContentReport.h"

namespace tsim {

class JsonDocument;

class RouteReader {
public:
    // Null when the file cannot be read or parsed at all.
    static std::optional<Route> readFile(const std::string& path, ContentReport& report);
    static std::optional<Route> read(const JsonDocument& doc, ContentReport& report);
};

}  // namespace tsim
