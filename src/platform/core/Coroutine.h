#pragma once
// The one place that names the coroutine header: the web toolchain's library still ships it
// under <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(TSIM_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace tsim::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace tsim::coro
#else
#include <experimental/coroutine>
namespace tsim::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace tsim::coro
#endif
