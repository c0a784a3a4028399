#pragma once
// A table of HUD labels: the name of the label's object picks the row, and the row says what
// the label shows. Rows are looked up in table order; a name with no row leaves the label alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsim {

class LabelTable {
public:
    // The text to show now, or nothing to keep what the label shows.
    using Source = std::optional<std::string> (*)();
    struct Row {
        std::string_view name;
        Source text;
    };

    explicit LabelTable(std::vector<Row> rows) : rows_(std::move(rows)) {}

    const Row* find(std::string_view objectName) const;
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace tsim
