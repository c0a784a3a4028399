#pragma once
// The loading screen's tip is typed out letter by letter and then held for a moment before the
// next scene may open. A tip whose typing would hold the next scene past the end of the count
// is shown whole at once instead: it then stays up for the whole count, long enough to read.

namespace tsim::rules {

// All in frames of the loading screen.
constexpr bool typeTipOut(int typingFrames, int readFrames, int countFrames) {
    return typingFrames + readFrames <= countFrames;
}

}  // namespace tsim::rules
