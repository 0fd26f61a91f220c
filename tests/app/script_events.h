#pragma once
// A script played through the runner, its events read back as JSON.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runner.h"

// One JSON value per line of the runner's output.
inline std::vector<nlohmann::json> parseLines(const std::string& output) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// In memory unless the options name a data folder.
inline std::vector<nlohmann::json> events(const std::string& script, app::RunOptions options = {}) {
    if (options.app.dataDir.empty()) options.app.inMemory = true;
    std::ostringstream out;
    std::istringstream in(script);
    app::Runner runner(options, out);
    EXPECT_EQ(runner.run(in), 0);
    return parseLines(out.str());
}

// A script's exit status, its output and its events, played in memory (a fresh data folder) with a seed and
// the outside services' settings (none by default).
struct ScriptRun {
    int status;
    std::string text;
    std::vector<nlohmann::json> lines;
};
inline ScriptRun runScript(const std::string& script, unsigned long long seed = 1,
                           const std::string& servicesFile = {}) {
    app::RunOptions options;
    options.app.inMemory = true;
    options.app.seed = seed;
    options.app.servicesFile = servicesFile;
    std::ostringstream out;
    std::istringstream in(script);
    app::Runner runner(options, out);
    const int status = runner.run(in);
    return ScriptRun{status, out.str(), parseLines(out.str())};
}

inline std::vector<nlohmann::json> only(const std::vector<nlohmann::json>& all, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : all)
        if (e["event"] == name) out.push_back(e);
    return out;
}
