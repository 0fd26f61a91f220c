#pragma once
// Debug log with pluggable sinks. Many game behaviours are exact log lines, so tests read them here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Warning, Error };

std::string_view logLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
  public:
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Returns an id for removeSink. Sinks run in the order they were added.
    static int addSink(LogSink sink);
    static void removeSink(int id);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Records every line written while it lives; for tests and the runner's --log.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;  // a line equal to text
    bool containsSubstring(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    int id_;
};

}  // namespace platform
