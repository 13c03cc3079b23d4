// Each language's window and dialogs show every text whole, in the fonts of the platform the
// test runs on (Linux's, and Wine's under the Windows suite): a label, a button or the menu bar
// narrower than its text fails. The buttons beside the grid are the ones a wide font squeezed.
#include "../shell/shell_fixture.h"

#include "editor/bulk_editing.h"
#include "files/stock_lists.h"
#include "printing/print_range_dialog.h"
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/about_dialog.h"
#include "shell/port_dialog.h"
#include "workspace/translations.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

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

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void windowShowsEveryTextWhole_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& lang : TranslatedLanguages())
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void windowShowsEveryTextWhole() {
        QFETCH(QString, lang);
        QTranslator translator;
        if (lang != QLatin1String("en")) {
            QVERIFY2(translator.load(QStringLiteral(":/i18n/de120_") + lang), qPrintable(lang));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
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
            AboutDialog about(&window);
            cut << ShownCutOff(about);
            SetModeDialog setMode(mem, &window);
            cut << ShownCutOff(setMode);
            SearchBandDialog searchBands(mem, &window);
            cut << ShownCutOff(searchBands);
            PortDialog port(shell.settings, &window, QList<SystemPort>{});
            cut << ShownCutOff(port);
            PrintRangeDialog range(shell.ui, &window,
                                   QCoreApplication::translate("Printing", "Export To PDF..."));
            cut << ShownCutOff(range);
            StockListDialog stock(&window);
            cut << ShownCutOff(stock);
            SortDialog sort(RowSpan{1, 5}, &window);
            cut << ShownCutOff(sort);
            FillSeriesDialog fill(shell.ui, 1, &window);
            cut << ShownCutOff(fill);
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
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
