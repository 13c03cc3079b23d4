// The backup a save keeps of the file it replaces, on the real main window: made through the
// save's own checks (a link the save refuses is not copied), and private to the user.
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QTest>

#include <filesystem>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace de120;
using namespace de120::test;
namespace fs = std::filesystem;

namespace {

std::string Sample() {
    std::string s = ReadBytes(DE120_TEST_DATA "/sample.120");
    s.resize(7392);
    return s;
}

// The backups in folder; the store's own record of what it wrote (a hidden file) left out.
std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (!e.path().filename().string().starts_with('.'))
            out.push_back(e.path().filename().string());
    return out;
}

} // namespace

class BackupBeforeSaveTest : public QObject {
    Q_OBJECT

    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<MainWindow> form;

    std::string backups() const { return dir->file("backups/of/mine"); }
    void openSample() {
        WriteBytes(dir->file("opened.120"), Sample());
        form = std::make_unique<MainWindow>(ui, files, settings);
        form->show();
        files.openAnswers.push_back(QString::fromStdString(dir->file("opened.120")));
        form->openImage();
        test::EditCell(form->document(), 1, ColTag, "NEW");
    }

  private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        settings.values.clear();
        settings.values[QStringLiteral("BackupFolder")] = QString::fromStdString(backups());
        ui = ScriptedUi();
        files = ScriptedFileChooser();
    }
    void cleanup() {
        form.reset();
        dir.reset();
    }

#ifndef _WIN32
    void aLinkTheSaveRefusesIsNotCopiedEither() {
        if (::geteuid() != 0) QSKIP("needs root to give the link another owner");
        // Another user plants share.120 -> the user's private file in a folder like /tmp.
        const std::string shared = dir->file("tmp");
        fs::create_directory(shared);
        ::chmod(shared.c_str(), 01777);
        const std::string secret = dir->file("private.key");
        WriteBytes(secret, "the user's private key, not an image");
        ::chmod(secret.c_str(), 0600);
        const std::string link = shared + "/share.120";
        fs::create_symlink(secret, link);
        QCOMPARE(::lchown(link.c_str(), 4343, static_cast<gid_t>(-1)), 0);

        openSample();
        files.saveAnswers.push_back(QString::fromStdString(link));
        ui.answer({MsgResult::Yes, MsgResult::Ok}); // replace it; then the error
        QCOMPARE(form->saveImageAs(), MainWindow::SaveOutcome::Failed);
        QVERIFY(ui.shown.back().text.startsWith(QStringLiteral("Error 70: Permission denied: ")));
        QCOMPARE(ReadBytes(secret), std::string("the user's private key, not an image"));
        QCOMPARE(Files(backups()), std::vector<std::string>());
    }

    void backupsAndTheirFolderAreTheUsersAlone() {
        const mode_t before = ::umask(022);
        WriteBytes(dir->file("radio.120"), Sample());
        ::chmod(dir->file("radio.120").c_str(), 0644);
        openSample();
        files.saveAnswers.push_back(QString::fromStdString(dir->file("radio.120")));
        ui.answer({MsgResult::Yes});
        const auto outcome = form->saveImageAs();
        ::umask(before);
        QCOMPARE(outcome, MainWindow::SaveOutcome::Saved);
        const auto names = Files(backups());
        QCOMPARE(names.size(), std::size_t(1));
        QVERIFY(names[0].starts_with("radio before save "));
        QCOMPARE(ReadBytes(backups() + "/" + names[0]), Sample());
        struct stat st {};
        QCOMPARE(::stat((backups() + "/" + names[0]).c_str(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        // The store's record of its backups names them: as private.
        QCOMPARE(::stat((backups() + "/.backups-written").c_str(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        // The folders the store made, each of them.
        for (const std::string& folder :
             {backups(), dir->file("backups/of"), dir->file("backups")}) {
            QCOMPARE(::stat(folder.c_str(), &st), 0);
            QCOMPARE(st.st_mode & 0777, mode_t(0700));
        }
        // The saved file keeps its own permissions.
        QCOMPARE(::stat(dir->file("radio.120").c_str(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0644));
    }
#endif

    void aLongNameStillHasItsBackup() {
        const std::string longName = dir->file(std::string(240, 'n') + ".120");
        WriteBytes(longName, Sample());
        openSample();
        files.saveAnswers.push_back(QString::fromStdString(longName));
        ui.answer({MsgResult::Yes});
        QCOMPARE(form->saveImageAs(), MainWindow::SaveOutcome::Saved);
        const auto names = Files(backups());
        QCOMPARE(names.size(), std::size_t(1));
        QVERIFY(names[0].starts_with(std::string(100, 'n')));
        QCOMPARE(ReadBytes(backups() + "/" + names[0]), Sample());
    }

    // No backup can be made (the folder would be inside a file): the user is asked, No keeps
    // the file as it was, Yes replaces it without one.
    void aSaveWithoutABackupIsAskedFirst() {
        WriteBytes(dir->file("plain"), "x");
        settings.values[QStringLiteral("BackupFolder")] =
            QString::fromStdString(dir->file("plain"));
        WriteBytes(dir->file("radio.120"), Sample());
        openSample();
        for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
            files.saveAnswers.push_back(QString::fromStdString(dir->file("radio.120")));
            ui.shown.clear();
            ui.answer({MsgResult::Yes, answer}); // replace it; then without a backup?
            const auto outcome = form->saveImageAs();
            QCOMPARE(ui.shown.size(), std::size_t(2));
            QVERIFY(ui.shown[1].text.startsWith(QStringLiteral("No backup of ")));
            QVERIFY(ui.shown[1].text.contains(QStringLiteral("Error ")));
            QCOMPARE(ui.shown[1].buttons, MsgButtons::YesNoDefaultNo);
            if (answer == MsgResult::No) {
                QCOMPARE(outcome, MainWindow::SaveOutcome::Cancelled);
                QCOMPARE(ReadBytes(dir->file("radio.120")), Sample());
                QVERIFY(form->document().modified());
            } else {
                QCOMPARE(outcome, MainWindow::SaveOutcome::Saved);
                QVERIFY(ReadBytes(dir->file("radio.120")) != Sample());
            }
        }
        // A new file replaces nothing: nothing to ask.
        files.saveAnswers.push_back(QString::fromStdString(dir->file("new.120")));
        ui.shown.clear();
        QCOMPARE(form->saveImageAs(), MainWindow::SaveOutcome::Saved);
        QVERIFY(ui.shown.empty());
    }

    void aBackupHoldsTheWholeFileItReplaces() {
        std::string longer = Sample() + std::string(3000, '\x5A');
        WriteBytes(dir->file("long.bin"), longer);
        openSample();
        files.saveAnswers.push_back(QString::fromStdString(dir->file("long.bin")));
        ui.answer({MsgResult::Yes});
        QCOMPARE(form->saveImageAs(), MainWindow::SaveOutcome::Saved);
        const auto names = Files(backups());
        QCOMPARE(names.size(), std::size_t(1));
        QCOMPARE(ReadBytes(backups() + "/" + names[0]), longer);
        // The save kept the tail after the new image.
        QCOMPARE(ReadBytes(dir->file("long.bin")).substr(7392), std::string(3000, '\x5A'));
    }
};

QTEST_MAIN(BackupBeforeSaveTest)
#include "backup_before_save_qtest.moc"
