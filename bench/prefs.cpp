// A stored int set and get on a file-backed store: both stay in memory, only save touches the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs_file.h"

namespace {

struct TempStore {
    TempStore()
        : dir(std::filesystem::temp_directory_path() / ("topbin-bench-prefs-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        store = platform::PrefsFile::openInDir(dir);
        for (int i = 0; i < 200; ++i)
            store->setInt("Key" + std::to_string(i), i);
        store->save();
    }
    ~TempStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<platform::PrefsStore> store;
};

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore t;
    int v = 0;
    for (auto _ : state) {
        t.store->setInt("TotalCoins", ++v);
    }
    benchmark::DoNotOptimize(t.store->getInt("TotalCoins"));
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore t;
    t.store->setInt("TotalCoins", 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.store->getInt("TotalCoins"));
    }
}
BENCHMARK(BM_PrefsGetInt);

// For comparison: one save of one changed key.
void BM_PrefsSetAndSave(benchmark::State& state) {
    TempStore t;
    int v = 0;
    for (auto _ : state) {
        t.store->setInt("TotalCoins", ++v);
        t.store->save();
    }
}
BENCHMARK(BM_PrefsSetAndSave);

}  // namespace

BENCHMARK_MAIN();
