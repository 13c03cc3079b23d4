// The tool's arguments as the core takes them, and its output as the terminal shows it: UTF-8
// text both ways. One source per platform (command_line_posix.cpp, command_line_windows.cpp): on
// Windows the arguments come from the wide command line, since the narrow argv is in the
// system's code page and loses what that cannot show, and a console is told to read UTF-8.
#pragma once

#include <string>
#include <vector>

namespace de120::cli {

// The arguments from the first'th on (0 is the program).
std::vector<std::string> CommandLineArguments(int argc, char** argv, int first);

// The tool writes UTF-8 wherever its output goes (a file and a pipe get those bytes). A Windows
// console reads what it is given in its output code page (the OEM or ANSI one) instead: when
// stdout or stderr is a console, its output code page is UTF-8 for the program's run, and the
// one it had comes back at exit. Elsewhere nothing to do.
void UseUtf8Terminal();
// Gives the console its own code page back (once; nothing when UseUtf8Terminal changed
// nothing). Called at exit by itself; the ending handlers call it, since they end the program
// without the exit.
void RestoreTerminal();

// A command-line program never waits for a click: on Windows the system's boxes for a crash, a
// DLL not found or a drive not ready are off for the program and for the helpers it starts
// (they inherit it), and an abort writes its line to stderr without a box. Elsewhere nothing
// to do.
void NoErrorBoxes();

} // namespace de120::cli
