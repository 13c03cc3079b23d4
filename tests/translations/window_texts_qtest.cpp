// Each language's window and dialogs show every text whole, in the fonts of the platform the
// test runs on (Linux's, and Wine's under the Windows suite): a label, a button or the menu bar
// narrower than its text fails. The buttons beside the grid are the ones a wide font squeezed.
// And within the menu bar, each menu and each dialog no two entries share an access key, so
// Alt+letter (or the letter in an open menu) goes to one place and not in turn to several.
// DE120_LIST_ACCESS_KEYS=1 lists every entry, for choosing a free letter.
#include "../shell/shell_fixture.h"

#include "check/check_window.h"
#include "editor/bulk_editing.h"
#include "files/stock_lists.h"
#include "printing/print_range_dialog.h"
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/about_dialog.h"
#include "shell/port_dialog.h"
#include "tables/table_import_dialog.h"
#include "workspace/translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

using namespace de120;
using namespace de120::test;

namespace {

// Every text of a widget and its children that is wider than the widget shows it: the widget's
// own size hint (the room its text needs, in its own font) against its size.
QStringList CutOff(QWidget& top) {
    QStringList cut;
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* w : widgets) {
        if (!w->isVisible()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty()) continue;
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            text = button->text();
        } else if (qobject_cast<QMenuBar*>(w)) {
            text = QStringLiteral("the menu bar");
        } else {
            continue;
        }
        int needed = w->sizeHint().width();
        if (auto* push = qobject_cast<QPushButton*>(w)) {
            // A push button's size hint has the style's least width, however short its text:
            // here the text itself (its access key's ampersand left out), its icon and a margin.
            QString shown = push->text();
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            needed = push->fontMetrics().horizontalAdvance(shown) +
                     (push->icon().isNull() ? 0 : push->iconSize().width() + 4) +
                     2 * push->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        }
        if (needed > w->width())
            cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                       .arg(w->objectName(), text)
                       .arg(needed)
                       .arg(w->width());
    }
    return cut;
}

QStringList ShownCutOff(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return {QStringLiteral("not shown")};
    QStringList cut = CutOff(w);
    w.close();
    return cut;
}

// One entry with an access key: where it is and what it says.
struct Keyed {
    QKeySequence key;
    QString text;
    QString name; // the entry's objectName
};

// The pairs that share a key on purpose, as in English: the receiver's own menu has "&Set Mode
// Settings..." beside "&Search Band Memories", and "Set P&ref" sits beside "&Redo" (every other
// letter of it is taken); the key moves between the two and Enter runs the one reached.
// Japanese keeps the English letters.
bool KeptClash(const Keyed& a, const Keyed& b) {
    static const QList<QStringList> pairs = {
        {QStringLiteral("mnuMiscSettings"), QStringLiteral("mnuSearchBandMem")},
        {QStringLiteral("mnuRedo"), QStringLiteral("mnuSetPref")}};
    for (const QStringList& pair : pairs)
        if (pair.contains(a.name) && pair.contains(b.name) && a.name != b.name) return true;
    return false;
}

// The clashes among entries of one place: "File menu: Alt+S in "&Save" and "&Sort"".
QStringList Clashes(const QString& place, const QList<Keyed>& entries) {
    QStringList out;
    for (qsizetype i = 0; i < entries.size(); ++i)
        for (qsizetype j = i + 1; j < entries.size(); ++j)
            if (entries[i].key == entries[j].key && !KeptClash(entries[i], entries[j]))
                out << QStringLiteral("%1: %2 in \"%3\" and \"%4\"")
                           .arg(place, entries[i].key.toString(), entries[i].text, entries[j].text);
    return out;
}

void AddKeyed(QList<Keyed>& entries, const QString& text, const QString& name = {}) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) entries.append({key, text, name});
    if (qEnvironmentVariableIsSet("DE120_LIST_ACCESS_KEYS")) qInfo() << name << text;
}

// Each menu's entries among themselves, and the menus below it.
QStringList MenuClashes(QMenu& menu) {
    QList<Keyed> entries;
    QStringList out;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        AddKeyed(entries, a->text(), a->objectName());
        if (a->menu()) out << MenuClashes(*a->menu());
    }
    QString name = menu.title();
    name.remove(QLatin1Char('&'));
    return Clashes(name.isEmpty() ? menu.objectName() : name, entries) + out;
}

QStringList WindowMenuClashes(QMenuBar& bar) {
    QList<Keyed> titles;
    QStringList out;
    for (QAction* a : bar.actions()) {
        if (!a->isVisible()) continue;
        AddKeyed(titles, a->text(), a->objectName());
        if (a->menu()) out << MenuClashes(*a->menu());
    }
    return Clashes(QStringLiteral("menu bar"), titles) + out;
}

// A dialog's buttons, group boxes and the labels that lead to a control.
QStringList DialogClashes(QWidget& dialog) {
    QList<Keyed> entries;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isHidden()) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            AddKeyed(entries, b->text(), b->objectName());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            AddKeyed(entries, g->title(), g->objectName());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            AddKeyed(entries, l->text(), l->objectName());
    }
    return Clashes(dialog.objectName() + QLatin1Char(' ') + dialog.windowTitle(), entries);
}

// The dialogs a user meets, over window; each is shown and closed in turn, never deleted by
// its close.
std::vector<std::unique_ptr<QWidget>> MakeDialogs(Shell& shell, MainWindow& window, Image& mem) {
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<AboutDialog>(&window));
    dialogs.push_back(std::make_unique<SetModeDialog>(mem, &window));
    dialogs.push_back(std::make_unique<SearchBandDialog>(mem, &window));
    dialogs.push_back(std::make_unique<PortDialog>(shell.settings, &window, QList<SystemPort>{}));
    dialogs.push_back(std::make_unique<PrintRangeDialog>(
        shell.ui, &window, QCoreApplication::translate("Printing", "Export To PDF...")));
    dialogs.push_back(std::make_unique<StockListDialog>(&window));
    dialogs.push_back(std::make_unique<SortDialog>(RowSpan{1, 5}, &window));
    dialogs.push_back(std::make_unique<FillSeriesDialog>(shell.ui, 1, &window));
    dialogs.push_back(std::make_unique<TableImportDialog>(window.workspace()));
    dialogs.push_back(std::make_unique<CheckWindow>(window.workspace()));
    for (auto& d : dialogs)
        d->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialogs;
}

// The language's translation installed for the life of this object (English: none).
class Language {
  public:
    explicit Language(const QString& lang) {
        if (lang == QLatin1String("en")) return;
        loaded = translator_.load(QStringLiteral(":/i18n/de120_") + lang) &&
                 QCoreApplication::installTranslator(&translator_);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded = true;

  private:
    QTranslator translator_;
};

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void windowShowsEveryTextWhole_data() { languages(); }
    void windowShowsEveryTextWhole() {
        QFETCH(QString, lang);
        const Language language(lang);
        QVERIFY2(language.loaded, qPrintable(lang));
        QStringList cut;
        {
            Shell shell;
            MainWindow& window = shell.make();
            // Translated: the menu bar's second title is no longer the English one (the first,
            // "&File", is the Italian word too).
            if (lang != QLatin1String("en"))
                QVERIFY(window.menuBar()->actions().at(1)->text() !=
                        QLatin1String("&Edit Channels"));
            cut << ShownCutOff(window);
            shell.open(SamplePath());
            cut << CutOff(window);
            Image mem = window.document().image();
            for (auto& dialog : MakeDialogs(shell, window, mem))
                cut << ShownCutOff(*dialog);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The check itself finds a clash, in either case and in the Japanese form, and only that.
    void clashesAreFound() {
        QList<Keyed> entries;
        for (const char* text :
             {"&Save", "&sort", "ファイル(&F)", "&File", "Tom && Jerry", "&Open"})
            AddKeyed(entries, QString::fromUtf8(text));
        const QStringList found = Clashes(QStringLiteral("menu"), entries);
        QCOMPARE(found.size(), 2);
        QVERIFY2(found[0].contains(QLatin1String("\"&Save\" and \"&sort\"")), qPrintable(found[0]));
        QVERIFY2(found[1].contains(QString::fromUtf8("\"ファイル(&F)\" and \"&File\"")),
                 qPrintable(found[1]));
        // The receiver's documented pair is let be; the same key elsewhere is not.
        QVERIFY(
            Clashes(QStringLiteral("menu"),
                    {{QKeySequence(Qt::ALT | Qt::Key_S), QStringLiteral("&Set Mode Settings..."),
                      QStringLiteral("mnuMiscSettings")},
                     {QKeySequence(Qt::ALT | Qt::Key_S), QStringLiteral("&Search Band Memories"),
                      QStringLiteral("mnuSearchBandMem")}})
                .isEmpty());
        QCOMPARE(
            Clashes(QStringLiteral("menu"),
                    {{QKeySequence(Qt::ALT | Qt::Key_S), QStringLiteral("&Set Mode Settings..."),
                      QStringLiteral("mnuMiscSettings")},
                     {QKeySequence(Qt::ALT | Qt::Key_S), QStringLiteral("&Sort"),
                      QStringLiteral("mnuSort")}})
                .size(),
            1);
    }

    void eachKeyLeadsToOnePlace_data() { languages(); }
    void eachKeyLeadsToOnePlace() {
        QFETCH(QString, lang);
        const Language language(lang);
        QVERIFY2(language.loaded, qPrintable(lang));
        QStringList clashes;
        {
            Shell shell;
            MainWindow& window = shell.make();
            shell.open(SamplePath());
            clashes << WindowMenuClashes(*window.menuBar());
            Image mem = window.document().image();
            for (auto& dialog : MakeDialogs(shell, window, mem))
                clashes << DialogClashes(*dialog);
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // Two entries of a menu that share an access key (the receiver's settings, in English): the
    // key reaches the first, pressed again the second, and Enter chooses the one reached, as
    // menus do on every platform. A key of one entry alone chooses it at once.
    void aSharedKeyReachesEachEntryInTurn_data() { languages(); }
    void aSharedKeyReachesEachEntryInTurn() {
        QFETCH(QString, lang);
        const Language language(lang);
        QVERIFY2(language.loaded, qPrintable(lang));
        Shell shell;
        MainWindow& window = shell.make();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        shell.open(SamplePath());
        QMenu* menu = Menu(window, "mnuDE120Settings");
        for (const char* name : {"mnuMiscSettings", "mnuSearchBandMem"}) {
            QAction* wanted = Action(window, name);
            const QKeySequence key = QKeySequence::mnemonic(wanted->text());
            QVERIFY2(!key.isEmpty(), qPrintable(wanted->text()));
            int sharing = 0;
            for (QAction* a : menu->actions())
                if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == key)
                    ++sharing;
            const Qt::Key letter = Qt::Key(key[0].key());
            QSignalSpy chosen(wanted, &QAction::triggered);
            // The dialog the entry opens is closed once it is shown.
            auto closeDialog = [] {
                QTimer::singleShot(0, [] {
                    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
                });
            };
            window.activateWindow(); // again, after the dialog of the entry before
            QVERIFY(QTest::qWaitForWindowActive(&window));
            // The menu opened by its own key from the window (Alt+D in English).
            const QKeySequence menuKey = QKeySequence::mnemonic(menu->title());
            QVERIFY2(!menuKey.isEmpty(), qPrintable(menu->title()));
            QTest::keyClick(window.windowHandle(), Qt::Key(menuKey[0].key()), Qt::AltModifier);
            QTRY_VERIFY(menu->isVisible());
            if (sharing == 1) {
                closeDialog();
                QTest::keyClick(menu, letter);
                QCOMPARE(chosen.count(), 1);
                continue;
            }
            // Pressed until it reaches the entry, at most once for each entry sharing the key.
            for (int i = 0; i < sharing && menu->activeAction() != wanted; ++i)
                QTest::keyClick(menu, letter);
            QCOMPARE(menu->activeAction(), wanted);
            QCOMPARE(chosen.count(), 0); // reaching it chooses nothing yet
            closeDialog();
            QTest::keyClick(menu, Qt::Key_Return);
            QCOMPARE(chosen.count(), 1);
        }
    }

  private:
    // English and every language built in.
    static void languages() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& lang : TranslatedLanguages())
            QTest::newRow(qPrintable(lang)) << lang;
    }
};

// Measured in the fonts a user's window has. On Windows that is the windows platform (under
// Wine on the suite's display): the offscreen one has no font database there and draws every
// glyph as a box of the font's size.
int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
#ifdef Q_OS_WIN
    static char platform[] = "-platform", windows[] = "windows";
    args.push_back(platform);
    args.push_back(windows);
#endif
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    QApplication app(count, args.data());
    WindowTextsTest test;
    return QTest::qExec(&test, count, args.data());
}
#include "window_texts_qtest.moc"
