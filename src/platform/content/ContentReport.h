#pragma once
// Every problem found while loading content, in the order found. Loading goes on past a
// problem so that one run lists them all.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/content/ContentError.h"

namespace tsim {

class ContentReport {
public:
    // Exact repeats are dropped: a faulty prefab used by 68 rows is reported once.
    void add(ContentError error);
    void add(const ErrorPlace& where, std::string message);

    const std::vector<ContentError>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }
    // One line per problem.
    std::string text() const;
    std::vector<std::string> lines() const;
    // Each problem to the error log, once: a scene or prefab loaded again repeats nothing.
    void log() const;

private:
    std::vector<ContentError> errors_;
    std::unordered_set<std::string> seen_;
};

}  // namespace tsim
