#include "platform/device/SystemClock.h"

#include <chrono>
#include <ctime>

namespace tsim {

namespace {

// The offset the C library's time zone rules give for a moment; 0 when it cannot tell.
int32_t localOffsetAt(int64_t utcTicks) {
    const int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
    int64_t seconds = sinceEpoch / DateTime::kTicksPerSecond;
    if (sinceEpoch % DateTime::kTicksPerSecond < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace

DateTime SystemClock::now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return toLocal(DateTime::kUnixEpochTicks + hundredNs);
}

DateTime SystemClock::toLocal(int64_t utcTicks) const { return DateTime(utcTicks, localOffsetAt(utcTicks)); }

}  // namespace tsim
