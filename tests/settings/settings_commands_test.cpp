// The two commands from the main window's menu: the dialog opens modally over the window on the
// program's image, and what OK stores shows in the unsaved-changes check.
#include "settings/search_band_dialog.h"
#include "settings/set_mode_dialog.h"
#include "shell/shell_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace de120;
using namespace de120::test;

namespace {

// Runs act on the modal dialog of type D as soon as the command has opened it. If no such dialog
// is open, whatever modal widget there is gets closed so the test cannot hang.
template <class D> void WhenOpen(std::function<void(D&)> act, bool& seen) {
    seen = false;
    QTimer::singleShot(0, [act, &seen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<D*>(modal);
        if (!dialog) {
            if (modal) modal->close();
            return;
        }
        seen = dialog->isModal() && dialog->isVisible();
        act(*dialog);
        if (dialog->isVisible()) dialog->close();
    });
}

} // namespace

class SettingsCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void setModeSettingsFromTheMenu();
    void searchBandMemoriesFromTheMenu();
};

void SettingsCommandsTest::setModeSettingsFromTheMenu() {
    Shell s;
    MainWindow& form = s.make();
    s.open(SamplePath());
    QVERIFY(Action(form, "mnuMiscSettings")->isEnabled());
    QVERIFY(!form.document().modified());
    const Image before = form.document().image();

    bool seen = false;
    WhenOpen<SetModeDialog>(
        [&](SetModeDialog& d) {
            QCOMPARE(d.parentWidget(), &form);
            d.batterySave->setCurrentIndex(d.batterySave->findText(QStringLiteral("Off")));
            QTest::mouseClick(d.cancelButton, Qt::LeftButton); // Cancel
        },
        seen);
    Action(form, "mnuMiscSettings")->trigger();
    QVERIFY(seen);
    QVERIFY(form.document().image() == before);
    QVERIFY(!form.document().modified());

    WhenOpen<SetModeDialog>(
        [&](SetModeDialog& d) {
            d.batterySave->setCurrentIndex(d.batterySave->findText(QStringLiteral("9 Sec")));
            QTest::mouseClick(d.okButton, Qt::LeftButton); // OK
        },
        seen);
    Action(form, "mnuMiscSettings")->trigger();
    QVERIFY(seen);
    QCOMPARE(form.document().image()[6667], 5);
    QVERIFY(form.document().modified());
    QVERIFY(s.ui.shown.empty());

    // The OK is one undo step of its own name; undoing it gives back the image byte for byte.
    QAction* undo = Action(form, "mnuUndo");
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Set Mode Settings"));
    undo->trigger();
    QVERIFY(form.document().image() == before);
    QVERIFY(!form.document().modified());
    QCOMPARE(Action(form, "mnuRedo")->text(), QStringLiteral("&Redo Set Mode Settings"));
}

void SettingsCommandsTest::searchBandMemoriesFromTheMenu() {
    Shell s;
    MainWindow& form = s.make();
    s.open(SamplePath());
    QVERIFY(Action(form, "mnuSearchBandMem")->isEnabled());
    const Image before = form.document().image();

    bool seen = false;
    WhenOpen<SearchBandDialog>(
        [&](SearchBandDialog& d) {
            QCOMPARE(d.parentWidget(), &form);
            d.limitEdits[0]->setText(QStringLiteral("146.52000"));
            QTest::keyClick(&d, Qt::Key_Escape); // Cancel
        },
        seen);
    Action(form, "mnuSearchBandMem")->trigger();
    QVERIFY(seen);
    QVERIFY(form.document().image() == before);
    QVERIFY(!form.document().modified());

    WhenOpen<SearchBandDialog>(
        [&](SearchBandDialog& d) {
            d.limitEdits[0]->setText(QStringLiteral("146.52000"));
            d.modeBoxes[0]->setCurrentIndex(d.modeBoxes[0]->findText(QStringLiteral("NFM")));
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        },
        seen);
    Action(form, "mnuSearchBandMem")->trigger();
    QVERIFY(seen);
    QCOMPARE(form.document().image()[6912], 0x14);
    QCOMPARE(form.document().image()[6913], 0x65);
    QCOMPARE(form.document().image()[6914], 0x20);
    QCOMPARE(form.document().image()[6915] & 0xE3, 0x01);
    QVERIFY(form.document().modified());
    Action(form, "mnuUndo")->trigger();
    QVERIFY(form.document().image() == before);
    Action(form, "mnuRedo")->trigger();
    QCOMPARE(form.document().image()[6912], 0x14);
}

QTEST_MAIN(SettingsCommandsTest)
#include "settings_commands_test.moc"
