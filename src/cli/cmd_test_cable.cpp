// de120 test-cable: the cable test of Transfer > Test Cable..., run from a terminal.
#include "cli/cli_command.h"

#include "cli/terminal_text.h"

#include "qtcore/qt_text.h"
#include "transfer/cable_check.h"
#include "transfer/clone_session.h"
#include "transfer/port_name.h"
#include "transfer/serial_line.h"
#include "transfer/usb_adapter.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <memory>
#include <optional>

namespace de120::cli {

// Runs the cable check of one port to its end and turns the result into text and an exit status. A
// CableCheck holds the outcome and a CloneSession drives it over a serial line, inside a Qt event
// loop that runs until the session reports that it has finished. Port trouble goes to stderr; the
// adapter report and the verdict go to stdout.
int RunTestCable(const Args& args) {
    if (args.size() != 1) return kExitUsage;
    std::optional<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "de120";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so one that main made for translations is
    // reused. Qt keeps referring to argc and argv, hence the statics.
    if (!QCoreApplication::instance()) app.emplace(argc, argv);

    const std::string device = PortDeviceName(args[0]);
    const SystemView system;
    auto check = std::make_unique<CableCheck>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference still reads the result after the run.
    CableCheck& machine = *check;
    CloneSession session(std::move(check), MakeSerialLine());
    const Result<QList<Error>> opened = session.open(QFile::decodeName(device.c_str()));
    if (!opened) {
        Fail(opened.error());
        for (const std::string& advice : OpenFailureAdvice(system, device, opened.error().number))
            std::cerr << TerminalText(advice) << '\n';
        return kExitTrouble;
    }
    std::cout << "Test Cable on " << TerminalText(device) << '\n';
    for (const std::string& line : AdapterReport(system, device, ListSystemSerialPorts()))
        std::cout << TerminalText(line) << '\n'; // the adapter's own names among them
    // Flushed so that the report comes before the warnings on stderr when both reach the same
    // terminal.
    std::cout << std::flush;
    for (const Error& w : *opened)
        std::cerr << "de120: " << TerminalText(ErrorMessage(w)) << '\n';
    QObject::connect(&session, &CloneSession::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    session.start();
    // A check that already ended inside start() needs no event loop.
    if (!session.isFinished()) QCoreApplication::exec();

    // Asked first: a failed port says nothing about the cable, so it ends as trouble and not as a
    // failed test.
    if (machine.portError()) {
        Fail(machine.message());
        return kExitTrouble;
    }
    std::cout << machine.message() << '\n';
    if (machine.phase() != TransferPhase::Done) {
        const std::string others = OtherHoldersAdvice(
            system, device, static_cast<int>(QCoreApplication::applicationPid()));
        if (!others.empty()) std::cout << TerminalText(others) << '\n'; // process names
    }
    if (machine.phase() == TransferPhase::Done) return kExitOk;
    // Not a verdict on the cable: what is on this port is something else.
    return machine.verdict() == CableVerdict::KeepsSending ? kExitTrouble : kExitFailure;
}

} // namespace de120::cli
