// Install and Uninstall on real temporary folders, with the registration program, message
// boxes, status line and pauses recorded.
#include "installer/installer_core.h"
#include "installer/platform.h"
#include "recorders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace gantrel::test {
namespace {

const QString kMscomm = QStringLiteral("mscomm32.ocx");
const QString kFlex = QStringLiteral("msflxgrd.ocx");

// Gives each test its own temporary folders and a set of recorders that write to one journal.
// Tests compare the whole journal, so a step that is missing, extra or out of order fails them,
// while the files themselves are really copied and deleted on disk.
class InstallerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        UseFolders(QStringLiteral("Tavrel"), QStringLiteral("system32"));
    }

    // Also called by tests that need other folder names. mkpath makes missing parents too, so a
    // name may contain a slash. The ASSERT macros return from this helper alone and need it to
    // return void.
    void UseFolders(const QString& programName, const QString& systemName) {
        folders.programFolder = root.filePath(programName);
        folders.systemFolder = root.filePath(systemName);
        ASSERT_TRUE(QDir().mkpath(folders.programFolder));
        ASSERT_TRUE(QDir().mkpath(folders.systemFolder));
    }

    QString InProgram(const QString& name) const { return JoinPath(folders.programFolder, name); }
    QString InSystem(const QString& name) const { return JoinPath(folders.systemFolder, name); }
    QString Regsvr() const { return RegistrationProgram(folders.systemFolder); }

    // The text differs from the one PutInSystem writes, so a test can tell from a file's content
    // whether Install replaced an installed component or left it alone.
    void PutInProgram(const QString& name) {
        ASSERT_TRUE(WriteFile(InProgram(name), "component " + name.toLatin1()));
    }
    void PutInSystem(const QString& name) {
        ASSERT_TRUE(WriteFile(InSystem(name), "installed " + name.toLatin1()));
    }
    void PutBothInProgram() {
        PutInProgram(kMscomm);
        PutInProgram(kFlex);
    }
    void PutBothInSystem() {
        PutInSystem(kMscomm);
        PutInSystem(kFlex);
    }
    bool InSystemNow(const QString& name) const { return QFileInfo::exists(InSystem(name)); }

    AfterCommand RunInstall() { return Install(folders, seams); }
    AfterCommand RunUninstall() { return Uninstall(folders, seams); }

    // The two-argument form of arg replaces both places in one pass, so a percent sign inside the
    // title or text is not taken for a place marker. Copy relies on the same for its paths.
    QString Box(const QString& title, const QString& text) const {
        return QStringLiteral("box %1: %2").arg(title, text);
    }
    // The separator between the parts shows where one argument ends and the next begins. A command
    // line joined into one string would give a different journal entry.
    QString Start(const QStringList& args, const QString& name) const {
        return QStringLiteral("start ") +
               (QStringList{Regsvr()} + args + QStringList{InSystem(name)}).join(" | ");
    }
    QString Copy(const QString& name) const {
        return QStringLiteral("copy %1 -> %2").arg(InProgram(name), InSystem(name));
    }
    QString Delete(const QString& name) const { return QStringLiteral("delete ") + InSystem(name); }

    // The order of these members matters, since they are built from top to bottom: the recorders
    // need the journal, and seams needs the recorders. They are destroyed in reverse, so the
    // temporary folder goes last.
    QTemporaryDir root;
    Folders folders;
    Journal journal;
    RecordingFiles files{journal};
    RecordingStarter starter{journal};
    ScriptedUi ui{journal};
    // The one ui object fills three of the five places, so boxes, status texts and pauses land in
    // the same journal in the order they happen.
    Seams seams{files, starter, ui, ui, ui};
};

// These are the switches of regsvr32: /s runs it silently and /u unregisters. The component's path
// follows them as the last argument.
const QStringList kInstallStart{QStringLiteral("/s")};
const QStringList kUninstallStart{QStringLiteral("/s"), QStringLiteral("/u")};

// The sequence is status, pause, then copy and register for one component before the next is
// touched, then the closing box. Registration must follow the copy because it names the file in
// the system folder.
TEST_F(InstallerTest, InstallCopiesAndRegistersBothInOrder) {
    PutBothInProgram();
    EXPECT_EQ(RunInstall(), AfterCommand::EndProgram);
    EXPECT_EQ(journal,
              (Journal{"status Installing... Please Wait", "pause 0.5", Copy(kMscomm),
                       Start(kInstallStart, kMscomm), Copy(kFlex), Start(kInstallStart, kFlex),
                       "status Done", Box("Install", "Install successful.")}));
    EXPECT_EQ(ReadFile(InSystem(kMscomm)), "component mscomm32.ocx");
    EXPECT_EQ(ReadFile(InSystem(kFlex)), "component msflxgrd.ocx");
    ASSERT_EQ(starter.started.size(), 2u);
    // The registration command is a program and a list of arguments, nothing joined.
    EXPECT_EQ(starter.started[0].program,
              QDir::toNativeSeparators(folders.systemFolder + "/regsvr32.exe"));
    EXPECT_EQ(
        starter.started[0].arguments,
        (QStringList{"/s", QDir::toNativeSeparators(folders.systemFolder + "/mscomm32.ocx")}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::Ok);
    // Success has no icon; the failure tests below expect an exclamation mark, sometimes under the
    // same title.
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::None);
}

// A component already in the system folder is neither copied nor registered again, and its content
// stays as it was. The run still counts as a success because both files are in place at the end.
TEST_F(InstallerTest, InstallLeavesComponentsAlreadyInTheSystemFolderAlone) {
    PutBothInProgram();
    PutBothInSystem();
    EXPECT_EQ(RunInstall(), AfterCommand::EndProgram);
    EXPECT_EQ(journal, (Journal{"status Installing... Please Wait", "pause 0.5", "status Done",
                                Box("Install", "Install successful.")}));
    EXPECT_EQ(ReadFile(InSystem(kMscomm)), "installed mscomm32.ocx");
    EXPECT_EQ(ReadFile(InSystem(kFlex)), "installed msflxgrd.ocx");
}

// The decision is made for each component by itself: the one already installed leaves no trace in
// the journal, the other gets both its copy and its registration.
TEST_F(InstallerTest, InstallCopiesOnlyTheComponentTheSystemFolderLacks) {
    PutBothInProgram();
    PutInSystem(kMscomm);
    RunInstall();
    EXPECT_EQ(journal, (Journal{"status Installing... Please Wait", "pause 0.5", Copy(kFlex),
                                Start(kInstallStart, kFlex), "status Done",
                                Box("Install", "Install successful.")}));
    EXPECT_EQ(ReadFile(InSystem(kMscomm)), "installed mscomm32.ocx");
}

TEST_F(InstallerTest, InstallWithAComponentMissingFromTheProgramFolderChangesNothing) {
    const QString expectedBox =
        Box("Error", "Error: Cannot find all the files needed to install Tavrel.\r\n"
                     "Be sure mscomm32.ocx and msflxgrd.ocx are in the Tavrel folder!");
    struct Case {
        QStringList inProgram, inSystem;
    };
    const Case cases[] = {
        {{kFlex}, {}},
        {{kMscomm}, {}},
        {{}, {}},
        {{kMscomm}, {kMscomm, kFlex}}, // the check comes first, even when nothing is needed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ("program folder: " + c.inProgram.join(",") + " system folder: " + c.inSystem.join(","))
                .toStdString());
        // Each case needs empty folders. Otherwise the file left by the first case and the one
        // added by the second would together make a complete program folder, and the check would
        // pass.
        QTemporaryDir fresh;
        // RunInstall and the path helpers read folders at the time of the call, so giving it a new
        // value here is enough to move the whole fixture.
        folders = {fresh.filePath("Tavrel"), fresh.filePath("system32")};
        QDir().mkpath(folders.programFolder);
        QDir().mkpath(folders.systemFolder);
        for (const QString& name : c.inProgram)
            PutInProgram(name);
        for (const QString& name : c.inSystem)
            PutInSystem(name);
        // The recorders outlive each pass of the loop, so without this the journal would still
        // hold the entries of the case before.
        journal.clear();
        ui.shown.clear();

        EXPECT_EQ(RunInstall(), AfterCommand::EndProgram);
        EXPECT_EQ(journal, (Journal{"status Installing... Please Wait", "pause 0.5", expectedBox}));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].icon, MsgIcon::Exclamation);
        // entryList sorts by name, which is also the order in which the cases list their
        // components, so the two lists can be compared directly.
        EXPECT_EQ(QDir(folders.systemFolder).entryList(QDir::Files),
                  QStringList(c.inSystem).filter(".ocx"))
            << "system folder changed";
    }
}

TEST_F(InstallerTest, AFailedCopyIsReportedAndTheRunGoesOnToTheFinalCheck) {
    PutBothInProgram();
    // The recorder logs the attempt and then reports a failure, so the journal shows the copy
    // although no file arrives. A component that was not copied is not registered either. The
    // second component is handled as usual, and the closing check then finds the first one
    // missing.
    files.failCopyOf = {kMscomm};
    EXPECT_EQ(RunInstall(), AfterCommand::EndProgram);
    EXPECT_EQ(journal,
              (Journal{"status Installing... Please Wait", "pause 0.5", Copy(kMscomm),
                       Box("Error", QStringLiteral("Error: Cannot copy %1 to %2.\r\nAccess denied")
                                        .arg(InProgram(kMscomm), InSystem(kMscomm))),
                       Copy(kFlex), Start(kInstallStart, kFlex), "status Done",
                       Box("Error", "Error: an error occurred during install.")}));
    EXPECT_FALSE(InSystemNow(kMscomm));
    EXPECT_TRUE(InSystemNow(kFlex));
}

TEST_F(InstallerTest, ACopyTheDiskRefusesIsReported) {
    // A folder under the component's name passes the presence check but cannot be copied.
    PutInProgram(kMscomm);
    // QFileInfo::exists is true for a folder as well, while QFile::copy fails on one. This gives a
    // real copy failure without touching permissions.
    ASSERT_TRUE(QDir().mkpath(InProgram(kFlex)));
    RunInstall();
    ASSERT_EQ(ui.shown.size(), 2u);
    // Only the start of the text is compared, because the reason after it comes from the system
    // and differs between platforms.
    EXPECT_TRUE(ui.shown[0].text.startsWith("Error: Cannot copy " + InProgram(kFlex) + " to " +
                                            InSystem(kFlex) + "."))
        << ui.shown[0].text.toStdString();
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.shown[1].text, "Error: an error occurred during install.");
    EXPECT_EQ(ui.shown[1].title, "Error");
    EXPECT_EQ(ui.shown[1].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(InSystemNow(kMscomm));
    EXPECT_FALSE(InSystemNow(kFlex));
}

// A registration that fails is named in the closing message even when both files are in place.
TEST_F(InstallerTest, AFailedRegistrationIsNamedInTheClosingMessage) {
    const struct {
        const char* what;
        bool cannotStart;
        int status;
        QString why;
    } cases[] = {
        {"cannot start", true, 0, "No such file or directory"},
        {"returns a status", false, 5, "it returned status 5"},
    };
    for (const auto& c : cases) {
        // Install skips a component it finds in the system folder, so the copies made by the
        // previous case must go or the second case would register nothing. On the first pass there
        // is nothing to remove, and the failed removal does no harm.
        for (const QString& name : Components())
            QFile::remove(InSystem(name));
        PutBothInProgram();
        journal.clear();
        ui.shown.clear();
        starter.fail = c.cannotStart;
        starter.exitStatus = c.status;
        RunInstall();
        // Both files did arrive, so the box keeps the Install title and lists the failures, joined
        // by semicolons. A program that could not start gives the system's reason; one that ran
        // and returned 5 gives its status.
        EXPECT_EQ(
            journal,
            (Journal{"status Installing... Please Wait", "pause 0.5", Copy(kMscomm),
                     Start(kInstallStart, kMscomm), Copy(kFlex), Start(kInstallStart, kFlex),
                     "status Done",
                     Box("Install", "Install finished, but registering mscomm32.ocx failed: " +
                                        c.why + "; registering msflxgrd.ocx failed: " + c.why)}))
            << c.what;
        EXPECT_EQ(ui.shown.back().icon, MsgIcon::Exclamation) << c.what;
    }
}

TEST_F(InstallerTest, FolderPathsWithSpacesAndShellCharactersStayOneArgument) {
    // Spaces, an ampersand, a semicolon and a variable name would split or change a command passed
    // through a shell. Here they must reach the program path and the argument unchanged.
    UseFolders("Program Files/Tavrel & co", "Win dows/sys tem32; rm -rf $HOME");
    PutBothInProgram();
    RunInstall();
    ASSERT_EQ(starter.started.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Components gives the names in the order they are registered, so index i matches the i-th
        // recorded start.
        const QString name = Components()[int(i)];
        EXPECT_EQ(starter.started[i].program,
                  QDir::toNativeSeparators(
                      root.filePath("Win dows/sys tem32; rm -rf $HOME/regsvr32.exe")));
        EXPECT_EQ(
            starter.started[i].arguments,
            (QStringList{"/s", QDir::toNativeSeparators(
                                   root.filePath("Win dows/sys tem32; rm -rf $HOME/") + name)}));
    }
    EXPECT_TRUE(InSystemNow(kMscomm));
    EXPECT_TRUE(InSystemNow(kFlex));
}

// No answer is scripted, and the run goes on past the question. Each component is then
// unregistered, given a two-second pause and deleted before the next one begins. Unregistering has
// to come first, since it needs the file that is deleted afterwards.
TEST_F(InstallerTest, UninstallUnregistersPausesThenDeletesEach) {
    PutBothInProgram();
    PutBothInSystem();
    EXPECT_EQ(RunUninstall(), AfterCommand::EndProgram);
    EXPECT_EQ(journal, (Journal{Box("Uninstall", text::kUninstallQuestion),
                                "status Uninstalling... Please Wait", "pause 0.5",
                                Start(kUninstallStart, kMscomm), "pause 2", Delete(kMscomm),
                                Start(kUninstallStart, kFlex), "pause 2", Delete(kFlex),
                                "status Done", Box("Uninstall", "Uninstall successful.")}));
    EXPECT_FALSE(InSystemNow(kMscomm));
    EXPECT_FALSE(InSystemNow(kFlex));
    EXPECT_TRUE(QFileInfo::exists(InProgram(kMscomm))) << "the program folder keeps its copies";
    ASSERT_EQ(starter.started.size(), 2u);
    EXPECT_EQ(starter.started[1].arguments,
              (QStringList{"/s", "/u",
                           QDir::toNativeSeparators(folders.systemFolder + "/msflxgrd.ocx")}));
}

// The wording is written out in full here, while the other tests compare with
// text::kUninstallQuestion. A change to the text therefore fails this test alone. Answering No
// ends the run right after the question, which is all this test looks at.
TEST_F(InstallerTest, TheUninstallQuestion) {
    PutBothInSystem();
    ui.answers = {MsgResult::No};
    RunUninstall();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text,
              "The files mscomm32.ocx and msflxgrd.ocx are shared files, and may be needed by "
              "applications on your system other than Tavrel.\r\nLeaving these files will not "
              "harm your system. Are you sure you want to remove these files?");
    EXPECT_EQ(ui.shown[0].title, "Uninstall");
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::None);
}

// The journal must hold the question and nothing else: no status text, no pause and no start.
// StayOpen is what sets this apart from the runs that carry on and end the program.
TEST_F(InstallerTest, NoToTheUninstallQuestionChangesNothingAndStaysOpen) {
    PutBothInProgram();
    PutBothInSystem();
    ui.answers = {MsgResult::No};
    EXPECT_EQ(RunUninstall(), AfterCommand::StayOpen);
    EXPECT_EQ(journal, (Journal{Box("Uninstall", text::kUninstallQuestion)}));
    EXPECT_TRUE(InSystemNow(kMscomm));
    EXPECT_TRUE(InSystemNow(kFlex));
}

// A component missing from the program folder could not be installed again, so Uninstall leaves it
// registered and in place. No box names it; the closing check finds it still in the system folder
// and reports an error.
TEST_F(InstallerTest, UninstallLeavesAComponentWithoutAProgramFolderCopy) {
    PutInProgram(kFlex);
    PutBothInSystem();
    EXPECT_EQ(RunUninstall(), AfterCommand::EndProgram);
    EXPECT_EQ(
        journal,
        (Journal{Box("Uninstall", text::kUninstallQuestion), "status Uninstalling... Please Wait",
                 "pause 0.5", Start(kUninstallStart, kFlex), "pause 2", Delete(kFlex),
                 "status Done", Box("Error", "Error: an error occurred during uninstall.")}));
    EXPECT_TRUE(InSystemNow(kMscomm));
    EXPECT_FALSE(InSystemNow(kFlex));
    EXPECT_EQ(ui.shown.back().icon, MsgIcon::Exclamation);
}

TEST_F(InstallerTest, UninstallWithNoProgramFolderCopiesTouchesNothing) {
    PutBothInSystem();
    RunUninstall();
    EXPECT_EQ(journal, (Journal{Box("Uninstall", text::kUninstallQuestion),
                                "status Uninstalling... Please Wait", "pause 0.5", "status Done",
                                Box("Error", "Error: an error occurred during uninstall.")}));
}

// Success depends on the components being gone from the system folder at the end, not on anything
// having been deleted, so an uninstall with nothing to do succeeds without starting the
// registration program.
TEST_F(InstallerTest, UninstallWithNothingInstalledSucceeds) {
    PutBothInProgram();
    RunUninstall();
    EXPECT_EQ(journal.back(), Box("Uninstall", "Uninstall successful."));
    EXPECT_TRUE(starter.started.empty());
}

// A component in the system folder that is itself the program folder's copy has no other copy:
// deleting it would leave nothing to install from, so it stays, registered, and the final
// check reports it. A link in the system folder to the program folder's copy can go.
TEST_F(InstallerTest, UninstallNeverDeletesTheProgramFolderCopyItself) {
    struct Case {
        const char* name;
        // Receives the fixture's folders by reference and points them at the new temporary folder,
        // so the path helpers follow each case.
        std::function<void(QTemporaryDir&, Folders&)> setUp;
        bool removed; // whether the system folder's entries are unregistered and deleted
    };
    // This and putBoth return bool and leave the assertion to the caller, since a fatal assertion
    // needs a function that returns void.
    const auto makeDirs = [](const Folders& f) {
        return QDir().mkpath(f.programFolder) && QDir().mkpath(f.systemFolder);
    };
    const auto putBoth = [](const QString& folder) {
        for (const QString& name : Components())
            if (!WriteFile(JoinPath(folder, name), "component " + name.toLatin1())) return false;
        return true;
    };
    const Case cases[] = {
        {"one folder for both",
         [&](QTemporaryDir& dir, Folders& f) {
             f = {dir.filePath("Tavrel"), dir.filePath("Tavrel")};
             ASSERT_TRUE(makeDirs(f) && putBoth(f.programFolder));
         },
         false},
        {"one folder spelt two ways",
         [&](QTemporaryDir& dir, Folders& f) {
             // Both paths lead to the same folder but differ as text, so a plain comparison of the
             // two strings would miss that the files are the same.
             f = {dir.filePath("Tavrel"), dir.filePath("Tavrel/../Tavrel/.")};
             ASSERT_TRUE(makeDirs(f) && putBoth(f.programFolder));
         },
         false},
#ifndef _WIN32
        {"system folder a link to the program folder",
         [&](QTemporaryDir& dir, Folders& f) {
             f = {dir.filePath("Tavrel"), dir.filePath("system32")};
             ASSERT_TRUE(QDir().mkpath(f.programFolder) && putBoth(f.programFolder));
             // The system folder itself must not exist yet, because QFile::link does not replace
             // an existing entry. That is why this case creates only the program folder.
             ASSERT_TRUE(QFile::link(f.programFolder, f.systemFolder));
         },
         false},
        {"program folder copies are links to the installed files",
         [&](QTemporaryDir& dir, Folders& f) {
             // Here the real files are in the system folder and the program folder holds links to
             // them. Deleting the installed files would leave those links pointing at nothing.
             f = {dir.filePath("Tavrel"), dir.filePath("system32")};
             ASSERT_TRUE(makeDirs(f) && putBoth(f.systemFolder));
             for (const QString& name : Components())
                 ASSERT_TRUE(
                     QFile::link(JoinPath(f.systemFolder, name), JoinPath(f.programFolder, name)));
         },
         false},
        {"installed files are links to the program folder copies",
         [&](QTemporaryDir& dir, Folders& f) {
             // The reverse of the case before: deleting an entry in the system folder removes the
             // link alone, and the real file stays in the program folder. This is the one case
             // that expects removal.
             f = {dir.filePath("Tavrel"), dir.filePath("system32")};
             ASSERT_TRUE(makeDirs(f) && putBoth(f.programFolder));
             for (const QString& name : Components())
                 ASSERT_TRUE(
                     QFile::link(JoinPath(f.programFolder, name), JoinPath(f.systemFolder, name)));
         },
         true},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir fresh;
        ASSERT_TRUE(fresh.isValid());
        c.setUp(fresh, folders);
        journal.clear();
        starter.started.clear();

        EXPECT_EQ(RunUninstall(), AfterCommand::EndProgram);
        // The expected journal is built step by step. A removed component adds its start, pause
        // and delete, while a kept one adds a single error box and is never unregistered.
        Journal expected{Box("Uninstall", text::kUninstallQuestion),
                         "status Uninstalling... Please Wait", "pause 0.5"};
        for (const QString& name : Components()) {
            if (c.removed)
                expected << Start(kUninstallStart, name) << "pause 2" << Delete(name);
            else
                expected << Box("Error", "Error: " + InSystem(name) +
                                             " is the program folder's own copy; it stays in "
                                             "the system folder.");
        }
        expected << "status Done"
                 << (c.removed ? Box("Uninstall", "Uninstall successful.")
                               : Box("Error", "Error: an error occurred during uninstall."));
        EXPECT_EQ(journal, expected);
        for (const QString& name : Components()) {
            // Reading follows links, so this also proves that a link in the program folder still
            // has its target after the run.
            EXPECT_EQ(ReadFile(InProgram(name)), "component " + name.toLatin1())
                << "the program folder keeps its copy of " << name.toStdString();
            // The check follows links too. In the removed case the target still exists, so a link
            // left behind in the system folder would be noticed.
            EXPECT_EQ(InSystemNow(name), !c.removed);
        }
    }
}

// If the registration program cannot start, the component is still registered, so there is no
// pause and no delete. Since both files remain, the closing box is an error, and it adds one line
// for each failure with its reason.
TEST_F(InstallerTest, UninstallKeepsAComponentWhoseUnregistrationCannotStart) {
    PutBothInProgram();
    PutBothInSystem();
    starter.fail = true;
    RunUninstall();
    const QString why = "No such file or directory";
    EXPECT_EQ(
        journal,
        (Journal{Box("Uninstall", text::kUninstallQuestion), "status Uninstalling... Please Wait",
                 "pause 0.5", Start(kUninstallStart, kMscomm), Start(kUninstallStart, kFlex),
                 "status Done",
                 Box("Error", "Error: an error occurred during uninstall.\r\n"
                              "Unregistering mscomm32.ocx failed: " +
                                  why + "\r\nUnregistering msflxgrd.ocx failed: " + why)}));
    EXPECT_TRUE(InSystemNow(kMscomm));
    EXPECT_TRUE(InSystemNow(kFlex));
}

// The registration program ran and said no: the file still goes, and the closing message says
// what failed.
TEST_F(InstallerTest, AnUnregistrationThatReturnsAStatusIsNamedInTheClosingMessage) {
    PutBothInProgram();
    PutBothInSystem();
    starter.exitStatus = 3;
    RunUninstall();
    // Both files are gone, so the title stays Uninstall and the failures are listed in one
    // sentence. When the program could not start, the title is Error instead.
    EXPECT_EQ(journal.back(),
              Box("Uninstall", "Uninstall finished, but unregistering mscomm32.ocx failed: it "
                               "returned status 3; unregistering msflxgrd.ocx failed: it returned "
                               "status 3"));
    EXPECT_EQ(ui.shown.back().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(InSystemNow(kMscomm));
    EXPECT_FALSE(InSystemNow(kFlex));
}

TEST_F(InstallerTest, AFailedDeleteIsReportedAndTheOtherComponentStillGoes) {
    PutBothInProgram();
    PutBothInSystem();
    // The recorder logs the delete and then reports a failure. By that time the component has
    // already been unregistered. Its error box comes before the second component starts, and the
    // closing check reports the file that stayed.
    files.failRemoveOf = {kMscomm};
    RunUninstall();
    EXPECT_EQ(
        journal,
        (Journal{
            Box("Uninstall", text::kUninstallQuestion), "status Uninstalling... Please Wait",
            "pause 0.5", Start(kUninstallStart, kMscomm), "pause 2", Delete(kMscomm),
            Box("Error", "Error: Cannot delete " + InSystem(kMscomm) + ".\r\nThe file is in use"),
            Start(kUninstallStart, kFlex), "pause 2", Delete(kFlex), "status Done",
            Box("Error", "Error: an error occurred during uninstall.")}));
    EXPECT_FALSE(InSystemNow(kFlex));
}

TEST_F(InstallerTest, WithoutASystemFolderNothingIsTouched) {
    PutBothInProgram();
    // An empty path must be caught before anything else happens: Install shows no status text, and
    // Uninstall does not even ask its question.
    folders.systemFolder.clear();
    // Install and Uninstall have the same signature, so both fit in one list and are called
    // through a pointer.
    for (auto command : {&Install, &Uninstall}) {
        journal.clear();
        EXPECT_EQ(command(folders, seams), AfterCommand::EndProgram);
        EXPECT_EQ(journal, (Journal{Box("Error", "Error: Cannot find the system folder.")}));
    }
}

#ifndef _WIN32

// The platform layer on a real process: a stand-in registration program in the system folder
// writes the arguments it was given, one a line.
TEST_F(InstallerTest, TheRealStarterPassesEachArgumentUnchanged) {
    // The name holds a semicolon, a command substitution and both kinds of quotes. If the starter
    // built a shell command from it, the component's path would not arrive in the log as one
    // unchanged line.
    UseFolders("Tavrel", "sys tem; touch injected $(touch injected2) 'q' \"dq\"");
    const QString log = root.filePath("args.log");
    const QString script =
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + log + "'\n";
    ASSERT_TRUE(WriteFile(Regsvr(), script.toUtf8()));
    // The script has to be executable, because the starter runs it directly as a program.
    ASSERT_TRUE(
        QFile::setPermissions(Regsvr(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    WaitingProcessStarter real;
    const QString component = InSystem(kMscomm);
    const OpResult started = real.Run(Regsvr(), {"/s", "/u", component});
    ASSERT_TRUE(started.ok) << started.error.toStdString();

    // Run returns once the program has ended: its output is complete.
    EXPECT_EQ(ReadFile(log), ("/s\n/u\n" + component + "\n").toUtf8());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("injected")));
    EXPECT_FALSE(QFileInfo::exists("injected2"));
}

// No script is written here, so the program does not exist. Only the presence of an error text is
// checked, as its wording comes from the system. The ran field tells this apart from a program
// that ran and returned a status, the same difference that decides above whether Uninstall keeps
// the file.
TEST_F(InstallerTest, TheRealStarterReportsAMissingProgram) {
    WaitingProcessStarter real;
    const OpResult started = real.Run(Regsvr(), {"/s", InSystem(kMscomm)});
    EXPECT_FALSE(started.ok);
    EXPECT_FALSE(started.ran);
    EXPECT_FALSE(started.error.isEmpty());
}

// What the registration program returns is its answer; its output never reaches Gantrel's
// own, so nothing it leaves running holds Gantrel's console or pipe.
TEST_F(InstallerTest, TheRealStarterReportsTheStatusAndKeepsTheOutputAway) {
    // Zero must give ok, and 4 must give an error text while ran stays true. The script is written
    // again on each pass with the new exit status.
    for (const int status : {0, 4}) {
        ASSERT_TRUE(WriteFile(Regsvr(), QStringLiteral("#!/bin/sh\necho out; echo err >&2\n"
                                                       "exit %1\n")
                                            .arg(status)
                                            .toUtf8()));
        ASSERT_TRUE(QFile::setPermissions(Regsvr(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Capturing redirects the process's own output streams, which a child would inherit. It
        // has to begin before Run, so that anything the script prints there is caught.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const OpResult ran = WaitingProcessStarter().Run(Regsvr(), {"/s"});
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(ran.ok, status == 0);
        EXPECT_TRUE(ran.ran);
        if (status) {
            EXPECT_EQ(ran.error, QStringLiteral("it returned status 4"));
        }
    }
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    // A null value means the variable is unset for the scope, which is different from setting it
    // to an empty text.
    ScopedEnv(const char* name, const QByteArray* value) : name_(name) {
        // The old state is read before the change. The flag is needed because qgetenv gives an
        // empty array both for a variable that is unset and for one that is empty, and the
        // destructor must restore the right one.
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    // The pointer is kept, not the text, so the name must outlive this object; the tests pass
    // string literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SystemDirectory, IsTheNamedFolderOrAPerUserOne) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray dataPath = QFile::encodeName(data.path());
    // The per-user folder is expected below this variable's folder, so pointing it at the
    // temporary one keeps the test out of the real home folder. Being declared after data, it is
    // restored before that folder is removed.
    ScopedEnv xdg("XDG_DATA_HOME", &dataPath);
    QCoreApplication::setApplicationName("Gantrel");
    {
        const QByteArray named = QFile::encodeName(data.filePath("my sys"));
        // The inner scope ends this setting before the loop below tests the fallback.
        ScopedEnv env("GANTREL_SYSTEM_DIR", &named);
        EXPECT_EQ(SystemDirectory(), data.filePath("my sys"));
    }
    // An unset variable and an empty one must both lead to the per-user folder. The null array
    // stands for unset and the other for empty, so the next line has to test isNull; isEmpty would
    // be true for both.
    for (const QByteArray& unset : {QByteArray(), QByteArray("")}) {
        ScopedEnv env("GANTREL_SYSTEM_DIR", unset.isNull() ? nullptr : &unset);
        const QString folder = SystemDirectory();
        EXPECT_EQ(folder, data.filePath("Gantrel/system"));
        EXPECT_TRUE(QFileInfo(folder).isDir()) << "made on first use";
    }
}

#endif

} // namespace
} // namespace gantrel::test
