// Access keys in every language: within the menu bar, each menu and each dialog, no two entries
// share a key, so Alt+letter (or the letter in an open menu) goes to one place and not in turn
// to several. DE120_LIST_ACCESS_KEYS=1 lists every entry, for choosing a free letter.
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

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

using namespace de120;
using namespace de120::test;

namespace {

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

QStringList CompleteLanguages() {
    return QString::fromLatin1(DE120_COMPLETE_LANGUAGES)
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

  private slots:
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

    void eachKeyLeadsToOnePlace_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& lang : CompleteLanguages())
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void eachKeyLeadsToOnePlace() {
        QFETCH(QString, lang);
        QTranslator translator;
        if (lang != QLatin1String("en")) {
            QVERIFY2(translator.load(QStringLiteral(":/i18n/de120_") + lang), qPrintable(lang));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        QStringList clashes;
        {
            Shell shell;
            MainWindow& window = shell.make();
            shell.open(SamplePath());
            clashes << WindowMenuClashes(*window.menuBar());
            Image mem = window.document().image();
            AboutDialog about(&window);
            SetModeDialog setMode(mem, &window);
            SearchBandDialog searchBands(mem, &window);
            PortDialog port(shell.settings, &window, QList<SystemPort>{});
            PrintRangeDialog range(shell.ui, &window,
                                   QCoreApplication::translate("Printing", "Export To PDF..."));
            StockListDialog stock(&window);
            SortDialog sort(RowSpan{1, 5}, &window);
            FillSeriesDialog fill(shell.ui, 1, &window);
            TableImportDialog tableImport(window.workspace());
            CheckWindow check(window.workspace());
            for (QWidget* dialog :
                 std::initializer_list<QWidget*>{&about, &setMode, &searchBands, &port, &range,
                                                 &stock, &sort, &fill, &tableImport, &check})
                clashes << DialogClashes(*dialog);
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
