#pragma once
// `train-sim validate`: loads every scene and prefab of a content folder into objects that
// never wake (no behaviour runs) and lists every problem.
#include <iosfwd>
#include <string>

#include "platform/content/ContentReport.h"

namespace tsim {

class ContentValidator {
public:
    explicit ContentValidator(std::string directory) : directory_(std::move(directory)) {}

    // Problems one per line on `err` and 1; or a one-line summary on `out` and 0.
    int run(std::ostream& out, std::ostream& err);

    const ContentReport& report() const { return report_; }

private:
    std::string directory_;
    ContentReport report_;
};

}  // namespace tsim
