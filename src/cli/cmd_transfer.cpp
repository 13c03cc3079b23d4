// de120 read and de120 write: the clone transfers of the Transfer menu, run from a terminal.
#include "cli/cli_command.h"
#include "cli/terminal_text.h"
#include "image/normal_form.h"

#include "cli/cli_backups.h"
#include "compare/image_compare.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"
#include "transfer/clone_session.h"
#include "transfer/port_name.h"
#include "transfer/serial_line.h"
#include "transfer/transfer_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace de120::cli {

namespace {

std::atomic<bool> gInterrupted{false};

extern "C" void OnInterrupt(int) {
    gInterrupted = true;
}

bool StdinIsTerminal() {
    return isatty(fileno(stdin)) != 0;
}

// Asks on the terminal; without a terminal the answer is No.
bool AskYesNo(const QString& question) {
    std::cerr << TerminalText(question.toStdString()) << " [y/N] " << std::flush;
    if (!StdinIsTerminal()) {
        std::cerr << "n (no terminal)\n";
        return false;
    }
    std::string answer;
    std::getline(std::cin, answer);
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

// Runs the session in a QCoreApplication until it has finished. Ctrl+C cancels it cleanly.
// Returns false (message printed) when the port could not be opened.
bool RunSession(CloneSession& session, const std::string& port) {
    std::optional<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "de120";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app.emplace(argc, argv);

    const QString device = QFile::decodeName(PortDeviceName(port).c_str());
    const Result<QList<Error>> opened = session.open(device);
    if (!opened) {
        Fail(opened.error());
        return false;
    }
    for (const Error& w : *opened)
        std::cerr << "de120: " << TerminalText(ErrorMessage(w)) << '\n';

    QObject::connect(&session, &CloneSession::statusText, [](const QString& text) {
        std::cerr << TerminalText(text.toStdString()) << std::endl;
    });
    QObject::connect(&session, &CloneSession::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    QTimer interruptWatch;
    QObject::connect(&interruptWatch, &QTimer::timeout, [&] {
        if (gInterrupted) session.cancel();
    });
    interruptWatch.start(50);
    gInterrupted = false;
    auto previous = std::signal(SIGINT, OnInterrupt);

    session.start();
    if (!session.isFinished()) QCoreApplication::exec();
    std::signal(SIGINT, previous);
    return true;
}

// The transfer's outcome on stderr (the system's own text of a port failure on a line of its
// own, as the window's log keeps it); the exit status for it.
int FailWith(const TransferOutcome& outcome) {
    if (!outcome.detail.empty()) std::cerr << "de120: " << TerminalText(outcome.detail) << '\n';
    return Fail(outcome.message);
}

// Before OUT is replaced, its bytes as a backup, as the window's Save keeps one (at most the
// size a save keeps): read by the save itself, through the file it checked and opened, so a link
// the save refuses to follow is not copied either. A backup that cannot be made calls the save
// off; --no-backup replaces the file without one.
ReplacedFile KeepingReplacedFile(const std::string& path) {
    return {16u << 20, [path](const Result<std::string>& held) -> Status {
                std::optional<Result<BackupWritten>> kept;
                if (held) {
                    BackupStore store = CliBackupStore();
                    kept = store.keep(BackupKind::BeforeSave, BackupSourceOf(path), *held);
                }
                if (kept && *kept) {
                    std::cout << TerminalText(BackupOutcomeText(*kept)) << '\n';
                    return Status();
                }
                std::cerr << "de120: Backup not written: "
                          << TerminalText(ErrorMessage(kept ? kept->error() : held.error()))
                          << '\n';
                return PathError(kErrPathFileAccess, path,
                                 "was not replaced, as no backup of it could be made "
                                 "(--no-backup replaces it without one)");
            }};
}

bool FolderExists(const std::string& path) {
    // Through the file code's conversion: a UTF-8 name read in the Windows code page is not found.
    const auto parent = NativePath(path).parent_path();
    std::error_code ec;
    return parent.empty() || std::filesystem::is_directory(parent, ec);
}

} // namespace

int RunRead(const Args& given) {
    // --fast: the fast read of Transfer > Fast Read; --no-backup: no automatic backup.
    Args args;
    bool backup = true;
    ReadPacing pacing = ReadPacing::Standard;
    for (const std::string& a : given) {
        if (a == "--no-backup")
            backup = false;
        else if (a == "--fast")
            pacing = ReadPacing::Fast;
        else
            args.push_back(a);
    }
    if (args.size() != 2) return kExitUsage;
    const std::string out = AddExtensionIfNoDot(args[1], ".120");
    // Found out before the receiver is set up, not after a half-minute read.
    if (!FolderExists(out)) return Fail(PathError(kErrPathNotFound, out));
    // The file OUT replaces is kept as a backup first: a backups folder that cannot take it is
    // found out now too.
    if (backup && FileExists(out)) {
        if (const Status ready = CliBackupStore().prepareFolder(); !ready)
            return Fail(ready.error());
    }

    std::cout << TransferTitle(TransferKind::Read, TerminalTranslator()) << '\n'
              << ReadInstructions(FrontEnd::Terminal, TerminalTranslator()) << std::flush;
    auto reader = std::make_unique<CloneReader>(CommandTiming(), pacing);
    CloneReader& machine = *reader;
    CloneSession session(std::move(reader), MakeSerialLine());
    QObject::connect(&session, &CloneSession::note, [](const QString& text) {
        std::cerr << TerminalText(text.toStdString()) << std::endl;
    });
    if (!RunSession(session, args[0])) return kExitFailure;

    if (machine.phase() != TransferPhase::Done)
        return FailWith(DescribeOutcome(TransferKind::Read, machine, false, TerminalTranslator()));
    // The image exactly as received: a raw backup of the receiver's memory, and the file OUT
    // replaces. The backups first: they must not depend on OUT being writable. Their failure
    // is only told.
    if (backup) KeepCliBackup(BackupKind::Read, machine.staging());
    const Status saved = backup ? WriteImageFile(machine.staging(), out, KeepingReplacedFile(out))
                                : WriteImageFile(machine.staging(), out);
    if (!saved) return Fail(saved.error());
    std::cout << "Read " << kImageSize << " bytes from "
              << TerminalText(session.device().toStdString()) << " into " << TerminalText(out)
              << " in " << session.elapsedMs() / 1000.0 << " s.\n";
    if (const std::string fast = FastReadSummary(machine, session.elapsedMs()); !fast.empty())
        std::cout << fast << '\n';
    return kExitOk;
}

int RunWrite(const Args& given) {
    Args args = given;
    const bool force = TakeForce(args);
    if (args.size() != 2) return kExitUsage;
    // Nothing goes to the receiver from a file that is plainly no image.
    if (!force && RefuseNotAnImage(args[1])) return kExitTrouble;
    // The image in its normal form, as the window's write sends it after GridToImage.
    const Result<Image> opened = ReadImageFile(args[1]);
    if (!opened) return Fail(opened.error());
    const Image mem = ChannelsInNormalForm(*opened);

    std::cout << TransferTitle(TransferKind::Write, TerminalTranslator()) << '\n'
              << WriteInstructions(FrontEnd::Terminal, TerminalTranslator());
    if (StdinIsTerminal()) {
        std::cout << "3. " << Say(TerminalTranslator(), "TransferTexts", kTerminalWriteBeginStep)
                  << std::flush;
        std::string line;
        if (!std::getline(std::cin, line))
            return Fail("The write was cancelled; nothing was sent.");
    }
    std::cout << std::flush;

    auto writer = std::make_unique<CloneWriter>(mem, CommandTiming());
    CloneWriter& machine = *writer;
    CloneSession session(std::move(writer), MakeSerialLine());
    QObject::connect(&session, &CloneSession::question, &session,
                     [&session](const QString& question) { session.answer(AskYesNo(question)); });
    if (!RunSession(session, args[0])) return kExitFailure;

    if (machine.phase() != TransferPhase::Done)
        return FailWith(DescribeOutcome(TransferKind::Write, machine, false, TerminalTranslator()));
    std::cout << "Wrote " << machine.bytesSent() << " bytes to "
              << TerminalText(session.device().toStdString()) << " in "
              << session.elapsedMs() / 1000.0 << " s.\n";
    return kExitOk;
}

int RunVerify(const Args& given) {
    Args args = given;
    const bool force = TakeForce(args);
    if (args.size() != 2) return kExitUsage;
    if (!force && RefuseNotAnImage(args[1])) return kExitTrouble;
    // What de120 write sends for IMAGE.
    const Result<Image> opened = ReadImageFile(args[1]);
    if (!opened) {
        Fail(opened.error());
        return kExitTrouble;
    }
    const Image expected = ChannelsInNormalForm(*opened);

    std::cout << TransferTitle(TransferKind::Verify, TerminalTranslator()) << '\n'
              << ReadInstructions(FrontEnd::Terminal, TerminalTranslator()) << std::flush;
    auto reader = std::make_unique<CloneReader>(CommandTiming());
    CloneReader& machine = *reader;
    CloneSession session(std::move(reader), MakeSerialLine());
    if (!RunSession(session, args[0])) return kExitTrouble;
    if (machine.phase() != TransferPhase::Done) {
        FailWith(DescribeOutcome(TransferKind::Verify, machine, false, TerminalTranslator()));
        return kExitTrouble;
    }
    const ImageDifferences differences = CompareImages(expected, machine.staging());
    if (differences.identical()) {
        std::cout << "Verified: the VR-120 holds exactly the image that was sent.\n";
        return kExitOk;
    }
    for (const std::string& line : DifferenceLines(differences))
        std::cout << TerminalText(line, TextBytes::Image) << '\n';
    return kExitFailure;
}

} // namespace de120::cli
