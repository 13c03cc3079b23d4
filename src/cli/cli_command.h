// The de120 tool's commands: each takes its arguments (after the command name) and returns the
// exit status: 0 success, 1 failure (message on stderr, no output file), 2 bad arguments.
#pragma once

#include "base/error.h"
#include "grid/grid_data.h"

#include <optional>
#include <string>
#include <vector>

namespace de120::cli {

using Args = std::vector<std::string>;

struct CliCommand {
    const char* name;
    const char* usage;   // arguments, as shown in the help ("IMAGE OUT")
    const char* summary; // one line
    int (*run)(const Args& args);
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// Exit status 2 without the usage text: the command's trouble was told already (diff, verify).
inline constexpr int kExitTrouble = 102;

// Prints "de120: <message>" on stderr and returns kExitFailure.
int Fail(const std::string& message);
// An error's "Error N: description" in the terminal's language ("Fehler 53: Datei nicht
// gefunden: radio.120" under LANG=de_DE.UTF-8), as the window words it.
std::string ErrorMessage(const Error& error);
// Fail(ErrorMessage(error)).
int Fail(const Error& error);
// Prints "de120: <message>" on stderr and returns kExitUsage: an argument the command cannot take.
int BadArgument(const std::string& message);

// A channel row 1..640 written in decimal digits only; 0 for anything else.
int RowNumber(const std::string& text);
// The rows of "--rows FIRST-LAST" (1..640, FIRST not after LAST); a bad value is told on stderr
// (BadArgument) and gives nothing.
std::optional<RowSpan> RowsArgument(const std::string& range);

// The commands of this tool (one per file).
int RunResave(const Args& args);
int RunFormatFreq(const Args& args);
int RunExport(const Args& args);
int RunImport(const Args& args);
int RunSort(const Args& args);
int RunPrint(const Args& args); // runs de120-print with the same arguments
int RunRead(const Args& args);
int RunWrite(const Args& args);
int RunVerify(const Args& args);
int RunBackups(const Args& args);
int RunDiff(const Args& args);
int RunCheck(const Args& args);
int RunBandMap(const Args& args);
// de120 import of a table in neither the own layout nor CHIRP's (cmd_table_import.cpp): handled
// is false when the own import is to go on as before; force takes an IMAGE that does not look
// like an image.
int RunTableImport(const Args& args, bool force, bool& handled);
int RunTestCable(const Args& args);
int RunCopy(const Args& args);

// What de120 print does, in the helper program de120-print (cmd_print.cpp): its messages and
// exit status are those of de120 print.
int PrintToPdf(const Args& args);

// The helper's file name, looked up in the folder of the running de120.
#ifdef _WIN32
inline constexpr const char* kPrintHelper = "de120-print.exe";
#else
inline constexpr const char* kPrintHelper = "de120-print";
#endif

} // namespace de120::cli

namespace de120::cli {

// Takes "--force" out of args; true when it was there.
bool TakeForce(Args& args);
// When the file at path is plainly not an image (a CSV, a PDF, text), prints "de120: radio.csv
// does not look like a VR-120 image (it holds text). Give --force to use it anyway." and returns
// true. A file that cannot be read is left to the command's own reading, which reports it.
bool RefuseNotAnImage(const std::string& path);
// A slip of the arguments must not write the output over one of the inputs: true, with the
// message printed, when out is the same file as one of inputs (also through links or another
// name: InputReplacedBy of files/same_file.h). Every command that writes a file other than an
// image asks it before writing, de120-print and de120-bandmap included.
bool ReplacesAnInput(const std::string& out, const Args& inputs);

} // namespace de120::cli
