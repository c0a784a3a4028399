#pragma once
// Loudness as broadcasters measure it (EBU R128, after ITU-R BS.1770): each channel is
// K-weighted (a high shelf for the head, a high-pass below the ear's reach), mean squares are
// taken over 400 ms blocks that overlap by three quarters, and the integrated loudness is the
// mean of the blocks that pass two gates: above -70 LUFS, and no more than 10 LU below the
// mean of those. Front channels weigh 1, as a stereo game has them.
#include <vector>

namespace tsim {

// LUFS of interleaved samples; minus infinity when no block passes the gates (silence, or
// shorter than one block).
double integratedLoudness(const std::vector<float>& interleaved, int channels, int sampleRate);

// The largest absolute sample value.
float samplePeak(const std::vector<float>& samples);

}  // namespace tsim
