#pragma once
// `train-sim validate`, for the levels: reads every route file of a content folder, builds its
// level scene into objects that never wake, and lists every problem: the route's own (values,
// order, turn plan, speed bands), the loader's (unknown types, fields, ids), and what the
// behaviours would miss (objects they find by name, arrays shorter than they index).
#include <iosfwd>
#include <string>

#include "platform/content/ContentReport.h"

namespace tsim {

class RouteValidator {
public:
    explicit RouteValidator(std::string directory) : directory_(std::move(directory)) {}

    // Problems one per line on `err` and 1; or a one-line summary on `out` and 0.
    int run(std::ostream& out, std::ostream& err);

    const ContentReport& report() const { return report_; }

private:
    std::string directory_;
    ContentReport report_;
};

}  // namespace tsim
