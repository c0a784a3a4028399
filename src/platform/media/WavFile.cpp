#include "platform/media/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace tsim {

namespace {

void put16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& b, std::uint32_t v) {
    put16(b, static_cast<std::uint16_t>(v & 0xffff));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool WavFile::write(const std::string& path, const WavData& wav, std::string& problem) {
    if (wav.channels < 1 || wav.sampleRate < 1) {
        problem = "a wave file needs at least one channel and a positive sample rate";
        return false;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, static_cast<std::uint16_t>(wav.channels));
    put32(b, static_cast<std::uint32_t>(wav.sampleRate));
    put32(b, static_cast<std::uint32_t>(wav.sampleRate * wav.channels * 2));
    put16(b, static_cast<std::uint16_t>(wav.channels * 2));
    put16(b, 16);
    b += "data";
    put32(b, dataBytes);
    for (float s : wav.samples) {
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(b.data(), static_cast<std::streamsize>(b.size())) || !out.flush()) {
        problem = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<WavData> WavFile::read(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot open " + path;
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        problem = path + ": not a RIFF wave file";
        return std::nullopt;
    }
    WavData wav;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get32(p + at + 4);
        const size_t body = at + 8;
        if (size > bytes.size() - body) {
            problem = path + ": a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(p + at, "fmt ", 4) == 0 && size >= 16) {
            if (get16(p + body) != 1 || get16(p + body + 14) != 16) {
                problem = path + ": only 16-bit PCM is read";
                return std::nullopt;
            }
            wav.channels = get16(p + body + 2);
            wav.sampleRate = static_cast<int>(get32(p + body + 4));
            haveFormat = wav.channels > 0 && wav.sampleRate > 0;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (!haveFormat) {
                problem = path + ": the data comes before a usable format";
                return std::nullopt;
            }
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<float>(static_cast<std::int16_t>(get16(p + body + 2 * i))) / 32767.0f;
            return wav;
        }
        at = body + size + (size & 1);
    }
    problem = path + ": no sound data";
    return std::nullopt;
}

}  // namespace tsim
