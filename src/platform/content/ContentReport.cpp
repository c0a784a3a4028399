#include "platform/content/ContentReport.h"

#include "platform/content/JsonDocument.h"
#include "platform/core/Log.h"

namespace tsim {

void ContentReport::add(ContentError error) {
    // The text is built before the error is moved from; a second insert of equal text fails and
    // ends the call.
    if (!seen_.insert(error.toString()).second) return;
    errors_.push_back(std::move(error));
}

void ContentReport::add(const ErrorPlace& where, std::string message) {
    ContentError e;
    // Without a document the file, line and column keep their defaults.
    if (where.doc) {
        e.file = where.doc->path();
        const LineColumn at = where.doc->positionOf(where.pointer);
        e.line = at.line;
        e.column = at.column;
    }
    e.pointer = where.pointer;
    e.objectId = where.objectId;
    e.objectName = where.objectName;
    e.field = where.field;
    e.message = std::move(message);
    add(std::move(e));
}

std::string ContentReport::text() const {
    std::string out;
    for (const ContentError& e : errors_) out += e.toString() + "\n";
    return out;
}

std::vector<std::string> ContentReport::lines() const {
    std::vector<std::string> out;
    for (const ContentError& e : errors_) out.push_back(e.toString());
    return out;
}

void ContentReport::log() const {
    for (const ContentError& e : errors_) log::errorOnce(e.toString());
}

}  // namespace tsim
