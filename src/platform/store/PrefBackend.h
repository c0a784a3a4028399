#pragma once
// Where saved data lives between runs. The store keeps every value in memory and hands the
// backend the changes of a frame as one batch, so a backend only needs two abilities.
#include <string>
#include <vector>

#include "platform/store/PrefValue.h"

namespace tsim {

class PrefBackend {
public:
    virtual ~PrefBackend() = default;

    // Every committed entry. On failure returns false and says why in `error`.
    virtual bool loadAll(std::vector<PrefEntry>& entries, std::string& error) = 0;

    // Writes the whole batch or none of it: a purchase is never half-saved. On failure returns
    // false, says why in `error`, and the committed data is as it was before the call.
    virtual bool commit(const std::vector<PrefEntry>& batch, std::string& error) = 0;

    // For messages: the file path, or a short description.
    virtual std::string location() const = 0;
};

}  // namespace tsim
