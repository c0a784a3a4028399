#pragma once
#include <vector>

#include "platform/core/BoundCall.h"

namespace tsim {

// Calls every entry in order. The list is copied first: a handler may change the widget it
// was called from (clear its bindings, destroy it) without disturbing the calls still to come.
void invokeAll(const std::vector<BoundCall>& calls, const MethodArg& eventValue = {});

}  // namespace tsim
