// Backups and the verify after a write on the real main window, against the radio emulator on
// a pseudo-terminal, with scripted message boxes and shortened pacing.
#include "files/backups_dialog.h"
#include "qtcore/qt_text.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "support/radio_emulator.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "transfer/clone_session.h"

#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

using namespace de120;
using namespace de120::test;
namespace fs = std::filesystem;

namespace {

// Cut to the 7392 bytes that the document's image and the backups are compared with.
std::string Sample() {
    std::string s = ReadBytes(DE120_TEST_DATA "/sample.120");
    s.resize(7392);
    return s;
}

// The sample with channel 0's frequency changed (146.52000 -> 146.42000).
std::string Changed() {
    std::string s = Sample();
    // Flipping the lowest bit takes the digit 5 to 4, so the two images differ in this one byte.
    s[1] = static_cast<char>(s[1] ^ 0x01);
    return s;
}

// Fills the memory behind the image up to the emulator's size with bytes running 0xA0 to 0xA6. The
// image must be 7392 bytes long: the count starts there and not at image.size(), so a shorter one
// would give too short a memory.
std::string RadioMemory(std::string image) {
    for (int i = 7392; i < RadioEmulator::kMemorySize; ++i)
        image.push_back(static_cast<char>(0xA0 + i % 7));
    return image;
}

// Sorted names, because a directory is listed in no set order. With the error code, a folder that
// does not exist gives an empty list and does not throw, which a test expecting no backups relies
// on.
std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (!e.path().filename().string().starts_with('.')) // not the store's own record
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Each test builds a window, points the port setting at an emulator, queues the answers to the
// coming boxes and then triggers a menu action. Transfers run in the event loop, so a test waits
// for the transfer object to go away before it looks at the document, the status texts and the
// backups folder. The window works with the same ui, files and settings objects that the tests
// change after it is built.
class BackupVerifyGuiTest : public QObject {
    Q_OBJECT

    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<RadioEmulator> radio;

    // The tests never create this folder themselves; it appears with the first backup.
    std::string backups() const { return dir->file("backups"); }
    // Called by each test and not by init(), so that a test can first write files or change
    // settings.
    void makeWindow() {
        form = std::make_unique<MainWindow>(ui, files, settings);
        form->resize(800, 600);
        form->show();
    }
    // Every emulator has its own device path, so the port setting is renewed with each start, also
    // when the window is already open. A failed QVERIFY here leaves only this function, not the
    // test that called it.
    void startRadio(RadioEmulator::Mode mode, const std::string& memory = {}) {
        radio = std::make_unique<RadioEmulator>(mode, memory);
        QVERIFY(radio->Start());
        settings.values[QStringLiteral("CommPort")] = QString::fromStdString(radio->devicePath());
    }
    // Null when no transfer is running, which is how the tests tell that one is over.
    QObject* transfer() const { return form->findChild<QObject*>(QStringLiteral("GuiTransfer")); }
    // Runs the event loop until the running transfer is over.
    void waitForEnd() {
        // The loop ends when the transfer is destroyed or after 20 seconds, and the check below
        // tells the two apart. With no transfer running it returns at once, so a caller expecting
        // one that starts later must first wait for it to appear.
        if (QObject* t = transfer()) {
            QEventLoop loop;
            connect(t, &QObject::destroyed, &loop, &QEventLoop::quit);
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QVERIFY(!transfer());
    }
    // Reads the image from an emulator in send mode through the Read action, and checks that the
    // status line reports it complete. The answer is queued before the trigger, as the box may
    // come while trigger() is still running.
    void read(const std::string& image) {
        startRadio(RadioEmulator::Mode::Send, RadioMemory(image));
        ui.answer({MsgResult::Ok});
        Action(*form, "mnuRead")->trigger();
        waitForEnd();
        QVERIFY(StatusLine(*form).contains(QStringLiteral("complete")));
    }
    // Empty before the first box, so it can be polled while waiting for one.
    QString lastBox() const { return ui.shown.empty() ? QString() : ui.shown.back().text; }

  private slots:
    void init() {
        SetCommandTiming(TransferTiming{5, 3000, 1000});
        dir = std::make_unique<TempDir>();
        settings.values.clear();
        settings.values[QStringLiteral("BackupFolder")] = QString::fromStdString(backups());
        // Assigned in place, this drops answers, shown boxes and the whileShown callback left by
        // the test before.
        ui = ScriptedUi();
        files = ScriptedFileChooser();
    }
    // The window goes first, while the emulator it may be connected to and the folder it may write
    // to still exist.
    void cleanup() {
        form.reset();
        radio.reset();
        dir.reset();
    }

    void twoReadsAreTwoBackupsAndOneOpens() {
        makeWindow();
        read(Sample());
        read(Changed());
        const auto names = Files(backups());
        QCOMPARE(names.size(), std::size_t(2));
        for (const auto& n : names)
            QVERIFY(n.starts_with("VR-120 read "));
        QVERIFY(StatusLog(*form).contains(QStringLiteral("Backup: ")));

        Action(*form, "mnuBackups")->trigger();
        auto* dialog = form->findChild<BackupsDialog*>(QStringLiteral("BackupsDialog"));
        QVERIFY(dialog);
        const QAbstractItemModel& list = *dialog->table().model();
        // The newest backup is in row 0, so row 1 is the first read. Column 1 holds the kind and
        // column 3 the file name.
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(list.index(0, 1).data().toString(), QStringLiteral("read"));
        QCOMPARE(list.index(0, 2).data().toString(), QStringLiteral("14"));
        // The older one (the sample): the unsaved-changes question does not come, nothing changed.
        dialog->table().selectRow(1);
        // Copied out before the click, since the name is needed for the title and the path after
        // the dialog has done its work.
        const QString older = list.index(1, 3).data().toString();
        Control<QPushButton>(*dialog, "BackupsOpen")->click();
        // An untitled copy: Save asks for a name, the backup is never written over.
        QVERIFY(form->currentFilePath().isEmpty());
        QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - copy of ") + older));
        QCOMPARE(std::string(reinterpret_cast<const char*>(form->document().image().data()), 7392),
                 Sample());

        // Edited and saved: the Save As dialog comes; a name in the backups folder is refused
        // and the dialog comes again; the folder still holds the two reads, untouched.
        const std::string olderPath = backups() + "/" + older.toStdString();
        // Grid row 1 is channel 0.
        test::EditCell(form->document(), 1, ColTag, "EDIT");
        // Taken in turn: the first name lies in the backups folder and is refused, the second is
        // accepted, which makes two requests for one save.
        files.saveAnswers = {QString::fromStdString(backups() + "/mine.120"),
                             QString::fromStdString(dir->file("mine.120"))};
        QCOMPARE(form->saveImage(), MainWindow::SaveOutcome::Saved);
        QCOMPARE(files.saveRequests.size(), std::size_t(2));
        QCOMPARE(ui.texts().back(), QStringLiteral("The backups folder is kept by the program. "
                                                   "Save the image in another folder."));
        QCOMPARE(Files(backups()).size(), std::size_t(2));
        QCOMPARE(ReadBytes(olderPath), Sample());
        QCOMPARE(form->currentFilePath(), QString::fromStdString(dir->file("mine.120")));
    }

    // Show Folder without a file manager says where the folder is and copies its path.
    void showFolderWithoutAFileManagerSaysWhere() {
        makeWindow();
        read(Sample());
        Action(*form, "mnuBackups")->trigger();
        auto* dialog = form->findChild<BackupsDialog*>(QStringLiteral("BackupsDialog"));
        QVERIFY(dialog);
        const QString folder = QDir::toNativeSeparators(QString::fromStdString(backups()));
        // The opener reports failure in the first pass and success in the second, where the note
        // has to be hidden again.
        for (bool managed : {false, true}) {
            QString asked;
            // The lambda refers to variables of this pass, so it must not be called after the pass
            // ends; the next pass sets a new one.
            dialog->setFolderOpener([&](const QString& f) {
                asked = f;
                return managed;
            });
            // Emptied first, so that the path found below can only come from this click.
            QGuiApplication::clipboard()->clear();
            Control<QPushButton>(*dialog, "BackupsShowFolder")->click();
            QCOMPARE(asked, folder);
            QCOMPARE(dialog->folderNote().isVisible(), !managed);
            if (managed) continue;
            QVERIFY(dialog->folderNote().text().contains(folder));
            QVERIFY(dialog->folderNote().text().contains(QStringLiteral("copied")));
            QCOMPARE(QGuiApplication::clipboard()->text(), folder);
        }
        dialog->close();
    }

    // A plain file stands where the folder should be, so no folder can be made there. The read
    // must still complete, which read() checks, and only the status log tells of the missing
    // backup.
    void aBackupFolderThatCannotBeMadeLeavesTheReadGoingOn() {
        WriteBytes(dir->file("plain"), "x");
        settings.values[QStringLiteral("BackupFolder")] =
            QString::fromStdString(dir->file("plain"));
        makeWindow();
        read(Changed());
        QVERIFY(StatusLog(*form).contains(QStringLiteral("Backup not written: Error ")));
        QCOMPARE(std::string(reinterpret_cast<const char*>(form->document().image().data()), 7392),
                 Changed());
        QVERIFY(form->document().loaded());
    }

    // A save keeps the bytes the file held before it. The first save keeps the sample, the second
    // the edited image the first one wrote, and the third meets those same edited bytes again.
    void saveKeepsTheFileItReplaces() {
        const std::string file = dir->file("radio.120");
        WriteBytes(file, Sample());
        makeWindow();
        files.openAnswers.push_back(QString::fromStdString(file));
        form->openImage();
        test::EditCell(form->document(), 1, ColTag, "NEW");
        QCOMPARE(form->saveImage(), MainWindow::SaveOutcome::Saved);
        QCOMPARE(form->saveImage(), MainWindow::SaveOutcome::Saved);
        const auto names = Files(backups());
        // The second save replaced new bytes: two backups, the first holding the old file.
        QCOMPARE(names.size(), std::size_t(2));
        // Counted over both files, so it does not matter which of the two names sorts first.
        int holdingTheOldFile = 0;
        for (const auto& n : names) {
            QVERIFY(n.starts_with("radio before save "));
            holdingTheOldFile += ReadBytes(backups() + "/" + n) == Sample();
        }
        QCOMPARE(holdingTheOldFile, 1);
        // Saving the same again leaves no third one.
        QCOMPARE(form->saveImage(), MainWindow::SaveOutcome::Saved);
        QCOMPARE(Files(backups()).size(), std::size_t(2));
    }

    // The write, the verify question and the verify read run as one chain from a single trigger.
    // The emulator is swapped in the middle, so the image that is read back is the one that was
    // really received.
    void writeThenVerifyFindsTheSameImage() {
        makeWindow();
        files.openAnswers.push_back(SamplePath());
        form->openImage();
        startRadio(RadioEmulator::Mode::Receive);
        // When the verify question comes, the receiver is put in clone send mode with what it got.
        ui.whileShown = [this](const QString& text) {
            if (!text.startsWith(QStringLiteral("Verify the write now?"))) return;
            // The callback runs for other boxes too, hence the test above. The received memory can
            // be parsed only once the emulator has finished, and it is copied out because
            // startRadio() replaces that emulator.
            QVERIFY(radio->WaitUntilFinished(5000));
            const std::string got = radio->ParseWrite().memory;
            startRadio(RadioEmulator::Mode::Send, got);
        };
        // Yes goes to the verify question and the last Ok to the result box.
        ui.answer({MsgResult::Ok, MsgResult::Yes, MsgResult::Ok, MsgResult::Ok});
        Action(*form, "mnuWrite")->trigger();
        waitForEnd();
        // The verify read starts some time after the write has ended. Without this wait,
        // waitForEnd() could find no transfer and return before the read began.
        QTRY_VERIFY(transfer()); // the verify read
        waitForEnd();
        QTRY_COMPARE(lastBox(),
                     QStringLiteral("Verified: the VR-120 holds exactly the image that was sent."));
        // One file in all: the write keeps the image it sent, and the verify read adds nothing.
        const auto names = Files(backups());
        QCOMPARE(names.size(), std::size_t(1));
        QVERIFY(names[0].starts_with("VR-120 write "));
        QCOMPARE(ReadBytes(backups() + "/" + names[0]), Sample());
        QVERIFY(!form->document().modified());
    }

    // The receiver sends an image that differs in channel 0. The box names the window's value
    // first and the receiver's after the arrow, 146.52000 -> 146.42000, and the answer No declines
    // the new write.
    void verifyOfAChangedReceiverListsTheDifferencesAndOffersAWrite() {
        makeWindow();
        files.openAnswers.push_back(SamplePath());
        form->openImage();
        // A copy, not a reference, so that a change made by the verify would show in the
        // comparison below.
        const Image before = form->document().image();
        startRadio(RadioEmulator::Mode::Send, RadioMemory(Changed()));
        ui.answer({MsgResult::Ok, MsgResult::No});
        Action(*form, "mnuVerify")->trigger();
        waitForEnd();
        QTRY_VERIFY(lastBox().contains(QStringLiteral("Write the image again?")));
        QVERIFY(lastBox().contains(
            QStringLiteral("Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.42000 NFM Off")));
        QCOMPARE(ui.shown.back().buttons, MsgButtons::YesNo);
        // The grid and the document are not touched; a verify read keeps no backup.
        QVERIFY(form->document().image() == before);
        QCOMPARE(form->document().rows().cell(1, ColFreq), std::string("146.52000"));
        QVERIFY(Files(backups()).empty());
    }
};

// Makes a main() with an application object and runs the private slots, with init() and cleanup()
// around each test. The moc output is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(BackupVerifyGuiTest)
#include "backup_verify_gui_test.moc"
