#pragma once
// Plain PCM wave files: 16-bit samples, any channel count, interleaved. Enough to keep a run's
// mix and to read it back in tests and tools. Mono 4-bit IMA ADPCM files (the stations' spoken
// announcements, small enough for the browser's download) are read too.
#include <optional>
#include <string>
#include <vector>

namespace tsim {

struct WavData {
    int channels = 2;
    int sampleRate = 48000;
    std::vector<float> samples;  // interleaved, -1..1

    double seconds() const {
        return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0;
    }
};

class WavFile {
public:
    // Samples beyond -1..1 are clamped as they are written (the file cannot hold them).
    static bool write(const std::string& path, const WavData& wav, std::string& problem);
    // Null, with the reason in `problem`, for a file that is neither a 16-bit PCM wave nor a
    // mono IMA ADPCM one.
    static std::optional<WavData> read(const std::string& path, std::string& problem);
};

}  // namespace tsim
