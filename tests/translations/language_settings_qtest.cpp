// Settings > Language and Settings > Show frequencies with the locale's decimal mark, in the
// main window.
#include "../shell/shell_fixture.h"

#include "files/image_file.h"

#include <QLocale>
#include <QtTest>

using namespace de120;
using namespace de120::test;

class LanguageSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The choice is kept for the next start; the window says so and stays as it is.
    void languageIsKeptForTheNextStart() {
        Shell s;
        MainWindow& w = s.make();
        QVERIFY(Action(w, "mnuLanguage_System")->isChecked());
        QVERIFY(Action(w, "mnuLanguageNote")->text().contains(QLatin1String("next start")));
        Action(w, "mnuLanguage_de")->trigger();
        QCOMPARE(s.settings.values.value(QStringLiteral("Language")), QStringLiteral("de"));
        QCOMPARE(StatusLine(w),
                 QStringLiteral("The language changes when the program is started again."));
        QCOMPARE(Menu(w, "mnuFile")->title(), QStringLiteral("&File"));
        Action(w, "mnuLanguage_System")->trigger();
        QCOMPARE(s.settings.values.value(QStringLiteral("Language")), QString());

        Shell again({{QStringLiteral("Language"), QStringLiteral("ja")}});
        QVERIFY(Action(again.make(), "mnuLanguage_ja")->isChecked());
    }

    // Shown with the locale's mark when asked; the grid's data, and so files, keep the point.
    void frequenciesWithTheLocalesMark() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Shell s;
        MainWindow& w = s.make();
        s.open(SamplePath());
        QAbstractItemModel* model = w.gridView().model();
        const QModelIndex freq = model->index(0, ColFreq - 1);
        QCOMPARE(model->data(freq).toString(), QStringLiteral("146.52000"));
        QAction* mark = Action(w, "mnuLocaleDecimalMark");
        QVERIFY(!mark->isChecked());
        mark->trigger();
        QCOMPARE(model->data(freq).toString(), QStringLiteral("146,52000"));
        QCOMPARE(model->data(model->index(0, ColTag - 1)).toString(), QStringLiteral("CALL"));
        QCOMPARE(Q(w.document().rows().cell(1, ColFreq)), QStringLiteral("146.52000"));
        QCOMPARE(s.settings.values.value(QStringLiteral("LocaleDecimalMark")),
                 QStringLiteral("True"));
        // Kept: the next window starts with it.
        Shell again(s.settings.values);
        MainWindow& w2 = again.make();
        again.open(SamplePath());
        QAbstractItemModel* model2 = w2.gridView().model();
        QCOMPARE(model2->data(model2->index(0, ColFreq - 1)).toString(),
                 QStringLiteral("146,52000"));
        mark->trigger();
        QCOMPARE(model->data(freq).toString(), QStringLiteral("146.52000"));
    }
};

QTEST_MAIN(LanguageSettingsTest)
#include "language_settings_qtest.moc"
