// The Transfer menu on the real main window, against the radio emulator on a pseudo-terminal,
// with scripted message boxes. The pacing is shortened; the real pacing runs in the de120 tests.
#include "grid/grid_mapping.h"
#include "image/normal_form.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "support/radio_emulator.h"
#include "support/scripted_serial_line.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "transfer/clone_session.h"
#include "transfer/serial_line_qt.h"
#include "transfer/transfer_commands.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace de120;
using namespace de120::test;

namespace {

std::string Sample() {
    std::string s = ReadBytes(DE120_TEST_DATA "/sample.120");
    s.resize(7392);
    return s;
}

// The receiver's memory: an image, then blocks 231..239 with a pattern of their own.
std::string RadioMemory(std::string image) {
    for (int i = 7392; i < RadioEmulator::kMemorySize; ++i)
        image.push_back(static_cast<char>(0xA0 + i % 7));
    return image;
}

std::string ImageText(const Image& mem) {
    return std::string(reinterpret_cast<const char*>(mem.data()), mem.size());
}

// The sample with one channel label changed, so that a read visibly replaces the image.
std::string OtherImage() {
    std::string s = Sample();
    for (int i = 0; i < 64; ++i)
        s[1000 + i] = static_cast<char>(s[1000 + i] ^ 0x01);
    return s;
}

// An image as the document holds it once received: its channels as the rows write them.
std::string AsReceived(const std::string& bytes) {
    Image mem{};
    std::copy_n(bytes.begin(), mem.size(), mem.begin());
    return ImageText(ChannelsInNormalForm(mem));
}

} // namespace

class TransferGuiTest : public QObject {
    Q_OBJECT

    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<RadioEmulator> radio;

    void makeWindow() {
        ui = ScriptedUi();
        form = std::make_unique<MainWindow>(ui, files, settings);
        form->resize(800, 600);
        form->show();
    }
    void startRadio(RadioEmulator::Mode mode, const std::string& memory = {},
                    RadioFaults faults = {}) {
        radio = std::make_unique<RadioEmulator>(mode, memory, faults);
        QVERIFY(radio->Start());
        settings.values[QStringLiteral("CommPort")] = QString::fromStdString(radio->devicePath());
    }
    void openSample() {
        files.openAnswers.push_back(QStringLiteral(DE120_TEST_DATA "/sample.120"));
        form->openImage();
        QCOMPARE(ImageText(form->document().image()), Sample());
    }
    bool running() const { return form->findChild<QObject*>(QStringLiteral("GuiTransfer")); }
    QWidget* bar() const { return form->findChild<QWidget*>(QStringLiteral("TransferBar")); }
    // Runs the event loop until the transfer is over (QTRY's waits sleep between rounds,
    // which would slow the exchange down).
    void waitForEnd() {
        if (QObject* t = form->findChild<QObject*>(QStringLiteral("GuiTransfer"))) {
            QEventLoop loop;
            connect(t, &QObject::destroyed, &loop, &QEventLoop::quit);
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QVERIFY(!running());
    }

  private slots:
    void init() {
        SetCommandTiming(TransferTiming{5, 3000, 1000});
        settings.values.clear();
    }
    void cleanup() {
        form.reset();
        radio.reset();
    }

    void readFillsTheWindowFromTheReceiver() {
        makeWindow();
        Announcements announcements(*form);
        startRadio(RadioEmulator::Mode::Send, RadioMemory(Sample()));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();

        // While it runs: menus and grid disabled, the Cancel button and the progress bar shown.
        QVERIFY(running());
        QVERIFY(bar());
        QVERIFY(!Menu(*form, "mnuFile")->menuAction()->isEnabled());
        QVERIFY(!Menu(*form, "mnuTransfer")->menuAction()->isEnabled());
        QTRY_VERIFY(form->findChild<QProgressBar*>(QStringLiteral("TransferProgress"))->value() >
                    10);
        QVERIFY(StatusLine(*form).startsWith(QStringLiteral("Reading from VR-120: ")));
        waitForEnd();
        // A screen reader is told the end once; the progress on the way is the progress bar's.
        QCOMPARE(announcements.told, QStringList{QStringLiteral("Read from VR-120 complete.")});

        QCOMPARE(ui.shown.size(), std::size_t(1));
        QCOMPARE(ui.shown[0].title, QStringLiteral("Read From VR-120"));
        QCOMPARE(ui.shown[0].text,
                 QStringLiteral("1. Hold down [Func] + [Band] on the VR-120 and power it on. It "
                                "should say RX TX.\r\n2. Click OK to close this box.\r\n3. Press "
                                "[Mode] on the VR-120 to start the read."));
        QCOMPARE(ui.shown[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(ui.shown[0].icon, MsgIcon::None);

        QCOMPARE(ImageText(form->document().image()), Sample());
        QCOMPARE(StatusLine(*form), QStringLiteral("Read from VR-120 complete."));
        QVERIFY(form->document().loaded());
        QVERIFY(Action(*form, "mnuWrite")->isEnabled());
        QVERIFY(form->gridView().isEnabled());
        QVERIFY(!IsChanged(*form)); // the image as read counts as saved
        // The grid shows the image: row 1 as the image's first channel gives it.
        GridData expected;
        ImageToGrid(expected, form->document().image());
        QCOMPARE(form->document().rows().cell(1, 2), expected.cell(1, 2));
        QVERIFY(!bar());
        QCOMPARE(radio->requests(), 242);
        const QString log = StatusLog(*form);
        QVERIFY2(log.contains(QString::fromStdString(radio->devicePath())), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("726 bytes sent")));
        QVERIFY(log.contains(QStringLiteral("Complete.")));
    }

    // The grid is disabled while a transfer runs (its keyboard focus goes on to a button); when
    // the transfer is over the keyboard is the grid's again, at its current cell.
    void theGridHasTheKeyboardAfterATransfer() {
        makeWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        openSample();
        GridView& grid = form->gridView();
        QTRY_VERIFY(grid.hasFocus());
        test::SetCurrent(form->document(), 5, 2);
        startRadio(RadioEmulator::Mode::Send, RadioMemory(OtherImage()));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        QVERIFY(!grid.isEnabled());
        QVERIFY(!grid.hasFocus());
        waitForEnd();
        QCOMPARE(StatusLine(*form), QStringLiteral("Read from VR-120 complete."));
        // The image read has a tab of its own, whose grid has the keyboard; the other's is
        // usable again.
        QCOMPARE(form->tabCount(), 2);
        GridView& received = form->gridView();
        QVERIFY(&received != &grid);
        QVERIFY(grid.isEnabled());
        QVERIFY(received.hasFocus());
        const int row = form->document().rows().currentRow;
        QTest::keyClick(&received, Qt::Key_Down);
        QCOMPARE(form->document().rows().currentRow, row + 1);
    }

    // A read gives an untitled image: Save asks for a name instead of writing over the file that
    // was open before the read.
    void readImageIsUntitled() {
        TempDir dir;
        const std::string mine = dir.file("mine.120");
        std::filesystem::copy_file(DE120_TEST_DATA "/sample.120", mine);
        makeWindow();
        files.openAnswers.push_back(QString::fromStdString(mine));
        form->openImage();
        QCOMPARE(form->currentFilePath(), QString::fromStdString(mine));
        startRadio(RadioEmulator::Mode::Send, RadioMemory(OtherImage()));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        waitForEnd();
        QCOMPARE(ImageText(form->document().image()), AsReceived(OtherImage()));
        QVERIFY(form->currentFilePath().isEmpty());
        const QRegularExpression title(
            QStringLiteral("^VR-120 Norvane v\\d+\\.\\d+ - read from %1 at \\d\\d:\\d\\d$")
                .arg(QRegularExpression::escape(QString::fromStdString(radio->devicePath()))));
        QVERIFY2(title.match(form->caption()).hasMatch(), qPrintable(form->caption()));
        // Save asks for a name (cancelled here): the file open before the read is as it was.
        QCOMPARE(form->saveImage(), MainWindow::SaveOutcome::Cancelled);
        QCOMPARE(files.saveRequests.size(), std::size_t(1));
        QCOMPARE(ReadBytes(mine), Sample());
    }

    // Cancelling the read's or the write's instructions leaves the status window's log of the
    // last transfer.
    void cancelledInstructionsKeepTheLog() {
        makeWindow();
        openSample();
        for (const char* entry : {"mnuRead", "mnuWrite"}) {
            form->workspace().clearLog();
            form->workspace().appendLog(QStringLiteral("Ended 14:02:11 (12.7 s)"));
            ui.answer({MsgResult::Cancel});
            Action(*form, entry)->trigger();
            QCOMPARE(StatusLog(*form), QStringLiteral("Ended 14:02:11 (12.7 s)"));
            QVERIFY(!running());
        }
    }

    void fastReadIsAnOptionKeptInTheSettings() {
        // Off unless chosen; the entry's check is the stored "FastRead".
        makeWindow();
        QAction* fast = Action(*form, "mnuFastRead");
        QVERIFY(fast);
        QCOMPARE(fast->text(), QStringLiteral("&Fast Read"));
        QVERIFY(fast->isCheckable());
        QVERIFY(!fast->isChecked());
        QVERIFY(fast->isEnabled());
        QVERIFY(Menu(*form, "mnuTransfer")->actions().contains(fast));
        fast->trigger();
        QCOMPARE(settings.values.value(QStringLiteral("FastRead")), QStringLiteral("True"));

        // A new window starts with it checked; the read runs at the fast pace and logs G.
        makeWindow();
        QVERIFY(Action(*form, "mnuFastRead")->isChecked());
        startRadio(RadioEmulator::Mode::Send, RadioMemory(Sample()));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        waitForEnd();
        QCOMPARE(ImageText(form->document().image()), Sample());
        QCOMPARE(StatusLine(*form), QStringLiteral("Read from VR-120 complete."));
        QCOMPARE(radio->busyWireSends(), 0);
        const QString log = StatusLog(*form);
        QVERIFY2(log.contains(QStringLiteral(
                     "Fast read: waits 25 ms after each block until the line has been measured.")),
                 qPrintable(log));
        // The measured wait: 2.9 ms on a line this quick, more when the machine is busy,
        // never outside 2.9 to 25 ms.
        const QRegularExpressionMatch measured =
            QRegularExpression(QStringLiteral("Fast read: waits ([0-9.]+) ms after each block "
                                              "\\(the longest gap between bytes was"))
                .match(log);
        QVERIFY2(measured.hasMatch(), qPrintable(log));
        const double g = measured.captured(1).toDouble();
        QVERIFY2(g >= 2.9 && g <= 25, qPrintable(log));
        // The summary says the time and the wait in plain words.
        QVERIFY2(log.contains(QRegularExpression(
                     QStringLiteral("Fast read: [0-9]+\\.[0-9] s \\(waits %1 ms after each "
                                    "block\\)\\.")
                         .arg(QRegularExpression::escape(measured.captured(1))))),
                 qPrintable(log));

        // Unchecked again: stored, and the next read is the standard one.
        Action(*form, "mnuFastRead")->trigger();
        QCOMPARE(settings.values.value(QStringLiteral("FastRead")), QStringLiteral("False"));
        startRadio(RadioEmulator::Mode::Send, RadioMemory(OtherImage()));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        waitForEnd();
        QCOMPARE(ImageText(form->document().image()), AsReceived(OtherImage()));
        QVERIFY(!StatusLog(*form).contains(QStringLiteral("Fast read")));
    }

    void failedOrCancelledReadKeepsTheImage() {
        struct Case {
            const char* name;
            RadioFaults faults;
            bool cancel;
            QString message;
            QString status;
            bool portLost = false; // the receiver's end of the line goes away mid-read
        };
        RadioFaults stall, badChecksum;
        stall.stallAt = 100;
        badChecksum.badChecksumBlock = 60;
        const Case cases[] = {
            {"stall", stall, false, QStringLiteral("The VR-120 did not answer for 1 seconds"),
             QStringLiteral("Read from VR-120 failed.")},
            {"bad checksum", badChecksum, false,
             QStringLiteral("Block 60 from the VR-120 has a bad checksum"),
             QStringLiteral("Read from VR-120 failed.")},
            {"Escape", {}, true, {}, QStringLiteral("Read from VR-120 cancelled.")},
            {"port lost",
             {},
             false,
             QStringLiteral("Error 8020: The cable was unplugged or the port went away during the "
                            "read. The read was stopped and the image was left as it was."),
             QStringLiteral("Read from VR-120 failed."),
             true},
        };
        for (const auto& c : cases) {
            makeWindow();
            Announcements announcements(*form);
            openSample();
            startRadio(RadioEmulator::Mode::Send, RadioMemory(OtherImage()), c.faults);
            ui.answer({MsgResult::Ok});
            Action(*form, "mnuRead")->trigger();
            if (c.cancel) {
                QTRY_VERIFY(radio->requests() > 30);
                QTest::keyClick(form.get(), Qt::Key_Escape);
            }
            if (c.portLost) {
                QTRY_VERIFY(radio->requests() > 30);
                radio->Stop();
            }
            waitForEnd();
            QVERIFY2(ImageText(form->document().image()) == Sample(), c.name);
            QCOMPARE(StatusLine(*form), c.status);
            QCOMPARE(announcements.told, QStringList{c.status});
            QVERIFY2(Action(*form, "mnuWrite")->isEnabled() &&
                         Menu(*form, "mnuFile")->menuAction()->isEnabled(),
                     c.name);
            QVERIFY(!bar());
            if (c.cancel) {
                QCOMPARE(ui.shown.size(), std::size_t(1)); // no box after a cancel
                const int requests = radio->requests();
                QTest::qWait(100);
                QCOMPARE(radio->requests(), requests); // the port is closed: nothing more asked
            } else {
                QCOMPARE(ui.shown.size(), std::size_t(2));
                QVERIFY2(ui.shown[1].text.startsWith(c.message), qPrintable(ui.shown[1].text));
                QVERIFY(ui.shown[1].text.contains(QStringLiteral("image was left as it was")));
            }
            // The system's own words about a lost port are in the log only.
            if (c.portLost) {
                QVERIFY2(!ui.shown[1].text.contains(QStringLiteral("The port ")),
                         qPrintable(ui.shown[1].text));
                QVERIFY2(StatusLog(*form).contains(QStringLiteral("as it was. (The port ")),
                         qPrintable(StatusLog(*form)));
            }
        }
    }

    void readThatCannotStartLeavesTheWindowAsItWas() {
        // Cancel in the instructions: nothing opened, nothing changed.
        makeWindow();
        startRadio(RadioEmulator::Mode::Send, RadioMemory(Sample()));
        ui.answer({MsgResult::Cancel});
        Action(*form, "mnuRead")->trigger();
        QVERIFY(!running());
        QTest::qWait(50);
        QVERIFY(!radio->lineSettingsSeen());
        QVERIFY(Menu(*form, "mnuFile")->menuAction()->isEnabled());
        QVERIFY(!Action(*form, "mnuWrite")->isEnabled());

        // A port that does not exist: the error form, and the nothing-loaded state stays (no
        // Save or Write of an empty image).
        TempDir dir;
        settings.values[QStringLiteral("CommPort")] = QString::fromStdString(dir.file("ttyNone"));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        QVERIFY(!running());
        QCOMPARE(ui.shown.size(), std::size_t(3));
        QCOMPARE(ui.shown[2].title, QStringLiteral("Error"));
        QVERIFY2(ui.shown[2].text.startsWith(QStringLiteral("Error 8002: ")),
                 qPrintable(ui.shown[2].text));
        QVERIFY(Menu(*form, "mnuFile")->menuAction()->isEnabled());
        QVERIFY(Menu(*form, "mnuTransfer")->menuAction()->isEnabled());
        QVERIFY(!Action(*form, "mnuWrite")->isEnabled());
        QVERIFY(!Action(*form, "mnuSaveOnly")->isEnabled());
        QVERIFY(!form->gridView().isEnabled());
        QVERIFY(!bar());
    }

    // A read asks nothing about the changes of the image shown: it fills a tab of its own, and
    // the changed image stays in its tab as it was.
    void readKeepsTheChangedImageInItsTab() {
        makeWindow();
        openSample();
        startRadio(RadioEmulator::Mode::Send, RadioMemory(OtherImage()));
        test::EditCell(form->document(), 1, 1, "EDITED");
        QVERIFY(IsChanged(*form));
        Document& changed = form->document();
        const std::string edited = ImageText(changed.image());

        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        QVERIFY(running());
        QCOMPARE(ui.shown.size(), std::size_t(1));
        QCOMPARE(ui.shown[0].title, QStringLiteral("Read From VR-120"));
        waitForEnd();
        QCOMPARE(form->tabCount(), 2);
        QCOMPARE(form->currentTab(), 1);
        QCOMPARE(ImageText(form->document().image()), AsReceived(OtherImage()));
        QVERIFY(form->currentFilePath().isEmpty());
        QVERIFY(form->tabs().tabText(1).contains(QStringLiteral("read from ")));
        QCOMPARE(ImageText(changed.image()), edited);
        QVERIFY(changed.modified());
        QCOMPARE(PathFromCore(changed.path()), QStringLiteral(DE120_TEST_DATA "/sample.120"));
    }

    void writeSendsTheGridsImage() {
        makeWindow();
        Announcements announcements(*form);
        openSample();
        startRadio(RadioEmulator::Mode::Receive);
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuWrite")->trigger();
        QVERIFY(running());
        QVERIFY(!Menu(*form, "mnuFile")->menuAction()->isEnabled());
        waitForEnd();
        QCOMPARE(ui.shown.size(), std::size_t(1));
        QCOMPARE(ui.shown[0].title, QStringLiteral("Write To VR-120"));
        QCOMPARE(ui.shown[0].text,
                 QStringLiteral("1. Hold down [Func] + [Band] on the VR-120 and power it on. It "
                                "should say RX TX.\r\n2. Press [Scan] on the VR-120. It should "
                                "say R.\r\n3. Click OK on this box to begin."));
        QCOMPARE(StatusLine(*form), QStringLiteral("Write To VR-120 complete."));
        QCOMPARE(announcements.told, QStringList{QStringLiteral("Write To VR-120 complete.")});
        QVERIFY(radio->WaitUntilFinished(1000));
        const auto report = radio->ParseWrite();
        QVERIFY2(report.wellFormed, report.problem.c_str());
        QCOMPARE(report.memory.substr(0, 7392), Sample());
        QVERIFY(Action(*form, "mnuWrite")->isEnabled());
        QVERIFY(StatusLog(*form).contains(QStringLiteral("9144 bytes sent")));
    }

    // An image from elsewhere whose channels the rows write in another form: the write sends
    // them as a save would write them, the grid copied into the image once more.
    void writeSendsTheChannelsAsTheGridWritesThem() {
        TempDir dir;
        const std::string path = dir.file("other.120");
        WriteBytes(path, OtherImage());
        QVERIFY(AsReceived(OtherImage()) != OtherImage());
        makeWindow();
        files.openAnswers.push_back(QString::fromStdString(path));
        form->openImage();
        startRadio(RadioEmulator::Mode::Receive);
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuWrite")->trigger();
        waitForEnd();
        QVERIFY(radio->WaitUntilFinished(1000));
        const auto report = radio->ParseWrite();
        QVERIFY2(report.wellFormed, report.problem.c_str());
        QCOMPARE(report.memory.substr(0, 7392), AsReceived(OtherImage()));
    }

    void writeWithoutEchoAsks() {
        makeWindow();
        openSample();
        RadioFaults noEcho;
        noEcho.echo = false;
        startRadio(RadioEmulator::Mode::Receive, {}, noEcho);
        ui.answer({MsgResult::Ok, MsgResult::No});
        Action(*form, "mnuWrite")->trigger();
        waitForEnd();
        QCOMPARE(ui.shown.size(), std::size_t(2));
        QCOMPARE(ui.shown[1].text, QStringLiteral("No echo from the clone cable: is the VR-120 "
                                                  "connected and in clone mode?"));
        QCOMPARE(ui.shown[1].buttons, MsgButtons::YesNo);
        QTest::qWait(50);
        QCOMPARE(radio->received().size(), std::size_t(8));
        QVERIFY(Action(*form, "mnuWrite")->isEnabled());
    }

    void lineFailureWhileTheNoEchoQuestionIsOpen() {
        // The receiver's side of the line goes away while the user reads the question (a
        // real box runs the event loop meanwhile): the write ends with the port's error, and
        // the answer given afterwards changes nothing.
        makeWindow();
        openSample();
        RadioFaults noEcho;
        noEcho.echo = false;
        startRadio(RadioEmulator::Mode::Receive, {}, noEcho);
        ui.answer({MsgResult::Ok, MsgResult::Yes});
        Announcements announcements(*form);
        bool asked = false;
        ui.whileShown = [&](const QString& text) {
            if (asked || !text.startsWith(QStringLiteral("No echo"))) return;
            asked = true;
            radio->Stop();
            QEventLoop loop;
            QTimer::singleShot(500, &loop, &QEventLoop::quit);
            loop.exec();
        };
        Action(*form, "mnuWrite")->trigger();
        waitForEnd();
        QVERIFY(asked);
        ui.whileShown = nullptr;
        QVERIFY(!bar());
        QVERIFY(Action(*form, "mnuWrite")->isEnabled() &&
                Menu(*form, "mnuFile")->menuAction()->isEnabled());
        QCOMPARE(StatusLine(*form), QStringLiteral("Write To VR-120 failed."));
        QCOMPARE(announcements.told, QStringList{QStringLiteral("Write To VR-120 failed.")});
        // The failure is told once the question is answered, not in a box over it.
        const QStringList texts = ui.texts();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[1].startsWith(QStringLiteral("No echo")));
        QVERIFY2(texts[2].startsWith(QStringLiteral("Error 8020: ")), qPrintable(texts[2]));
        // No frame went out: the receiver holds nothing of this write.
        QVERIFY2(!texts[2].contains(QStringLiteral("partial image")), qPrintable(texts[2]));
        QCOMPARE(ImageText(form->document().image()), Sample());
    }

    void portFailsWhileTheQuestionIsOpenOnAScriptedLine() {
        // The same as above without a clock or a device: the line fails at the moment the
        // question box is on the screen.
        makeWindow();
        openSample();
        ScriptedLineLog log;
        ScriptedSerialLine* line = nullptr; // owned by the transfer, gone once it ended
        TransferCommands::Of(form->workspace())->setLineFactory([&] {
            auto made = std::make_unique<ScriptedSerialLine>(log);
            line = made.get();
            return made;
        });
        ui.answer({MsgResult::Ok, MsgResult::Yes});
        bool failedUnderTheBox = false;
        ui.whileShown = [&](const QString& text) {
            if (!text.startsWith(QStringLiteral("No echo"))) return;
            QVERIFY(running());
            line->fail();
            failedUnderTheBox = true;
            // While the box is open the transfer has not been wound up under it.
            QVERIFY(running());
            QCOMPARE(ui.shown.size(), std::size_t(1));
        };
        Action(*form, "mnuWrite")->trigger();
        QVERIFY(line && log.opened);
        waitForEnd();
        ui.whileShown = nullptr;
        QVERIFY(failedUnderTheBox);
        QCOMPARE(log.sent, QByteArray(kWriteOpening.data(), int(kWriteOpening.size())));
        QVERIFY(!log.opened);
        const QStringList texts = ui.texts();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[1].startsWith(QStringLiteral("No echo")));
        QCOMPARE(
            texts[2],
            QStringLiteral("Error 8020: The cable was unplugged or the port went away during the "
                           "write."));
        QVERIFY(StatusLog(*form).contains(QStringLiteral("(The port failed.)")));
        QCOMPARE(StatusLine(*form), QStringLiteral("Write To VR-120 failed."));
        QVERIFY(form->mode() == MainWindow::Mode::Loaded);
    }

    void portFailuresInTheErrorForm() {
        startRadio(RadioEmulator::Mode::Receive);
        const QString device = QString::fromStdString(radio->devicePath());
        QtSerialLine first, second;
        // The error of a line that cannot be opened, as shown.
        auto openError = [](QtSerialLine& line, const QString& name) {
            const Result<QList<Error>> r = line.open(name);
            return r ? Error{} : r.error();
        };
        Error error;
        // A pseudo-terminal refuses DTR and RTS and keeps no parity: no warning for either.
        const Result<QList<Error>> opened = first.open(device);
        QVERIFY(opened);
        QVERIFY2(opened->isEmpty(), qPrintable(ErrorText(opened->value(0))));
        QVERIFY(!first.controlLinesRaised());
        // Held by another program.
        error = openError(second, device);
        QCOMPARE(error.number, kErrPortInUse);
        QVERIFY2(ErrorText(error).startsWith(QStringLiteral("Error 8005: Port already open")),
                 qPrintable(ErrorText(error)));
        first.close();
        QVERIFY(second.open(device));
        second.close();

        TempDir dir;
        const QString missing = QString::fromStdString(dir.file("ttyNone"));
        error = openError(first, missing);
        QCOMPARE(
            ErrorText(error),
            QStringLiteral("Error 8002: Invalid port number: there is no port %1.").arg(missing));
        error = openError(first, QString());
        QCOMPARE(error.number, kErrPortNotFound);
        // A plain file or a folder exists but is no port.
        WriteBytes(dir.file("plain"), "");
        for (const QString& path : {QString::fromStdString(dir.file("plain")),
                                    QString::fromStdString(dir.path().string())}) {
            error = openError(first, path);
            QCOMPARE(ErrorText(error),
                     QStringLiteral("Error 8010: Could not open %1: it is not a serial device.")
                         .arg(path));
        }

        // No permission: the advice (which group, or a udev rule) is PermissionAdvice's.
        if (::geteuid() == 0) QSKIP("root may open any device");
        const std::string locked = dir.file("ttyLocked");
        WriteBytes(locked, "");
        ::chmod(locked.c_str(), 0);
        error = openError(first, QString::fromStdString(locked));
        QCOMPARE(error.number, kErrPermission);
        QVERIFY2(ErrorText(error).contains(QStringLiteral("You are not allowed to use")),
                 qPrintable(ErrorText(error)));
    }

    void onlyARealLossOfTheLineEndsATransfer() {
        // QSerialPort's error signal can carry a stale code and text (the errno of an earlier
        // call) while the line still works; only a device that is really gone fails the line.
        startRadio(RadioEmulator::Mode::Receive);
        QtSerialLine line;
        QVERIFY(line.open(QString::fromStdString(radio->devicePath())));
        QList<int> failed;
        connect(&line, &SerialLine::lineFailed, this,
                [&](const Error& e) { failed.append(e.number); });
        auto* port = line.findChild<QSerialPort*>();
        QVERIFY(port);
        for (auto stale :
             {QSerialPort::ReadError, QSerialPort::ResourceError, QSerialPort::UnknownError})
            emit port->errorOccurred(stale);
        QCOMPARE(failed.count(), 0);
        line.send(QByteArray(kReadRequest.data(), 3));
        QTRY_VERIFY(radio->received().size() >= 3); // the line still carries bytes
        radio->Stop();
        emit port->errorOccurred(QSerialPort::ResourceError);
        QTRY_VERIFY(!failed.isEmpty());
        QCOMPARE(failed.first(), kErrLine);
    }

    void closingTheWindowEndsAWrite() {
        makeWindow();
        openSample();
        startRadio(RadioEmulator::Mode::Receive);
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuWrite")->trigger();
        QTRY_VERIFY(radio->received().size() > 1000);
        form->close();
        QTRY_VERIFY(!running());
        QVERIFY(ui.shown.back().text.contains(QStringLiteral("partial image")));
        const std::size_t got = radio->received().size();
        QTest::qWait(100);
        QCOMPARE(radio->received().size(), got); // nothing more after the close
        QVERIFY(got < 9144);
    }
};

QTEST_MAIN(TransferGuiTest)
#include "transfer_gui_test.moc"
