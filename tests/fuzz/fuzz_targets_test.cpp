// A short seeded mutation pass of every reader's fuzz target (fuzz/targets/), so that what the
// long coverage-guided runs of scripts/fuzz have shown stays true in the normal and the
// sanitizer build. Each case is a seed file with a few random edits: bytes changed, spans cut,
// copied or repeated, the file truncated, tokens of the file's kind inserted. A failure names
// the target, the seed file and the case's number. TSIM_FUZZ_CASES sets the cases per target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/Log.h"
#include "targets/FuzzTargets.h"

namespace tsim::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> seedTexts(const Target& target) {
    std::vector<std::string> texts;
    for (const std::string& seed : target.seeds) {
        const fs::path at = fs::path(TSIM_SOURCE_DIR) / seed;
        std::vector<fs::path> files;
        std::error_code ec;
        if (fs::is_directory(at, ec)) {
            for (const auto& entry : fs::directory_iterator(at, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (fs::exists(at, ec)) {
            files.push_back(at);
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
    }
    return texts;
}

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    std::string mutate(std::string text) {
        const int rounds = 1 + pick(4);
        for (int i = 0; i < rounds; ++i) {
            switch (pick(6)) {
                case 0: changeByte(text); break;
                case 1: text.resize(pick(text.size() + 1)); break;
                case 2: if (!text.empty()) text.erase(pick(text.size()), 1 + pick(32)); break;
                case 3: copySpan(text); break;
                default: insertToken(text); break;
            }
        }
        return text;
    }

private:
    size_t pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    void changeByte(std::string& text) {
        if (text.empty()) return;
        static const std::string interesting = "{}[]\",:\\ \n\t0-.e/#~\x1f\x7f\x80\xff";
        text[pick(text.size())] = pick(2) ? interesting[pick(interesting.size())] : static_cast<char>(pick(256));
    }
    void copySpan(std::string& text) {
        if (text.empty()) return;
        const size_t from = pick(text.size());
        const std::string span = text.substr(from, 1 + pick(64));
        text.insert(pick(text.size() + 1), span);
    }
    void insertToken(std::string& text) {
        static const char* tokens[] = {"null", "[", "{", "\"", ",", "-1e999", "1e39", "NaN", "-0", "2147483648",
                                       "-2147483649", "99999999999999999999", "\\u0000", "\"\\ud800\"", "[[[[", "}", "]",
                                       "true", "\"\"", "level 99", "wait until", "expect", "within -1", "\x1f", "int",
                                       "float", "string", "nan", "inf", "SQLite format 3"};
        text.insert(pick(text.size() + 1), tokens[pick(std::size(tokens))]);
    }

    std::mt19937 rng_;
};

int casesPerTarget() {
    if (const char* env = std::getenv("TSIM_FUZZ_CASES")) return std::max(1, std::atoi(env));
#if defined(__SANITIZE_ADDRESS__)
    return 150;  // the sanitizer build is unoptimised and several times slower
#else
    return 400;
#endif
}

class FuzzTargetsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { log::setSink([](log::Level, const std::string&) {}); }
    void TearDown() override { log::setSink(nullptr); }
};

TEST_P(FuzzTargetsTest, SeedsAndTheirMutationsKeepEveryPromise) {
    const Target* target = findTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::vector<std::string> seeds = seedTexts(*target);
    ASSERT_FALSE(seeds.empty()) << "no seed files for " << target->name;
    for (size_t s = 0; s < seeds.size(); ++s) ASSERT_EQ(target->run(seeds[s]), "") << target->name << " seed " << s;

    // The content target loads a live scene per case: fewer cases keep it as quick as the rest.
    const int cases = target->name == std::string("content") ? casesPerTarget() / 4 : casesPerTarget();
    for (int i = 0; i < cases; ++i) {
        const uint32_t seed = 20261225u + static_cast<uint32_t>(i);
        const size_t from = static_cast<size_t>(i) % seeds.size();
        const std::string input = Mutator(seed).mutate(seeds[from]);
        ASSERT_EQ(target->run(input), "") << target->name << ": seed file " << from << ", case " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, FuzzTargetsTest,
                         ::testing::Values("content", "route", "scenario", "settings", "store"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tsim::fuzz
