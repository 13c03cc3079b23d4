// Each language's window and dialogs show every text whole, in the fonts of the platform the
// test runs on (Linux's, and Wine's under the Windows suite): a label, a button or the menu bar
// narrower than its text fails. The buttons beside the grid are the ones a wide font squeezed.
// And within the menu bar, each menu and each dialog no two entries share an access key, so
// Alt+letter (or the letter in an open menu) goes to one place and not in turn to several.
// DE120_LIST_ACCESS_KEYS=1 lists every entry, for choosing a free letter.
#include "../check/check_fixture.h"
#include "../shell/shell_fixture.h"

#include "check/check_window.h"
#include "editor/bulk_editing.h"
#include "files/stock_lists.h"
#include "printing/print_range_dialog.h"
#include "qtcore/translations.h"
#include "settings/limit_search.h"
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/about_dialog.h"
#include "shell/port_dialog.h"
#include "tables/table_import_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <vector>

using namespace de120;
using namespace de120::test;

namespace {

// The texts of a combo box's items wider than the box's own text field: the item the box shows
// is cut when chosen. ("Freq column" "Freque": needs 52 px, has 40.)
QStringList CutOffItems(QComboBox& box) {
    QStringList cut;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.iconSize = box.iconSize();
    const int room =
        box.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
            .width();
    for (int i = 0; i < box.count(); ++i) {
        const QString text = box.itemText(i);
        int needed = box.fontMetrics().horizontalAdvance(text);
        if (!box.itemIcon(i).isNull()) needed += box.iconSize().width() + 4;
        if (needed > room)
            cut << QStringLiteral("%1 item \"%2\": needs %3 px, has %4")
                       .arg(box.objectName(), text)
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

// The cells of an item view (and its header's sections) whose text is cut: wider than the cell,
// or, where the view wraps its texts, taller. A cell that shows its whole text in its tooltip
// is let be. The first rows only: a long list repeats its kinds of text.
QStringList CutOffCells(QAbstractItemView& view) {
    QStringList cut;
    QAbstractItemModel* model = view.model();
    if (!model) return cut;
    auto* table = qobject_cast<QTableView*>(&view);
    auto* tree = qobject_cast<QTreeView*>(&view);
    const bool wraps = (table && table->wordWrap()) || (tree && tree->wordWrap());
    const int rows = std::min(model->rowCount(), 60);
    for (int row = 0; row < rows; ++row) {
        if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, {}))) continue;
        for (int col = 0; col < model->columnCount(); ++col) {
            if ((table && table->isColumnHidden(col)) || (tree && tree->isColumnHidden(col)))
                continue;
            const QModelIndex index = model->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || index.data(Qt::ToolTipRole).toString() == text) continue;
            const QRect rect = view.visualRect(index);
            if (rect.isEmpty()) continue;
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.font = view.font();
            option.fontMetrics = view.fontMetrics();
            option.rect = rect;
            if (wraps) option.features |= QStyleOptionViewItem::WrapText;
            const QSize needed = view.itemDelegateForIndex(index)->sizeHint(option, index);
            if (wraps ? needed.height() > rect.height() : needed.width() > rect.width())
                cut << QStringLiteral("%1 cell %2,%3 \"%4\": needs %5 px, has %6")
                           .arg(view.objectName())
                           .arg(row)
                           .arg(col)
                           .arg(text)
                           .arg(wraps ? needed.height() : needed.width())
                           .arg(wraps ? rect.height() : rect.width());
        }
    }
    return cut;
}

// The sections of a header whose title is wider than the section.
QStringList CutOffSections(QHeaderView& header) {
    QStringList cut;
    if (!header.model() || header.orientation() != Qt::Horizontal) return cut;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section)) continue;
        const QString text =
            header.model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.section = section;
        option.text = text;
        const int needed =
            header.style()
                ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header)
                .width();
        if (needed > header.sectionSize(section))
            cut << QStringLiteral("%1 heading \"%2\": needs %3 px, has %4")
                       .arg(header.parentWidget() ? header.parentWidget()->objectName()
                                                  : header.objectName(),
                            text)
                       .arg(needed)
                       .arg(header.sectionSize(section));
    }
    return cut;
}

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
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            // The grid's own list editor is as wide as its cell, its items the receiver's.
            if (box->objectName() != QLatin1String("CboGrid")) cut << CutOffItems(*box);
            continue;
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            cut << CutOffSections(*header);
            continue;
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            cut << CutOffCells(*view);
            continue;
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

// The sample with the channel check's longest findings: one frequency in many channels, an
// untagged channel among tagged ones, a search band upside down, a mode unusual for its band.
Image ImageWithFindings(Image mem) {
    for (int row = 101; row <= 120; ++row)
        SetChannel(mem, row, "146.52", "NFM", row == 101 ? "" : "CALL");
    SetChannel(mem, 121, "121.5", "NFM", "GUARD");
    WriteLimitFreq(mem, LimitOffset(LimitLeftIndex(3)), "174");
    WriteLimitFreq(mem, LimitOffset(LimitRightIndex(3)), "150");
    return mem;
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
            LoadAsRead(window, ImageWithFindings(window.document().image()));
            Image mem = window.document().image();
            for (auto& dialog : MakeDialogs(shell, window, mem)) {
                cut << ShownCutOff(*dialog);
                // The import again once a table is found (after the dialog was first shown, as
                // a user opens a file in it): its column pickers name the table's columns.
                if (auto* import = qobject_cast<TableImportDialog*>(dialog.get())) {
                    static_cast<QWidget*>(import)->show();
                    // With positions and a service tag: the filters shown too.
                    import->showText(
                        "Frequency\tAlpha Tag\tMode\tOutput Frequency\tDescription"
                        "\tTag\tLat\tLong\n"
                        "146.520\tCALL\tFM\t146.520\tNational calling channel\tHam"
                        "\t40.01\t-105.27\n"
                        "162.550\tWX7\tFM\t162.550\tWeather\tWeather\t39.96\t-105.51\n",
                        QStringLiteral("pasted table"));
                    QVERIFY(import->findChild<QWidget*>(QStringLiteral("ImportPoint"))
                                ->isVisibleTo(import));
                    QVERIFY(import->findChild<QWidget*>(QStringLiteral("ImportChoiceValues"))
                                ->isVisibleTo(import));
                    cut << ShownCutOff(*import);
                }
            }
        }
        for (const QString& line : cut)
            qInfo().noquote() << line; // each one whole (a failure's message is cut short)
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

    // The check finds a combo box narrower than an item, a cell and a heading narrower than
    // their texts; a cell that shows its text whole in its tooltip is let be.
    void cutOffItemsAndCellsAreFound() {
        QWidget top;
        top.setObjectName(QStringLiteral("top"));
        auto* box = new QComboBox(&top);
        box->setObjectName(QStringLiteral("box"));
        box->addItems(
            {QStringLiteral("Alpha"), QStringLiteral("Output Frequency of the repeater")});
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("Alpha")) + 40);
        auto* table = new QTableWidget(2, 1, &top);
        table->setObjectName(QStringLiteral("table"));
        table->move(0, 40);
        table->resize(300, 200);
        table->setHorizontalHeaderLabels({QStringLiteral("A heading too wide for its column")});
        table->setColumnWidth(0, 60);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("A finding much wider")));
        auto* whole = new QTableWidgetItem(QStringLiteral("Another finding, wide"));
        whole->setToolTip(whole->text());
        table->setItem(1, 0, whole);
        const QStringList cut = ShownCutOff(top);
        QCOMPARE(cut.size(), 3);
        QVERIFY2(cut[0].startsWith(QLatin1String("box item \"Output")), qPrintable(cut[0]));
        QVERIFY(cut.filter(QStringLiteral("heading \"A heading")).size() == 1);
        QVERIFY(cut.filter(QStringLiteral("cell 0,0 \"A finding much wider\"")).size() == 1);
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
