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

constexpr std::uint16_t kPcm = 1, kImaAdpcm = 0x11;

// 4-bit IMA ADPCM, mono: each block starts with its first sample and step index, then two
// samples a byte, the low nibble first.
std::vector<float> decodeImaAdpcm(const unsigned char* p, size_t size, size_t blockAlign) {
    static constexpr int kSteps[89] = {
        7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
        31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
        130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
        544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
        2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
        9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
    static constexpr int kIndexChange[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
    std::vector<float> out;
    for (size_t block = 0; block + 4 <= size; block += blockAlign) {
        const size_t end = std::min(size, block + blockAlign);
        int predicted = static_cast<std::int16_t>(get16(p + block));
        int index = std::clamp<int>(p[block + 2], 0, 88);
        out.push_back(static_cast<float>(predicted) / 32767.0f);
        for (size_t i = block + 4; i < end; ++i)
            for (const int code : {p[i] & 0x0f, p[i] >> 4}) {
                const int step = kSteps[index];
                int delta = step >> 3;
                if (code & 4) delta += step;
                if (code & 2) delta += step >> 1;
                if (code & 1) delta += step >> 2;
                predicted = std::clamp(code & 8 ? predicted - delta : predicted + delta, -32768, 32767);
                index = std::clamp(index + kIndexChange[code & 7], 0, 88);
                out.push_back(static_cast<float>(predicted) / 32767.0f);
            }
    }
    return out;
}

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
    std::uint16_t format = kPcm;
    size_t blockAlign = 0, sampleCount = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get32(p + at + 4);
        const size_t body = at + 8;
        if (size > bytes.size() - body) {
            problem = path + ": a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(p + at, "fmt ", 4) == 0 && size >= 16) {
            format = get16(p + body);
            blockAlign = get16(p + body + 12);
            const bool pcm = format == kPcm && get16(p + body + 14) == 16;
            const bool adpcm = format == kImaAdpcm && get16(p + body + 14) == 4 && get16(p + body + 2) == 1 && blockAlign > 4;
            if (!pcm && !adpcm) {
                problem = path + ": only 16-bit PCM and mono 4-bit IMA ADPCM are read";
                return std::nullopt;
            }
            wav.channels = get16(p + body + 2);
            wav.sampleRate = static_cast<int>(get32(p + body + 4));
            haveFormat = wav.channels > 0 && wav.sampleRate > 0;
        } else if (std::memcmp(p + at, "fact", 4) == 0 && size >= 4) {
            sampleCount = get32(p + body);
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (!haveFormat) {
                problem = path + ": the data comes before a usable format";
                return std::nullopt;
            }
            if (format == kImaAdpcm) {
                wav.samples = decodeImaAdpcm(p + body, size, blockAlign);
                // The last block is padded: the fact chunk, when there is one, says where it ends.
                if (sampleCount > 0 && sampleCount < wav.samples.size()) wav.samples.resize(sampleCount);
                return wav;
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
