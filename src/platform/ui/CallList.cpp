/*
 * Runs a list of bound calls in order, handing each the same event value.
 */
#include "platform/ui/CallList.h"

namespace tsim {

void invokeAll(const std::vector<BoundCall>& calls, const MethodArg& eventValue) {
    const std::vector<BoundCall> copy = calls;
    for (const BoundCall& call : copy) invoke(call, eventValue);
}

}  // namespace tsim
