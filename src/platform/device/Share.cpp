/*
 * Shows the shared text as a toast for the long duration.
 */
#include "platform/device/Share.h"

#include "platform/device/Toast.h"

namespace tsim {

void ToastShare::text(const std::string& s) { toast_.show(s, Toast::kLongSeconds); }

}  // namespace tsim
