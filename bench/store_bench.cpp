// What one end-of-frame commit of the saved data costs: 1, 10 and 100 changed keys, written to
// a SQLite file (WAL), and the percentiles of a long run of frames. Set TMPDIR to measure a
// particular disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"

namespace {

void StoreCommitOfDirtyKeys(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tsim-store-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    if (!tsim::PrefStore::openFile(folder + "/prefs.sqlite")) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const int keys = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int k = 0; k < keys; ++k) names.push_back("TRAIN_" + std::to_string(k) + "_Quest_Total_Drive_sec");

    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (const std::string& name : names) tsim::PrefStore::Named::SetInt(name, value);
        state.ResumeTiming();
        if (!tsim::PrefStore::commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * keys);

    tsim::PrefStore::useMemory();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(StoreCommitOfDirtyKeys)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The main thread's share of the end-of-frame commit over a long run of frames, as a drive makes
// them (a few keys each frame, a purchase's dozen now and then): its percentiles, since one slow
// commit in a thousand is a frame the player sees stall.
void StoreCommitPercentiles(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tsim-store-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()) || !tsim::PrefStore::openFile(folder + "/prefs.sqlite")) {
        state.SkipWithError("cannot open the store");
        return;
    }
    constexpr int kFrames = 6000;
    std::vector<double> micros;
    micros.reserve(kFrames);
    int value = 0;
    for (auto _ : state) {
        micros.clear();
        for (int frame = 0; frame < kFrames; ++frame) {
            ++value;
            tsim::PrefStore::Named::SetInt("TRAIN_1_Quest_Total_Drive_sec", value);
            const int extra = frame % 300 == 0 ? 12 : 1;
            for (int k = 0; k < extra; ++k) tsim::PrefStore::Named::SetInt("key" + std::to_string((frame + k) % 200), value);
            const auto start = std::chrono::steady_clock::now();
            if (!tsim::PrefStore::commit()) state.SkipWithError("commit failed");
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            // The rest of a frame: a quarter of a 60 Hz frame, so the log fills faster than in play.
            std::this_thread::sleep_for(std::chrono::microseconds(4000));
        }
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<size_t>(q * static_cast<double>(micros.size())))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p99.9_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
    tsim::PrefStore::useMemory();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(StoreCommitPercentiles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
