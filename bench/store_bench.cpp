// What one end-of-frame commit of the saved data costs: 1, 10 and 100 changed keys, written to
// a SQLite file with a full sync (WAL). Set TMPDIR to measure a particular disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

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
        for (const std::string& name : names) tsim::PrefStore::SetInt(name, value);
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
