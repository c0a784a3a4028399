#pragma once
// Line and column of a value in a JSON text, found by its JSON pointer. nlohmann's parser
// keeps no positions, so the (already valid) text is scanned once more, and only when a
// message needs a position: a file without problems never pays for it.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tsim {

struct LineColumn {
    int line = 0;  // 1-based; 0 = unknown
    int column = 0;
};

class JsonPositions {
public:
    explicit JsonPositions(std::string text) : text_(std::move(text)) {}

    // Of a byte offset (columns count bytes).
    LineColumn at(size_t offset) const;
    // Of the value at `pointer`, or of its nearest enclosing value that exists.
    LineColumn of(const std::string& pointer) const;

private:
    void index() const;
    void scanValue(size_t& i, const std::string& pointer, int depth) const;
    void skipSpace(size_t& i) const;
    void skipString(size_t& i) const;
    char peek(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    std::string text_;
    mutable bool indexed_ = false;
    mutable std::vector<size_t> lineStarts_;
    mutable std::unordered_map<std::string, size_t> offsets_;
};

}  // namespace tsim
