// File > New, Help > User Guide and the View menu's colours on the main window.
#include "shell_fixture.h"

#include "files/blank_image.h"
#include "image/channel_codec.h"
#include "shell/desktop_commands.h"
#include "shell/view_menu.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QStyle>
#include <QTextBrowser>
#include <QtTest>

using namespace de120;
using namespace de120::test;

namespace {

const QString kChanged =
    QStringLiteral("The DE120 data has changed.\r\nDo you want to save the changes?");

QString Guide() {
    return QDir::cleanPath(QStringLiteral(DE120_TEST_DATA "/../../docs/guide.md"));
}

} // namespace

class DesktopCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void blankImageHasEveryChannelEmpty();
    void newGivesABlankUntitledImage();
    void newAsksAboutUnsavedChanges();
    void userGuideIsFoundWhereItIsInstalled();
    void userGuideShowsInItsWindow();
    void coloursAreChosenAndKept();
    void systemColoursFollowWindowsDarkMode();
};

void DesktopCommandsTest::blankImageHasEveryChannelEmpty() {
    const Image blank = BlankImage();
    for (int bank = 0; bank < 10; ++bank)
        for (int ch = 0; ch < 64; ++ch) {
            QCOMPARE(GetMemFreq(blank, bank, ch), std::string());
            QVERIFY(GetMemTag(blank, bank, ch).find_first_not_of(' ') == std::string::npos);
        }
    // The set-mode options: zero, the first entry of every list.
    for (std::size_t i = 6662; i <= 6689; ++i)
        QCOMPARE(int(blank[i]), 0);
}

void DesktopCommandsTest::newGivesABlankUntitledImage() {
    Shell s;
    MainWindow& f = s.make();
    QVERIFY(Action(f, "mnuNew")->isEnabled()); // also before anything is loaded
    Action(f, "mnuNew")->trigger();
    QVERIFY(s.ui.shown.empty());
    QVERIFY(f.document().loaded());
    QVERIFY(f.document().image() == BlankImage());
    QCOMPARE(f.caption(), f.baseTitle() + QStringLiteral(" - untitled"));
    QVERIFY(f.currentFilePath().isEmpty());
    QVERIFY(!IsChanged(f));
    for (int r = 1; r <= 640; ++r)
        QVERIFY(f.document().grid().TextMatrix(r, ColFreq).empty());
    QVERIFY(Action(f, "mnuSaveOnly")->isEnabled());
    // Save asks for a name.
    f.document().grid().SetTextMatrix(1, ColFreq, "146.52000");
    QCOMPARE(f.saveImage(), MainWindow::SaveOutcome::Cancelled);
    QCOMPARE(s.files.saveRequests.size(), std::size_t(1));
}

void DesktopCommandsTest::newAsksAboutUnsavedChanges() {
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    f.document().grid().SetTextMatrix(1, ColTag, "EDIT");
    s.ui.answer({MsgResult::Cancel});
    Action(f, "mnuNew")->trigger();
    QCOMPARE(s.ui.texts(), QStringList({kChanged}));
    QCOMPARE(f.currentFilePath(), SamplePath()); // cancelled: as it was
    s.ui.answer({MsgResult::No});
    Action(f, "mnuNew")->trigger();
    QVERIFY(f.document().image() == BlankImage());
    QVERIFY(f.currentFilePath().isEmpty());
}

void DesktopCommandsTest::userGuideIsFoundWhereItIsInstalled() {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    QDir().mkpath(bin);
    const QStringList candidates = UserGuideCandidates(bin);
    QCOMPARE(FindUserGuide(candidates), QString()); // none there
    // Each place, on its own.
    for (const QString& relative :
         {QStringLiteral("usr/share/doc/de120-norvane/guide.md"),
          QStringLiteral("usr/docs/guide.md"), QStringLiteral("usr/bin/docs/guide.md"),
          QStringLiteral("docs/guide.md")}) {
        QTemporaryDir dir;
        const QString app = dir.filePath(QStringLiteral("usr/bin"));
        QDir().mkpath(app);
        const QString at = dir.filePath(relative);
        QDir().mkpath(QFileInfo(at).absolutePath());
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(FindUserGuide(UserGuideCandidates(app)), QDir::cleanPath(at));
    }
}

void DesktopCommandsTest::userGuideShowsInItsWindow() {
    Shell s;
    MainWindow& f = s.make();
    ShowUserGuide(f.workspace(), Guide());
    auto* window = f.findChild<QDialog*>(QStringLiteral("UserGuide"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    const QString text = Control<QTextBrowser>(*window, "UserGuideText")->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Connect the cable")));
    QVERIFY(!text.contains(QStringLiteral("## "))); // shown as a document, not as its source
    // Again: the same window.
    ShowUserGuide(f.workspace(), Guide());
    QCOMPARE(f.findChildren<QDialog*>(QStringLiteral("UserGuide")).size(), 1);
    window->close();
    // Not installed: told in a box.
    ShowUserGuide(f.workspace(), QString());
    QCOMPARE(s.ui.shown.size(), std::size_t(1));
    QVERIFY(s.ui.shown[0].text.contains(QStringLiteral("guide.md")));
}

// Light and Dark are Fusion's, System the look the program started with; the choice is kept and
// comes back at the next start.
void DesktopCommandsTest::coloursAreChosenAndKept() {
    const QString startStyle = QApplication::style()->name();
    const QColor startWindow = QApplication::palette().color(QPalette::Window);
    {
        Shell s;
        MainWindow& f = s.make();
        QVERIFY(Action(f, "mnuColourSystem")->isChecked());
        Action(f, "mnuColourDark")->trigger();
        QCOMPARE(s.settings.values.value("ColorScheme"), QStringLiteral("Dark"));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 180);
        Action(f, "mnuColourLight")->trigger();
        QCOMPARE(s.settings.values.value("ColorScheme"), QStringLiteral("Light"));
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 180);
        Action(f, "mnuColourSystem")->trigger();
        QCOMPARE(s.settings.values.value("ColorScheme"), QStringLiteral("System"));
        QCOMPARE(QApplication::style()->name(), startStyle);
        QCOMPARE(QApplication::palette().color(QPalette::Window), startWindow);
    }
    Shell next({{"ColorScheme", "Dark"}});
    MainWindow& f = next.make();
    QVERIFY(Action(f, "mnuColourDark")->isChecked());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
    ApplyColourScheme(ColourScheme::System);
}

// On Windows, System follows the apps' dark mode of the user's settings.
void DesktopCommandsTest::systemColoursFollowWindowsDarkMode() {
#ifndef Q_OS_WIN
    QSKIP("Windows' dark mode for apps is a Windows setting; elsewhere the desktop's theme "
          "gives the palette");
#else
    QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant before = personalize.value(QStringLiteral("AppsUseLightTheme"));
    personalize.setValue(QStringLiteral("AppsUseLightTheme"), 0);
    personalize.sync();
    QVERIFY(SystemPrefersDark());
    ApplyColourScheme(ColourScheme::System);
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
    personalize.setValue(QStringLiteral("AppsUseLightTheme"), 1);
    personalize.sync();
    QVERIFY(!SystemPrefersDark());
    ApplyColourScheme(ColourScheme::System);
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 100);
    if (before.isValid())
        personalize.setValue(QStringLiteral("AppsUseLightTheme"), before);
    else
        personalize.remove(QStringLiteral("AppsUseLightTheme"));
#endif
}

QTEST_MAIN(DesktopCommandsTest)
#include "desktop_commands_test.moc"
