#pragma once
// How the game writes numbers and flags into its log lines and labels.
#include <charconv>
#include <string>
#include <system_error>

// The shortest text that reads back as the same float: 90, 22.5.
inline std::string shortestText(float value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string();
}

// A flag as the log lines spell it.
inline const char* boolWord(bool b) {
    return b ? "True" : "False";
}
