#pragma once
// A runner script: one command a line, '#' starts a comment.
#include <istream>
#include <string>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;                           // 1-based line in the script
    std::vector<std::string> words;           // split on white space
    std::string rest(size_t fromWord) const;  // the raw text from that word on (for free text arguments)
    std::string raw;
};

// Reads the next non-empty command line; false at the end of input.
bool readScriptLine(std::istream& in, int& lineNumber, ScriptLine& out);

}  // namespace app
