// Gantrel on Windows itself (run under Wine here): Install and Uninstall with the real system
// folder, the real disk and the system's own regsvr32.exe, on stand-in components that record
// their registration in the registry (standin_component.cpp).
#include "installer/installer_core.h"
#include "installer/platform.h"
#include "recorders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <windows.h>

namespace gantrel::test {
namespace {

const wchar_t kKey[] = L"Software\\DE120 Norvane tests\\Gantrel";

// What the stand-in recorded for the component of this name: "registered", or empty.
QString Recorded(const QString& name) {
    wchar_t value[64] = {};
    DWORD size = sizeof value;
    const std::wstring wide = name.toStdWString();
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, wide.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(value);
}

class GantrelOnWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        system = SystemDirectory();
        ASSERT_FALSE(system.isEmpty());
        for (const QString& name : Components()) {
            // Never on a system that has the real components: this test would remove them.
            if (QFileInfo::exists(JoinPath(system, name)))
                GTEST_SKIP() << name.toStdString() << " is already in " << system.toStdString()
                             << ": not touching a system that has the components";
        }
        ASSERT_TRUE(program.isValid());
        for (const QString& name : Components())
            ASSERT_TRUE(QFile::copy(QStringLiteral(GANTREL_STANDIN_COMPONENT),
                                    JoinPath(program.path(), name)));
        RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    }
    void TearDown() override {
        if (!installedHere) return;
        for (const QString& name : Components())
            QFile::remove(JoinPath(system, name));
        RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    }

    QString system;
    QTemporaryDir program;
    bool installedHere = false;
    Journal journal;
    DiskFiles files;
    WaitingProcessStarter starter;
    ScriptedUi ui{journal};
    Seams seams{files, starter, ui, ui, ui};
};

TEST_F(GantrelOnWindows, TheSystemFolderIsTheOneWithTheRegistrationProgram) {
    EXPECT_TRUE(QFileInfo(system).isDir());
    EXPECT_TRUE(QFileInfo::exists(RegistrationProgram(system)))
        << RegistrationProgram(system).toStdString();
    EXPECT_EQ(system, QDir::toNativeSeparators(system)) << "backslashes, as the system names it";
}

TEST_F(GantrelOnWindows, InstallCopiesAndRegistersUninstallUnregistersAndRemoves) {
    const Folders folders{QDir::toNativeSeparators(program.path()), system};
    installedHere = true;
    EXPECT_EQ(Install(folders, seams), AfterCommand::EndProgram);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, text::kInstallSuccessful);
    for (const QString& name : Components()) {
        const QString installed = JoinPath(system, name);
        EXPECT_TRUE(QFileInfo::exists(installed)) << installed.toStdString();
        EXPECT_EQ(ReadFile(installed), ReadFile(JoinPath(program.path(), name)));
        EXPECT_EQ(Recorded(name), QStringLiteral("registered")) << name.toStdString();
    }

    ui.shown.clear();
    EXPECT_EQ(Uninstall(folders, seams), AfterCommand::EndProgram);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, text::kUninstallSuccessful);
    for (const QString& name : Components()) {
        EXPECT_FALSE(QFileInfo::exists(JoinPath(system, name))) << name.toStdString();
        EXPECT_EQ(Recorded(name), QString()) << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(JoinPath(program.path(), name))) << "the copies stay";
    }
}

// A file that is not a component: regsvr32 refuses it, and Install names the failure while
// the copies it made are there.
TEST_F(GantrelOnWindows, ARegistrationTheSystemRefusesIsNamed) {
    const QString broken = JoinPath(program.path(), Components().front());
    ASSERT_TRUE(QFile::remove(broken));
    ASSERT_TRUE(WriteFile(broken, "not a DLL"));
    const Folders folders{QDir::toNativeSeparators(program.path()), system};
    installedHere = true;
    EXPECT_EQ(Install(folders, seams), AfterCommand::EndProgram);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().text, text::kInstallSuccessful);
    EXPECT_TRUE(ui.shown.back().text.contains(QStringLiteral("registering mscomm32.ocx failed")))
        << ui.shown.back().text.toStdString();
    EXPECT_EQ(Recorded(Components().back()), QStringLiteral("registered"));
}

} // namespace
} // namespace gantrel::test
