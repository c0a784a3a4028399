/*
 * Scans the rows by exact name; of two rows with the same name, the first wins.
 */
#include "driving/LabelTable.h"

namespace tsim {

const LabelTable::Row* LabelTable::find(std::string_view objectName) const {
    for (const Row& row : rows_)
        if (row.name == objectName) return &row;
    return nullptr;
}

}  // namespace tsim
