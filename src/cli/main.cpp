// de120: the command-line companion of DE120_Norvane, on the same core.
#include "cli/cli_command.h"
#include "cli/command_line.h"
#include "cli/ending_signals.h"
#include "cli/terminal_text.h"

#include "qtcore/translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <optional>

using namespace de120::cli;

namespace {

// Every command of the tool. Add new commands here, in the order the help lists them.
const CliCommand kCommands[] = {
    {"resave", "IMAGE OUT [IMAGE OUT]...",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "open each IMAGE and save it as the OUT after it in normal form (\".120\" added when OUT "
         "has no \".\"); a failed pair writes nothing and the others go on"),
     RunResave},
    {"format-freq", "TEXT...",
     QT_TRANSLATE_NOOP("CliHelp", "print each frequency text as the editor normalises it"),
     RunFormatFreq},
    {"export", "[--layout own|chirp] IMAGE CSV",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "write the channels in use of IMAGE to the list CSV in the own layout (default) or the "
         "CHIRP layout (\".csv\" added when CSV has no \".\")"),
     RunExport},
    {"import",
     "IMAGE CSV OUT [--first ROW] [--duplicates skip|keep|replace] [--only COLUMN=VALUE[,...]] "
     "[--near LAT,LON --within KM]",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "merge the list CSV (own or CHIRP layout, told by its header) into IMAGE and save the "
         "result as OUT (\".120\" added when OUT has no \".\"); any other table with a frequency "
         "column goes into the channels from ROW (default the first empty one), a frequency "
         "already held skipped (default), kept as well or replacing that channel"),
     RunImport},
    {"copy", "SRC DST OUT [--rows FIRST-LAST] [--to ROW] [--duplicates skip|keep|replace]",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "copy the channels in use of rows FIRST to LAST of SRC (default 1-640), every byte as "
         "SRC holds it, into DST from row ROW on (default the first empty one) and save the "
         "result as OUT (\".120\" added when OUT has no \".\"); a frequency DST holds already "
         "is skipped (default), kept as well or replaces that channel"),
     RunCopy},
    {"sort", "IMAGE OUT --by freq|tag|mode [--desc] [--rows FIRST-LAST]",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "sort the channels of rows FIRST to LAST (default 1-640) and save the result as OUT "
         "(\".120\" added when OUT has no \".\")"),
     RunSort},
    {"print", "[--empty-rows] IMAGE PDF [START END]",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "write the printed channel list of IMAGE, the channels in use of rows START to END "
         "(default all 640; a row 1..640 or \"Bank 2 - 5\"), to PDF (\".pdf\" added when PDF has "
         "no \".\"); --empty-rows: every row of the range, empty channels included"),
     RunPrint},
    {"read", "[--fast] [--no-backup] PORT OUT",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "clone read: receive the VR-120's memory over PORT (\"1\"..\"12\" or a device name) and "
         "save it as OUT exactly as received (\".120\" added when OUT has no \".\"); a backup of "
         "it, "
         "and of the file OUT replaces, is kept unless --no-backup is given; --fast: at the wire's "
         "pace, back to the standard pace on the first anomaly"),
     RunRead},
    {"write", "PORT IMAGE",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "clone write: send IMAGE in normal form to the VR-120 waiting in clone mode on PORT"),
     RunWrite},
    {"verify", "PORT IMAGE",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "clone read from PORT and compare with what 'de120 write PORT IMAGE' sends (0 equal, 1 "
         "different, 2 trouble)"),
     RunVerify},
    {"backups", "",
     QT_TRANSLATE_NOOP(
         "CliHelp", "list the automatic backups, newest first: date time, kind, channels in use, "
                    "path"),
     RunBackups},
    {"diff", "A B",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "print what differs between the images A and B (0 equal, 1 different, 2 trouble)"),
     RunDiff},
    {"check", "IMAGE",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "check the channels of IMAGE: one finding a line, worst first, then the count (0 nothing "
         "found, 1 findings, 2 trouble)"),
     RunCheck},
    {"bandmap", "[--dark] IMAGE OUT.svg|OUT.png",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "draw the band map of IMAGE (the channels on a frequency axis, a lane per bank) as SVG or "
         "PNG"),
     RunBandMap},
    {"test-cable", "PORT",
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "check that the clone cable on PORT echoes what is sent (0 works, 1 not, 2 trouble)"),
     RunTestCable},
};

// The translation context of every help text here. QT_TRANSLATE_NOOP repeats it as a literal
// because Qt's extraction tool reads the source text and cannot follow a constant; the two must
// stay equal, or the lookup misses the translation.
constexpr const char* kHelp = "CliHelp";

// "Usage: de120 COMMAND [ARGUMENTS]": the command line itself stays as typed.
std::string UsageLine(const de120::Translator& tr, const std::string& commandLine) {
    // Only the word around %1 is translated: "de120 diff A B" comes out as "Usage: de120 diff A B"
    // in English, with the command words the same in every language.
    return de120::Say(tr, kHelp, QT_TRANSLATE_NOOP("CliHelp", "Usage: %1"), {commandLine});
}

// The caller picks the stream: stdout when the help was asked for, stderr when it answers a
// missing or unknown command, so that a script reading stdout does not take the help for a result.
void PrintUsage(std::ostream& out) {
    const de120::Translator tr = de120::TerminalTranslator();
    using de120::Say;
    out << UsageLine(tr, "de120 COMMAND [ARGUMENTS]") << "\n\n"
        << Say(tr, kHelp,
               QT_TRANSLATE_NOOP("CliHelp",
                                 "Edits VR-120 clone memory images (.120 files) from the command "
                                 "line."))
        << "\n\n"
        << Say(tr, kHelp, QT_TRANSLATE_NOOP("CliHelp", "Commands:")) << '\n';
    // The table only marks its summaries for translation; the lookup happens here, once main has
    // installed the translations. An empty usage, as "backups" has, also drops the space before
    // it, which is why usage must be an empty string and not null.
    for (const auto& c : kCommands)
        out << "  de120 " << c.name << (*c.usage ? " " : "") << c.usage << "\n      "
            << Say(tr, kHelp, c.summary) << '\n';
    // These two are handled in main itself and have no row in kCommands, so they are listed by
    // hand.
    out << "  de120 --help\n      "
        << Say(tr, kHelp, QT_TRANSLATE_NOOP("CliHelp", "show this help"))
        << "\n  de120 --version\n      "
        << Say(tr, kHelp, QT_TRANSLATE_NOOP("CliHelp", "show the version")) << "\n\n"
        << Say(tr, kHelp,
               QT_TRANSLATE_NOOP("CliHelp", "A command refuses an IMAGE that plainly is not an "
                                            "image (a CSV list, a PDF, text)\nunless --force is "
                                            "given."))
        << "\n\n"
        << Say(tr, kHelp,
               QT_TRANSLATE_NOOP("CliHelp",
                                 "Exit status: 0 on success, 1 on failure, 2 for bad arguments."))
        << '\n';
}

} // namespace

// Sets up the terminal, language and signal handling, then lets the first argument choose: help,
// version, or a row of kCommands. The set-up comes first because even the help and the error
// messages depend on it for their encoding and language.
int main(int argc, char** argv) {
    // UTF-8 out, also to a Windows console.
    de120::cli::NoErrorBoxes();
    de120::cli::UseUtf8Terminal();
    // The messages in the language of LC_ALL / LC_MESSAGES / LANG, where translated; what
    // scripts read (diff and check lines, the backups list) stays English.
    std::optional<QCoreApplication> app;
    // English and the C locale need no translation, so no application object is made for them; a
    // command that needs an event loop then creates its own.
    if (const QLocale locale = de120::LocaleFromEnvironment();
        locale.language() != QLocale::English && locale.language() != QLocale::C) {
        // Held by the optional in main's scope, so the application and its translations last until
        // main returns, through the whole command. Commands find it with
        // QCoreApplication::instance() and must not create a second one.
        app.emplace(argc, argv);
        de120::InstallTranslations(*app, locale);
    }
    // Ctrl+C or a kill in the middle of a save leaves no temporary file.
    de120::cli::RemoveTemporaryFilesOnEndingSignals();
    // Compared with the first word only, and before the table is searched: a command named "help"
    // could never be reached.
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
                      std::strcmp(argv[1], "help") == 0)) {
        PrintUsage(std::cout);
        return kExitOk;
    }
    if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        std::cout << "de120 " << DE120_VERSION_MAJOR << '.' << DE120_VERSION_MINOR << '\n';
        return kExitOk;
    }
    // Without a command the same help is an error: it goes to stderr and the status is that of bad
    // arguments.
    if (argc < 2) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    // The first row with exactly this name is run and ends main, so names in the table must be
    // unique. Abbreviations do not match.
    for (const auto& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        // Starts at 2, past the program and the command name, so a command sees its own first
        // argument as args[0]. Taken afresh rather than from argv so that file names arrive as
        // UTF-8 on Windows too.
        const Args args = de120::cli::CommandLineArguments(argc, argv, 2);
        // "de120 check --help": the command's own line of the help, not an IMAGE named --help.
        if (std::find_if(args.begin(), args.end(), [](const std::string& a) {
                // Matches at any position: "de120 diff A --help" prints the help of diff and
                // compares nothing. A file that really is named -h has to be given as ./-h.
                return a == "--help" || a == "-h";
            }) != args.end()) {
            const de120::Translator tr = de120::TerminalTranslator();
            std::cout << UsageLine(tr,
                                   std::string("de120 ") + c.name + (*c.usage ? " " : "") + c.usage)
                      << "\n\n"
                      << de120::Say(tr, kHelp, c.summary) << '\n';
            return kExitOk;
        }
        // Needs no initial value: either the command's return or the handler below sets it.
        int status;
        try {
            status = c.run(args);
        } catch (const std::exception& e) {
            // An exception out of a command, such as a failed allocation, becomes an ordinary
            // error message with the status Fail returns, instead of ending the program through
            // std::terminate.
            status = Fail(e.what());
        }
        // Trouble and bad arguments leave the process with the same status, 2, but are kept apart
        // up to here so that only bad arguments print the usage. For example, test-cable on a port
        // that does not open returns kExitTrouble and shows just its own error, while test-cable
        // without a PORT returns kExitUsage and gets the usage line below as well.
        if (status == kExitTrouble) return kExitUsage;
        // Just this command's line and a pointer to --help; the full list would bury the one line
        // that matters.
        if (status == kExitUsage)
            std::cerr << UsageLine(de120::TerminalTranslator(),
                                   std::string("de120 ") + c.name + (*c.usage ? " " : "") + c.usage)
                      << '\n'
                      << de120::Say(de120::TerminalTranslator(), kHelp,
                                    QT_TRANSLATE_NOOP("CliHelp",
                                                      "Try 'de120 --help' for more information."))
                      << '\n';
        // Success and failure pass through unchanged, so the 0 and 1 of diff, check and verify
        // reach the calling script as the command returned them.
        return status;
    }
    // Reached only when no row matched. The word is whatever was typed, so it goes through
    // TerminalText before it is put into the message.
    std::cerr << de120::Say(de120::TerminalTranslator(), kHelp,
                            QT_TRANSLATE_NOOP("CliHelp", "de120: unknown command '%1'"),
                            {de120::cli::TerminalText(argv[1])})
              << '\n';
    PrintUsage(std::cerr);
    return kExitUsage;
}
