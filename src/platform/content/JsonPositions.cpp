/*
 * Maps JSON pointers to line and column by scanning the raw text, since the parsed tree keeps no
 * positions. The first lookup builds two tables, the line starts and the offset of each value, and
 * later lookups only search them. The scan checks bounds but not syntax, so it also runs over
 * broken text, where only offset lookups are needed.
 */
#include "platform/content/JsonPositions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"

namespace tsim {

namespace {
// Deeper documents are refused before they get here (JsonDocument); this only keeps the scan safe.
constexpr int kMaxScanDepth = 256;

std::string decodeKey(std::string_view token) {
    if (token.size() < 2) return {};
    if (token.find('\\') == std::string_view::npos) return std::string(token.substr(1, token.size() - 2));
    try {
        return nlohmann::json::parse(token).get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}
}  // namespace

LineColumn JsonPositions::at(size_t offset) const {
    index();
    offset = std::min(offset, text_.size());
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const size_t line = static_cast<size_t>(it - lineStarts_.begin());  // lineStarts_[0] = 0, so >= 1
    return LineColumn{static_cast<int>(line), static_cast<int>(offset - lineStarts_[line - 1] + 1)};
}

// Falls back to the nearest enclosing value: if "/a/b" was not recorded it tries "/a", then the
// root "". A missing member is thus placed at the object that lacks it.
LineColumn JsonPositions::of(const std::string& pointer) const {
    index();
    std::string p = pointer;
    for (;;) {
        auto it = offsets_.find(p);
        if (it != offsets_.end()) return at(it->second);
        if (p.empty()) return {};
        const size_t slash = p.rfind('/');
        p.erase(slash == std::string::npos ? 0 : slash);
    }
}

void JsonPositions::index() const {
    if (indexed_) return;
    indexed_ = true;
    lineStarts_.push_back(0);
    for (size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n') lineStarts_.push_back(i + 1);
    size_t i = 0;
    scanValue(i, "", 0);
}

void JsonPositions::skipSpace(size_t& i) const {
    while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t' || text_[i] == '\n' || text_[i] == '\r')) ++i;
}

void JsonPositions::skipString(size_t& i) const {
    ++i;  // opening quote
    while (i < text_.size() && text_[i] != '"') i += text_[i] == '\\' ? 2 : 1;
    i = std::min(i + 1, text_.size());
}

// Records where the value itself starts, not its key, and leaves i just after it. When a key is
// repeated, the later position replaces the earlier one.
void JsonPositions::scanValue(size_t& i, const std::string& pointer, int depth) const {
    skipSpace(i);
    if (i >= text_.size() || depth > kMaxScanDepth) return;
    offsets_[pointer] = i;
    const char c = text_[i];
    if (c == '{') {
        ++i;
        for (;;) {
            skipSpace(i);
            if (peek(i) != '"') break;  // '}' or the end
            const size_t keyStart = i;
            skipString(i);
            const std::string key = decodeKey(std::string_view(text_).substr(keyStart, i - keyStart));
            skipSpace(i);
            if (peek(i) == ':') ++i;
            // The key is escaped because a slash inside it would otherwise read as another level
            // of the pointer.
            scanValue(i, pointer + "/" + escapePointerSegment(key), depth + 1);
            skipSpace(i);
            if (peek(i) != ',') break;
            ++i;
        }
        if (peek(i) == '}') ++i;
    } else if (c == '[') {
        ++i;
        skipSpace(i);
        // Handled apart, as the loop below would record an element 0 that does not exist.
        if (peek(i) == ']') {
            ++i;
            return;
        }
        for (size_t n = 0;; ++n) {
            scanValue(i, pointer + "/" + std::to_string(n), depth + 1);
            skipSpace(i);
            if (peek(i) != ',') break;
            ++i;
        }
        if (peek(i) == ']') ++i;
    } else if (c == '"') {
        skipString(i);
    } else {
        while (i < text_.size() && std::string_view(",]} \t\r\n").find(text_[i]) == std::string_view::npos) ++i;
    }
}

}  // namespace tsim
