// Every text the window shows passes through the translation system. Two checks:
// - the window, its menus and dialogs, the band map's names and the printed page's date line,
//   walked in English and in every language: a text a language shows exactly as English does is
//   a text that never reached tr(), unless that language's .ts file gives it as its translation
//   (German "Normal", French "amateur 2 m") or it holds only the receiver's words (modes,
//   "On"/"Off", "Bank 0 - 1", units), which stay as the receiver shows them;
// - the sources: a string literal handed straight to setText(), addItem(), new QLabel(), ...
//   (lupdate never sees it, so the .ts check cannot miss it).
#include "../shell/shell_fixture.h"

#include "bandmap/band_map_layout.h"
#include "check/check_window.h"
#include "editor/bulk_editing.h"
#include "files/stock_lists.h"
#include "grid/grid_mapping.h"
#include "printing/page_layout.h"
#include "printing/print_range_dialog.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/about_dialog.h"
#include "shell/port_dialog.h"
#include "tables/table_import_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <vector>

using namespace de120;
using namespace de120::test;

namespace {

// The receiver's words and the names that stay as they are in every language.
const QSet<QString>& ReceiverWords() {
    static const QSet<QString> words = {
        // modes, flags and set-mode values as the receiver shows them
        QStringLiteral("NFM"), QStringLiteral("WFM"), QStringLiteral("AM"), QStringLiteral("FM"),
        QStringLiteral("AUTO"), QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("ON"),
        QStringLiteral("OFF"), QStringLiteral("VFO"), QStringLiteral("Sec"),
        // the grid's own numbering and units
        QStringLiteral("Bank"), QStringLiteral("MHz"), QStringLiteral("KHz"), QStringLiteral("kHz"),
        // names: the receiver, the program, file kinds, ports
        QStringLiteral("VR"), QStringLiteral("Norvane"), QStringLiteral("DE"),
        QStringLiteral("CSV"), QStringLiteral("PDF"), QStringLiteral("CHIRP"),
        QStringLiteral("COM"), QStringLiteral("tk"), QStringLiteral("dev"), QStringLiteral("tty"),
        QStringLiteral("ttyUSB"), QStringLiteral("ttyACM"), QStringLiteral("ttyS")};
    return words;
}

// The words of text (runs of two or more Latin letters) that are not the receiver's: a text
// without any needs no translation.
QStringList OwnWords(const QString& text) {
    QStringList out;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (!ReceiverWords().contains(w)) out << w;
    }
    return out;
}

// One text as the user sees it: access keys' ampersands and markup left out, the sample's path
// (a file name is the user's) taken out.
QString Shown(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    text.remove(markup);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.remove(QDir::toNativeSeparators(SamplePath()));
    text.remove(SamplePath());
    text.remove(QFileInfo(SamplePath()).fileName());
    return text.trimmed();
}

struct Seen {
    QString where, text;
    bool qtOwn = false; // a text of Qt's own (a dialog's standard buttons), Qt's translation's
};

void Add(QList<Seen>& out, const QString& where, const QString& text, bool qtOwn = false) {
    const QString shown = Shown(text);
    if (!OwnWords(shown).isEmpty()) out.append({where, shown, qtOwn});
}

void AddMenu(QList<Seen>& out, QMenu& menu, const QString& where) {
    Add(out, where, menu.title());
    for (QAction* a : menu.actions()) {
        // The languages are named each in itself ("Deutsch", "English").
        if (a->isSeparator() || a->objectName().startsWith(QLatin1String("mnuLanguage_"))) continue;
        Add(out, where + QLatin1Char('/') + a->objectName(), a->text());
        Add(out, where + QLatin1Char('/') + a->objectName(), a->statusTip());
        if (a->menu()) AddMenu(out, *a->menu(), where + QLatin1Char('/') + a->objectName());
    }
}

// The texts of a window and its children: titles, labels, buttons, group boxes, list entries,
// tabs, placeholders, accessible names, item views' headings, menus.
QList<Seen> WidgetTexts(QWidget& top) {
    QList<Seen> out;
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    const QString name = top.objectName();
    for (QWidget* w : widgets) {
        const QString where = name + QLatin1Char('/') + w->objectName();
        const bool qtOwn = w->objectName().startsWith(QLatin1String("qt_")) ||
                           qobject_cast<QDialogButtonBox*>(w->parentWidget());
        if (w->isWindow()) Add(out, where, w->windowTitle());
        Add(out, where, w->toolTip(), qtOwn);
        Add(out, where, w->accessibleName(), qtOwn);
        if (auto* l = qobject_cast<QLabel*>(w)) Add(out, where, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) Add(out, where, b->text(), qtOwn);
        if (auto* g = qobject_cast<QGroupBox*>(w)) Add(out, where, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) Add(out, where, e->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                Add(out, where, c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                Add(out, where, t->tabText(i));
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                Add(out, where,
                    v->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        if (auto* m = qobject_cast<QMenuBar*>(w))
            for (QAction* a : m->actions())
                if (a->menu()) AddMenu(out, *a->menu(), where);
    }
    return out;
}

// The texts painted rather than shown by widgets: the band map's lanes and bands, the printed
// page's date line.
QList<Seen> PaintedTexts(const Image& mem) {
    QList<Seen> out;
    const BandMapLayout map = LayoutBandMap(mem, 4000, 600, {}, QtTranslator());
    for (const BandMapLane& lane : map.lanes)
        Add(out, QStringLiteral("band map lane"), QString::fromStdString(lane.name));
    for (const BandMapBandName& band : map.bands)
        Add(out, QStringLiteral("band map band"), QString::fromStdString(band.name));
    GridData grid;
    ResetGrid(grid);
    PrintRequest request;
    request.dateText = "1";
    request.sEnd = 1;
    request.tr = QtTranslator();
    const auto pages =
        LayoutPages(grid, request, [](const std::string& t, const FontSpec&, TextEncoding) {
            return static_cast<int>(t.size()) * 100;
        });
    for (const PrintPage& page : pages)
        Add(out, QStringLiteral("printed date line"), QString::fromStdString(page.dateLine.text));
    return out;
}

// The dialogs a user meets, over window.
std::vector<std::unique_ptr<QWidget>> MakeDialogs(Shell& shell, MainWindow& window, Image& mem) {
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<AboutDialog>(&window));
    dialogs.push_back(std::make_unique<SetModeDialog>(mem, &window));
    dialogs.push_back(std::make_unique<SearchBandDialog>(mem, &window));
    dialogs.push_back(std::make_unique<PortDialog>(shell.settings, &window, QList<SystemPort>{}));
    dialogs.push_back(std::make_unique<PrintRangeDialog>(
        shell.ui, &window, QCoreApplication::translate("Printing", "Print to Default Printer...")));
    dialogs.push_back(std::make_unique<StockListDialog>(&window));
    dialogs.push_back(std::make_unique<SortDialog>(RowSpan{1, 5}, &window));
    dialogs.push_back(std::make_unique<FillSeriesDialog>(shell.ui, 1, &window));
    dialogs.push_back(std::make_unique<TableImportDialog>(window.workspace()));
    dialogs.push_back(std::make_unique<CheckWindow>(window.workspace()));
    return dialogs;
}

// Everything a user of the window meets, in the language installed.
QList<Seen> AllTexts() {
    QList<Seen> out;
    Shell shell;
    MainWindow& window = shell.make();
    shell.open(SamplePath());
    out << WidgetTexts(window);
    Image mem = window.document().image();
    for (auto& dialog : MakeDialogs(shell, window, mem))
        out << WidgetTexts(*dialog);
    out << PaintedTexts(mem);
    return out;
}

// A language's finished translations, as its .ts file gives them.
QSet<QString> Translations(const QString& lang) {
    QSet<QString> out;
    QFile file(QStringLiteral(DE120_SOURCE_DIR "/translations/de120_%1.ts").arg(lang));
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("translation")) {
            if (xml.attributes().value(QLatin1String("type")).isEmpty())
                out.insert(Shown(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
        } else if (xml.name() == QLatin1String("numerusform")) {
            out.insert(Shown(xml.readElementText()));
        }
    }
    return out;
}

// A text less the language's translations in it: what is left of "Version 1.0" when German
// gives "Version" as its translation of "Version ".
QString LessTranslations(QString text, const QStringList& longestFirst) {
    for (const QString& t : longestFirst)
        if (t.size() >= 3 && text.contains(t)) text.remove(t);
    return text;
}

// The texts of a language's walk that English shows the same, and that the language does not
// give as its own: "frmMiscSetting/Label1: Scan Resume". Qt's own texts are Qt's translation's
// ("OK" is OK in many languages).
QStringList Untranslated(const QList<Seen>& english, const QList<Seen>& language,
                         const QSet<QString>& translations) {
    QSet<QString> englishTexts;
    for (const Seen& s : english)
        englishTexts.insert(s.text);
    QStringList longestFirst(translations.begin(), translations.end());
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList out;
    for (const Seen& s : language) {
        if (s.qtOwn || !englishTexts.contains(s.text) || translations.contains(s.text)) continue;
        if (OwnWords(LessTranslations(s.text, longestFirst)).isEmpty()) continue;
        const QString line = s.where + QStringLiteral(": ") + s.text;
        if (!out.contains(line)) out << line;
    }
    return out;
}

// The language's translation installed for the life of this object, and Qt's own where the
// machine has it, as the program installs both.
class Language {
  public:
    explicit Language(const QString& lang) {
        loaded = translator_.load(QStringLiteral(":/i18n/de120_") + lang) &&
                 QCoreApplication::installTranslator(&translator_);
        if (qt_.load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
    }
    ~Language() {
        QCoreApplication::removeTranslator(&translator_);
        QCoreApplication::removeTranslator(&qt_);
    }
    bool loaded = false;

  private:
    QTranslator translator_, qt_;
};

// String literals handed straight to a call that shows them ("setText(QStringLiteral("Scan"))"),
// with their offsets in source. A literal that is no text for the user (an objectName, a path)
// never reaches these calls.
QList<QPair<qsizetype, QString>> ShownLiterals(const QString& source) {
    static const QRegularExpression call(QStringLiteral(
        "\\b(setText|addItem|addItems|insertItem|setItemText|setWindowTitle|"
        "setTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|"
        "setAccessibleName|setAccessibleDescription|setTabText|addTab|"
        "setHeaderLabels|showMessage|new\\s+Q(Label|PushButton|CheckBox|"
        "RadioButton|GroupBox|Action|Menu))\\s*\\(\\s*(QStringLiteral|QLatin1String|"
        "QString::fromLatin1|QString::fromUtf8|QString)?\\s*\\(?\\s*u?\"([^\"]*)\""));
    QList<QPair<qsizetype, QString>> found;
    for (auto m = call.globalMatch(source); m.hasNext();) {
        const QRegularExpressionMatch hit = m.next();
        if (!OwnWords(hit.captured(4)).isEmpty())
            found.append({hit.capturedStart(), hit.captured(0).simplified()});
    }
    return found;
}

QStringList LiteralsShownInSources() {
    QStringList found;
    QDirIterator it(QStringLiteral(DE120_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& [offset, text] : ShownLiterals(source))
            found << QStringLiteral("%1:%2: %3")
                         .arg(QDir(QStringLiteral(DE120_SOURCE_DIR)).relativeFilePath(path))
                         .arg(source.left(offset).count(u'\n') + 1)
                         .arg(text);
    }
    return found;
}

} // namespace

class UntranslatedTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { english_ = AllTexts(); }

    void everyWindowTextIsTranslated_data() {
        QTest::addColumn<QString>("lang");
        for (const QString& lang : TranslatedLanguages())
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void everyWindowTextIsTranslated() {
        QFETCH(QString, lang);
        QStringList untranslated;
        {
            const Language language(lang);
            QVERIFY2(language.loaded, qPrintable(lang));
            untranslated = Untranslated(english_, AllTexts(), Translations(lang));
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // The walk's own check: a label that never reached tr() is found; the receiver's words, a
    // text the language gives as its own translation and a translated text are not.
    void untranslatedTextsAreFound() {
        auto walk = [](const QString& scan, const QString& mode) {
            QWidget w;
            w.setObjectName(QStringLiteral("Test"));
            auto* a = new QLabel(scan, &w);
            a->setObjectName(QStringLiteral("Label1"));
            auto* combo = new QComboBox(&w);
            combo->setObjectName(QStringLiteral("Combo1"));
            combo->addItems({mode, QStringLiteral("NFM"), QStringLiteral("Bank 0 - 1"),
                             QStringLiteral("12 Sec")});
            return WidgetTexts(w);
        };
        const QList<Seen> english = walk(QStringLiteral("Scan Resume"), QStringLiteral("Normal"));
        QCOMPARE(english.size(), 2); // the receiver's words are not texts to translate
        const QSet<QString> german = {QStringLiteral("Normal")};
        QCOMPARE(Untranslated(english,
                              walk(QStringLiteral("Scan Resume"), QStringLiteral("Normal")),
                              german),
                 QStringList{QStringLiteral("Test/Label1: Scan Resume")});
        QVERIFY(Untranslated(english,
                             walk(QStringLiteral("Suchlauf-Fortsetzung"), QStringLiteral("Normal")),
                             german)
                    .isEmpty());
        QCOMPARE(OwnWords(QStringLiteral("VR-120 Files (*.120 *.tk1)")),
                 QStringList{QStringLiteral("Files")});
    }

    void literalsShownAreFound() {
        const QString source =
            QStringLiteral("label->setText(QStringLiteral(\"Scan Resume\"));\n"
                           "auto* b = new QPushButton(\n    QStringLiteral(\"Install\"), this);\n"
                           "combo->addItem(QStringLiteral(\"NFM\"));\n"
                           "box->setObjectName(QStringLiteral(\"Combo1\"));\n"
                           "label->setText(tr(\"Scan Resume\"));\n");
        const auto found = ShownLiterals(source);
        QCOMPARE(found.size(), 2);
        QVERIFY(found[0].second.contains(QLatin1String("Scan Resume")));
        QVERIFY(found[1].second.contains(QLatin1String("Install")));
    }

    void noLiteralIsShownUntranslated() {
        const QStringList found = LiteralsShownInSources();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

  private:
    QList<Seen> english_;
};

QTEST_MAIN(UntranslatedTextsTest)
#include "untranslated_texts_qtest.moc"
