#include "script.h"

#include <sstream>

namespace app {

namespace {
std::string stripComment(const std::string& line) {
    // A '#' inside a remote JSON text is data, so only a '#' that starts a word begins a comment; so is
    // the position of `remote #N VALUE`.
    bool atWordStart = true;
    int word = 0;
    bool remoteLine = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        const bool starts = atWordStart && c != ' ' && c != '\t';
        if (starts) ++word;
        if (starts && word == 1)
            remoteLine = line.compare(i, 7, "remote ") == 0 || line.compare(i, 7, "remote\t") == 0;
        if (c == '#' && atWordStart && !(remoteLine && word == 2)) return line.substr(0, i);
        atWordStart = (c == ' ' || c == '\t');
    }
    return line;
}
}  // namespace

std::string ScriptLine::rest(size_t fromWord) const {
    // Skip fromWord words of the raw text, keep the remainder as written.
    size_t pos = 0;
    for (size_t w = 0; w < fromWord; ++w) {
        pos = raw.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = raw.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = raw.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    size_t end = raw.find_last_not_of(" \t\r");
    return raw.substr(pos, end - pos + 1);
}

bool readScriptLine(std::istream& in, int& lineNumber, ScriptLine& out) {
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string text = stripComment(line);
        std::istringstream words(text);
        std::vector<std::string> parts;
        for (std::string w; words >> w;)
            parts.push_back(w);
        if (parts.empty()) continue;
        out.number = lineNumber;
        out.words = std::move(parts);
        out.raw = text;
        return true;
    }
    return false;
}

}  // namespace app
