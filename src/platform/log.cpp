/*
 * Passes each log line to a process-wide list of sinks, each registered under a growing id that is
 * needed to remove it. LogCapture is one such sink: it registers on construction, stores copies of
 * the lines it receives, and unregisters on destruction.
 */
#include "platform/log.h"

#include <algorithm>

namespace platform {

namespace {
struct SinkEntry {
    int id;
    LogSink sink;
};
// Built on first use, so a sink can be added even during static initialization.
std::vector<SinkEntry>& sinks() {
    static std::vector<SinkEntry> all;
    return all;
}
int nextSinkId = 1;
}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "debug";
}

void Log::write(LogLevel level, std::string_view text) {
    // Copy so a sink may add or remove sinks while we iterate.
    auto current = sinks();
    // A sink removed during this loop still gets the current line, and one added during it starts
    // with the next write.
    for (auto& entry : current)
        entry.sink(level, text);
}

int Log::addSink(LogSink sink) {
    int id = nextSinkId++;
    sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    auto& all = sinks();
    // An unknown id matches nothing and leaves the list as it is.
    all.erase(std::remove_if(all.begin(), all.end(), [id](const SinkEntry& e) { return e.id == id; }),
              all.end());
}

// The sink holds `this`, so the object must stay at its address, hence no copying. The text is
// copied because a string_view does not own its characters.
LogCapture::LogCapture()
    : id_(Log::addSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::removeSink(id_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

bool LogCapture::containsSubstring(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace platform
