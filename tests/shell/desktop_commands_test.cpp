// File > New, Help > User Guide and the View menu's colours on the main window.
#include "shell_fixture.h"
#include "support/document_edits.h"

#include "files/blank_image.h"
#include "image/channel_codec.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"
#include "shell/desktop_commands.h"
#include "shell/view_menu.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>

using namespace de120;
using namespace de120::test;

namespace {

// Checks the main window's menu commands through what a user could see: the image and tabs, the
// recorded message boxes, the stored settings and the application's palette. The window tests
// build a Shell, take the window from make(), trigger an action by its object name and read the
// outcome from the window or from the Shell's ui, files and settings. The guide lookup is also
// checked without a window, on temporary folder trees laid out like an installation. Style and
// palette belong to the whole application and outlive a Shell, so the colour tests have to put
// them back themselves.
QString Docs() {
    // DE120_TEST_DATA must be a string literal, since it is joined to the rest at compile time.
    // cleanPath then takes out the "..", so paths built on the result compare as plain text.
    return QDir::cleanPath(QStringLiteral(DE120_TEST_DATA "/../../docs"));
}
QString Guide() {
    return Docs() + QStringLiteral("/guide.md");
}

// A failed QVERIFY returns from this helper only; the failure is recorded, but the calling test
// runs on. An existing file is overwritten, and the file is closed on return, so it can be read at
// once.
void WriteFile(const QString& path, const QByteArray& text) {
    // QFile creates no folders, so the parent has to exist before open().
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A docs folder beside the test program, where Help > User Guide looks, removed afterwards.
struct DocsBesideProgram {
    // Has to stay declared before made, whose initialiser uses it.
    QDir dir{QCoreApplication::applicationDirPath() + QStringLiteral("/docs")};
    // True only if the folder was absent and could be created. A folder that was there before
    // gives false and is left alone, also by the destructor.
    bool made = !dir.exists() && QDir().mkpath(dir.path());
    ~DocsBesideProgram() {
        if (made) dir.removeRecursively();
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test of
// its own: it fills the table for the slot of the same name, which then runs once for each row.
class DesktopCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void blankImageHasEveryChannelEmpty();
    void newGivesABlankUntitledImage();
    void newOpensATabBesideTheImage();
    void guideLanguageIsTheTranslationsLanguage_data();
    void guideLanguageIsTheTranslationsLanguage();
    void userGuideIsFoundWhereItIsInstalled();
    void userGuideInTheLanguageBeforeTheEnglishOne();
    void f1ShowsTheGuideOfTheLanguageInUse_data();
    void f1ShowsTheGuideOfTheLanguageInUse();
    void everyGuideHasItsPicturesAndItsLanguage();
    void userGuideShowsInItsWindow();
    void coloursAreChosenAndKept();
    void systemColoursFollowWindowsDarkMode();
};

// Walks all 10 x 64 = 640 memories through the channel codec rather than comparing raw bytes, so
// it holds what a reader of the image would get.
void DesktopCommandsTest::blankImageHasEveryChannelEmpty() {
    const Image blank = BlankImage();
    for (int bank = 0; bank < 10; ++bank)
        for (int ch = 0; ch < 64; ++ch) {
            QCOMPARE(GetMemFreq(blank, bank, ch), std::string());
            // Passes for an empty tag as well as for one of spaces only, as find_first_not_of
            // gives npos for both.
            QVERIFY(GetMemTag(blank, bank, ch).find_first_not_of(' ') == std::string::npos);
        }
    // The set-mode options: zero, the first entry of every list.
    for (std::size_t i = 6662; i <= 6689; ++i)
        QCOMPARE(int(blank[i]), 0);
}

// New is triggered on a window that has no file open, so the blank image becomes its first
// document.
void DesktopCommandsTest::newGivesABlankUntitledImage() {
    Shell s;
    MainWindow& f = s.make();
    QVERIFY(Action(f, "mnuNew")->isEnabled()); // also before anything is loaded
    Action(f, "mnuNew")->trigger();
    // No message box was recorded: New asks nothing here.
    QVERIFY(s.ui.shown.empty());
    QVERIFY(f.document().loaded());
    QVERIFY(f.document().image() == BlankImage());
    QCOMPARE(f.caption(), f.baseTitle() + QStringLiteral(" - untitled"));
    QVERIFY(f.currentFilePath().isEmpty());
    QVERIFY(!IsChanged(f));
    // Rows count from 1, so the 640 channels are rows 1 to 640.
    for (int r = 1; r <= 640; ++r)
        QVERIFY(f.document().rows().cell(r, ColFreq).empty());
    QVERIFY(Action(f, "mnuSaveOnly")->isEnabled());
    // Save asks for a name.
    test::EditCell(f.document(), 1, ColFreq, "146.52000");
    // The test prepares no file name, so the save ends as Cancelled. The one recorded request
    // shows that the name was asked for and not made up.
    QCOMPARE(f.saveImage(), MainWindow::SaveOutcome::Cancelled);
    QCOMPARE(s.files.saveRequests.size(), std::size_t(1));
}

// Follows one window through three cases in turn; each builds on the tabs the step before left, so
// the steps cannot be reordered.
void DesktopCommandsTest::newOpensATabBesideTheImage() {
    Shell s;
    MainWindow& f = s.make();
    s.open(SamplePath());
    test::EditCell(f.document(), 1, ColTag, "EDIT");
    // No question: the changed image stays in its tab, the new one comes beside it.
    Action(f, "mnuNew")->trigger();
    QVERIFY(s.ui.shown.empty());
    QCOMPARE(f.tabCount(), 2);
    QVERIFY(f.document().image() == BlankImage());
    QVERIFY(f.currentFilePath().isEmpty());
    // The first tab is read through documentAt(0), as document() is now the new image in the
    // current tab.
    QCOMPARE(f.documentAt(0).rows().cell(1, ColTag), std::string("EDIT"));
    QCOMPARE(PathFromCore(f.documentAt(0).path()), SamplePath());
    // An untouched new image holds nothing to keep: a file opened next takes its tab.
    TempDir dir;
    // The sample is copied to a path of its own, because opening a file that is open already only
    // brings up its tab and would not show whether the blank one is reused.
    const QString other = Q(dir.file("other.120"));
    std::filesystem::copy_file(SamplePath().toStdString(), other.toStdString());
    s.open(other);
    // Still two: the file replaced the untouched blank image. A third tab here would mean the
    // blank one was kept.
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(f.currentFilePath(), other);
    // A new image once edited is kept: New again opens a third tab.
    Action(f, "mnuNew")->trigger();
    test::EditCell(f.document(), 1, ColFreq, "146.52000");
    s.open(SamplePath()); // open already: shown
    // The sample's path is still held by tab 0, which comes to the front; the count stays at 3 and
    // the edited new image keeps its tab.
    QCOMPARE(f.currentTab(), 0);
    QCOMPARE(f.tabCount(), 3);
}

// Seen from the program's folder usr/bin, the four places are ../share/doc/de120-norvane, ../docs,
// docs and ../../docs.
void DesktopCommandsTest::userGuideIsFoundWhereItIsInstalled() {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    QDir().mkpath(bin);
    const QStringList candidates = UserGuideCandidates(bin, QStringLiteral("en"));
    // With no guide in any place the result is an empty path, which is what ShowUserGuide is given
    // further down to make it report the guide missing.
    QCOMPARE(FindUserGuide(candidates), QString()); // none there
    // Each place, on its own.
    for (const QString& relative :
         {QStringLiteral("usr/share/doc/de120-norvane/guide.md"),
          QStringLiteral("usr/docs/guide.md"), QStringLiteral("usr/bin/docs/guide.md"),
          QStringLiteral("docs/guide.md")}) {
        // A new tree each time round, so that the place under test is the only one with a guide
        // and an earlier place cannot answer for it.
        QTemporaryDir dir;
        const QString app = dir.filePath(QStringLiteral("usr/bin"));
        QDir().mkpath(app);
        const QString at = dir.filePath(relative);
        QDir().mkpath(QFileInfo(at).absolutePath());
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty file will do, since the lookup is asked only for a path.
        file.close();
        QCOMPARE(FindUserGuide(UserGuideCandidates(app, QStringLiteral("en"))),
                 QDir::cleanPath(at));
        // A German window there finds the English guide where no German one is.
        QCOMPARE(FindUserGuide(UserGuideCandidates(app, QStringLiteral("de"))),
                 QDir::cleanPath(at));
    }
}

void DesktopCommandsTest::guideLanguageIsTheTranslationsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de";
    // Portuguese keeps its region, unlike de_DE and ja_JP, which come down to the bare language.
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR";
    QTest::newRow("Japanese") << "ja_JP"
                              << "ja";
    QTest::newRow("Polish") << "pl_PL"
                            << "pl";
    QTest::newRow("English") << "en_GB"
                             << "en";
    // The C locale names no language and takes English.
    QTest::newRow("C") << "C"
                       << "en";
    // A locale with no translation takes English too, so the guide matches the language the window
    // falls back to.
    QTest::newRow("no translation") << "sv_SE"
                                    << "en";
}

void DesktopCommandsTest::guideLanguageIsTheTranslationsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(GuideLanguage(QLocale(locale)), language);
}

// The order of the candidates has two levels: the place counts first, and within one place the
// wanted language comes before English.
void DesktopCommandsTest::userGuideInTheLanguageBeforeTheEnglishOne() {
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("usr/bin"));
    QDir().mkpath(app);
    const QString english = dir.filePath(QStringLiteral("usr/share/doc/de120-norvane/guide.md"));
    const QString german = dir.filePath(QStringLiteral("usr/share/doc/de120-norvane/guide-de.md"));
    WriteFile(english, "# Guide");
    WriteFile(german, "# Anleitung");
    QCOMPARE(FindUserGuide(UserGuideCandidates(app, QStringLiteral("de"))), german);
    QCOMPARE(FindUserGuide(UserGuideCandidates(app, QStringLiteral("en"))), english);
    // There is no guide-fr.md yet, so French gets the English guide of the same place.
    QCOMPARE(FindUserGuide(UserGuideCandidates(app, QStringLiteral("fr"))), english);
    // The installed guides come before a German one of another place.
    WriteFile(dir.filePath(QStringLiteral("usr/bin/docs/guide-fr.md")), "# Guide (fr)");
    // guide-fr.md now exists in usr/bin/docs, but the English guide in usr/share/doc/de120-norvane
    // still wins, because both names are tried in one place before the next place is looked at.
    QCOMPARE(FindUserGuide(UserGuideCandidates(app, QStringLiteral("fr"))), english);
}

void DesktopCommandsTest::f1ShowsTheGuideOfTheLanguageInUse_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German, a German guide") << "de"
                                            << "Anleitung";
    QTest::newRow("French, no French guide") << "fr"
                                             << "Guide in English";
    QTest::newRow("English") << "en"
                             << "Guide in English";
}

// Goes the whole way from the key press to the text shown: the language comes from the stored
// setting, the guide from the docs folder beside the test program.
void DesktopCommandsTest::f1ShowsTheGuideOfTheLanguageInUse() {
    QFETCH(QString, language);
    QFETCH(QString, shown);
    // Declared before the Shell, so it is destroyed after it and the folder goes only once the
    // window is gone.
    DocsBesideProgram docs;
    // Skipping comes before the first write, so guides already lying there are not overwritten.
    if (!docs.made) QSKIP("a docs folder is beside the test program already");
    WriteFile(docs.dir.filePath(QStringLiteral("guide.md")), "# Guide in English");
    WriteFile(docs.dir.filePath(QStringLiteral("guide-de.md")), "# Anleitung");
    // The setting is handed to the constructor so that it is in place before make() builds the
    // window.
    Shell s({{QStringLiteral("Language"), language}});
    MainWindow& f = s.make();
    f.show();
    // The key is sent only once the window is on the screen, as a shortcut works in a window that
    // is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_F1);
    auto* window = f.findChild<QDialog*>(QStringLiteral("UserGuide"));
    QVERIFY(window);
    // toPlainText gives the text without the heading mark, so "# Anleitung" is expected as
    // "Anleitung".
    QCOMPARE(Control<QTextBrowser>(*window, "UserGuideText")->toPlainText(), shown);
    QVERIFY(s.ui.shown.empty());
    window->close();
}

// Each guide beside the English one is in a language of the window, shows only pictures that
// are in docs/ and leads to the English guide for the rest.
void DesktopCommandsTest::everyGuideHasItsPicturesAndItsLanguage() {
    // The dash in the pattern leaves out the English guide.md itself.
    const QStringList guides =
        QDir(Docs()).entryList({QStringLiteral("guide-*.md")}, QDir::Files, QDir::Name);
    const QStringList languages = TranslatedLanguages();
    // Matches the target of a Markdown picture or link that ends in .png and has no spaces or
    // brackets in it; capture 1 is the path, taken relative to docs/.
    static const QRegularExpression picture(QStringLiteral(R"(\]\(([^()\s]+\.png)\))"));
    for (const QString& name : guides) {
        // Cuts off "guide-" (6 characters) and ".md" (3): "guide-pt_BR.md" has 14, so 14 - 9 = 5
        // are taken from position 6, "pt_BR".
        const QString language = name.mid(6, name.size() - 9);
        QVERIFY2(languages.contains(language), qPrintable(name));
        QFile file(Docs() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The closing bracket is left out of the search so that a link to a section, guide.md#...,
        // counts as well.
        QVERIFY2(text.contains(QStringLiteral("](guide.md")), qPrintable(name));
        int pictures = 0;
        for (const QRegularExpressionMatch& m : picture.globalMatch(text)) {
            ++pictures;
            QVERIFY2(QFileInfo::exists(Docs() + QLatin1Char('/') + m.captured(1)),
                     qPrintable(name + QStringLiteral(": ") + m.captured(1)));
        }
        // Without this a guide with no pictures at all would pass, as the loop above would check
        // nothing.
        QVERIFY2(pictures > 0, qPrintable(name));
    }
}

void DesktopCommandsTest::userGuideShowsInItsWindow() {
    Shell s;
    MainWindow& f = s.make();
    // The window is opened directly with the guide's path, so this test does not depend on where
    // the lookup would find one.
    ShowUserGuide(f.workspace(), Guide());
    auto* window = f.findChild<QDialog*>(QStringLiteral("UserGuide"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    const QString text = Control<QTextBrowser>(*window, "UserGuideText")->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Connect the cable")));
    QVERIFY(!text.contains(QStringLiteral("## "))); // shown as a document, not as its source
    // Again: the same window.
    ShowUserGuide(f.workspace(), Guide());
    // Counts all dialogs of that name under the main window: a second one would show here, where
    // findChild would return just one of them.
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
    // Style and palette are noted before the first Shell exists, as its window may change them;
    // going back to System is measured against these two.
    const QString startStyle = QApplication::style()->name();
    const QColor startWindow = QApplication::palette().color(QPalette::Window);
    {
        Shell s;
        MainWindow& f = s.make();
        QVERIFY(Action(f, "mnuColourSystem")->isChecked());
        Action(f, "mnuColourDark")->trigger();
        QCOMPARE(s.settings.values.value("ColorScheme"), QStringLiteral("Dark"));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        // Lightness runs from 0 to 255. The limits 100 and 180 leave a wide gap, so the test does
        // not hang on exact colours.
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
    // A second Shell with the setting stored beforehand stands for the next start of the program.
    Shell next({{"ColorScheme", "Dark"}});
    MainWindow& f = next.make();
    QVERIFY(Action(f, "mnuColourDark")->isChecked());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
    // The dark palette would otherwise stay on for the tests that run after this one.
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
    // Stays invalid if the value does not exist. The end of the test tells the two cases apart: an
    // existing value is written back, an absent one is removed again.
    const QVariant before = personalize.value(QStringLiteral("AppsUseLightTheme"));
    personalize.setValue(QStringLiteral("AppsUseLightTheme"), 0);
    // Writes the change out to the registry now, so that SystemPrefersDark() can see it on the
    // next line.
    personalize.sync();
    QVERIFY(SystemPrefersDark());
    // Applied again after each change of the setting, so the palette checked next is the one made
    // for the new value.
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

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(DesktopCommandsTest)
#include "desktop_commands_test.moc"
