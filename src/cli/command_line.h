// The tool's arguments as the core takes them: UTF-8 text. One source per platform
// (command_line_posix.cpp, command_line_windows.cpp): on Windows they come from the wide command
// line, since the narrow argv is in the system's code page and loses what that cannot show.
#pragma once

#include <string>
#include <vector>

namespace de120::cli {

// The arguments from the first'th on (0 is the program).
std::vector<std::string> CommandLineArguments(int argc, char** argv, int first);

} // namespace de120::cli
