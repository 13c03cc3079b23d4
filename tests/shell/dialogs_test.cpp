// The port dialog, the About box and the Qt implementations of the seams.
#include "qtcore/qt_settings_store.h"
#include "shell/about_dialog.h"
#include "shell/port_dialog.h"
#include "support/scripted_ui.h"
#include "workspace/qt_seams.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

using namespace de120;
using namespace de120::test;

// Drives the port dialog, the About box and the message box as a user would, with clicks, keys and
// typed text, and checks what was stored or returned. The port dialog gets its settings store and
// its list of ports from the test, so the results do not depend on the ports of the computer. Most
// of its tests follow one path: put a value under CommPort, build the dialog, choose or type,
// press a button, then read CommPort back. The message box blocks while it is open, so its answers
// are queued on a timer beforehand.
class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test and makes QStandardPaths give test locations in place of the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void portDialogOpensOnTheStoredPort_data();
    void portDialogOpensOnTheStoredPort();
    void portDialogOkStoresTheChoice_data();
    void portDialogOkStoresTheChoice();
    void portDialogClosedByItsFrameStoresNothing();
    void portDialogTakesATypedDevice_data();
    void portDialogTakesATypedDevice();
    void portDialogNamesTheMakerAndTheLinuxDevices();
    void devicePathsAreNeverBrokenAcrossLines();
    void portDialogCancelStoresNothing();
    void portDialogRefusesAFileWhenOkIsPressed_data();
    void portDialogRefusesAFileWhenOkIsPressed();
    void portDialogSaysAtOnceThatADeviceIsMissing();
    void messageBoxWithoutATitleNamesTheProgram();
    void portDialogListsComOnceWithItsDevice();
    void aboutBoxShowsNameAndVersion();
    void nameFilters();
    void settingsStoreUsesTheSettingsGroup();
    void messageBoxAnswers_data();
    void messageBoxAnswers();
};

namespace {
// One port with a description and one without, as the two are listed differently. The second is
// also one of the numbered ports outside Windows: /dev/ttyS4 is COM 5, the number being one
// higher.
const QList<SystemPort> kPorts = {{"/dev/ttyUSB0", "USB-Serial Controller"}, {"/dev/ttyS4", ""}};
#ifdef Q_OS_WIN
// There /dev/ttyS4 is no COM port: it is listed on its own.
const QString kCom5 = QStringLiteral("COM 5");
const QStringList kPresent = {"/dev/ttyUSB0 (USB-Serial Controller)", "/dev/ttyS4"};
#else
// /dev/ttyS4 is COM 5: listed once, beside it.
const QString kCom5 = QStringLiteral("COM 5 (/dev/ttyS4)");
// Built from kCom5, which therefore has to be defined above it. The order is that of kPorts.
const QStringList kPresent = {"/dev/ttyUSB0 (USB-Serial Controller)", kCom5};
#endif
} // namespace

// A bare number stands for a COM port; other values are device names and are stored as they are.
void DialogsTest::portDialogOpensOnTheStoredPort_data() {
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing stored") << QString() << "COM 1";
    QTest::newRow("port 7") << "7"
                            << "COM 7";
    QTest::newRow("port 12") << "12"
                             << "COM 12";
    QTest::newRow("system port") << "/dev/ttyUSB0"
                                 << "/dev/ttyUSB0 (USB-Serial Controller)";
    // The expected text depends on the platform: the device itself on Windows, the joint entry
    // "COM 5 (/dev/ttyS4)" elsewhere.
    QTest::newRow("port without description")
        << "/dev/ttyS4" << (kCom5 == "COM 5" ? "/dev/ttyS4" : kCom5);
    // A stored device that is not among the ports is still shown, so opening the dialog does not
    // lose it.
    QTest::newRow("unknown value") << "/dev/ttyACM3"
                                   << "/dev/ttyACM3";
}

// Besides the entry shown, this checks the whole list and its order.
void DialogsTest::portDialogOpensOnTheStoredPort() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    MemorySettingsStore settings;
    // The empty row leaves the key out altogether, which is not the same as storing an empty
    // value.
    if (!stored.isEmpty()) settings.values["CommPort"] = stored;
    PortDialog dialog(settings, nullptr, kPorts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Comm Port"));
    QCOMPARE(dialog.portBox->currentText(), shown);
    QCOMPARE(dialog.okButton->text(), QStringLiteral("&OK"));
    // The system's ports first, in its order, then the rest of "COM 1".."COM 12".
    QStringList items;
    for (int i = 0; i < dialog.portBox->count(); ++i)
        items << dialog.portBox->itemText(i);
    QStringList expected = kPresent;
    // COM 5 is left out here when it already stands among the present ports. That makes 2 + 11 =
    // 13 entries, or 2 + 12 = 14 on Windows.
    for (int n = 1; n <= 12; ++n)
        if (n != 5 || !kPresent.contains(kCom5)) expected << QStringLiteral("COM %1").arg(n);
    // The unknown device gets an entry of its own at the very end.
    if (shown == "/dev/ttyACM3") expected << "/dev/ttyACM3";
    QCOMPARE(items, expected);
    QVERIFY(settings.values.value("CommPort") == stored); // opening stores nothing
}

void DialogsTest::portDialogOkStoresTheChoice_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("stored");
    QTest::newRow("port 10") << "COM 10"
                             << "10";
    QTest::newRow("port 7") << "COM 7"
                            << "7";
    // Only the device is stored; the description in brackets is for display.
    QTest::newRow("system port") << "/dev/ttyUSB0 (USB-Serial Controller)"
                                 << "/dev/ttyUSB0";
}

void DialogsTest::portDialogOkStoresTheChoice() {
    QFETCH(QString, choice);
    QFETCH(QString, stored);
    MemorySettingsStore settings;
    PortDialog dialog(settings, nullptr, kPorts);
    dialog.show();
    // findText looks for the whole text of the entry, so the choice has to be written exactly as
    // the list shows it, description included.
    dialog.portBox->setCurrentIndex(dialog.portBox->findText(choice));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(settings.values.value("CommPort"), stored);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

// Choosing an entry changes only the dialog; the store is written on OK. COM 9 is picked and the
// old 3 has to survive the closing.
void DialogsTest::portDialogClosedByItsFrameStoresNothing() {
    MemorySettingsStore settings;
    settings.values["CommPort"] = "3";
    PortDialog dialog(settings, nullptr, kPorts);
    dialog.show();
    dialog.portBox->setCurrentIndex(dialog.portBox->findText("COM 9"));
    dialog.close();
    QCOMPARE(settings.values.value("CommPort"), QStringLiteral("3"));
}

void DialogsTest::portDialogTakesATypedDevice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: OK keeps the dialog open, nothing stored
    QTest::newRow("device path") << "/dev/ttyACM0"
                                 << "/dev/ttyACM0";
    // The spaces at both ends are dropped before storing.
    QTest::newRow("spaces around it") << "  /dev/ttyUSB3 "
                                      << "/dev/ttyUSB3";
    // A typed COM name is read without regard to case and is stored as its number, just as if it
    // had been picked from the list.
    QTest::newRow("port number typed") << "com 3"
                                       << "3";
    // Text typed exactly like a list entry counts as that entry, so the description does not end
    // up in the setting.
    QTest::newRow("listed text typed") << "/dev/ttyUSB0 (USB-Serial Controller)"
                                       << "/dev/ttyUSB0";
    // Numbers stop at COM 12, the last of the fixed entries; a higher one is kept as the name that
    // was typed.
    QTest::newRow("beyond COM 12") << "COM15"
                                   << "COM15";
    QTest::newRow("nothing") << ""
                             << "";
}

void DialogsTest::portDialogTakesATypedDevice() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MemorySettingsStore settings;
    PortDialog dialog(settings, nullptr, kPorts);
    dialog.show();
    QVERIFY(dialog.portBox->isEditable());
    // Puts the text into the edit field as typing would, without choosing an entry of the list.
    dialog.portBox->setEditText(typed);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(settings.values.value("CommPort"), stored);
    // One check for both outcomes: a stored value means the dialog has closed, an empty one that
    // OK was refused and it is still open.
    QCOMPARE(dialog.isVisible(), stored.isEmpty());
}

void DialogsTest::portDialogNamesTheMakerAndTheLinuxDevices() {
    // Device, description and maker go in; the last two are joined with a comma inside the
    // brackets.
    QCOMPARE(SystemPortText({"/dev/ttyUSB0", "FT232R USB UART", "FTDI"}),
             QStringLiteral("/dev/ttyUSB0 (FT232R USB UART, FTDI)"));
    QCOMPARE(SystemPortText({"/dev/ttyUSB1", "FTDI USB Serial", "FTDI"}),
             QStringLiteral("/dev/ttyUSB1 (FTDI USB Serial)")); // the maker is not said twice
    // With no description the maker stands alone, without a stray comma.
    QCOMPARE(SystemPortText({"/dev/ttyACM0", "", "Arduino"}),
             QStringLiteral("/dev/ttyACM0 (Arduino)"));
    // With neither, the brackets go as well.
    QCOMPARE(SystemPortText({"/dev/ttyS0", ""}), QStringLiteral("/dev/ttyS0"));
    MemorySettingsStore settings;
    PortDialog dialog(settings, nullptr, kPorts);
#ifdef Q_OS_LINUX
    QVERIFY(dialog.hint);
    // The joiners sit between the characters of each path, so a search for "/dev/ttyUSBn" would
    // not match the text as it is shown.
    const QString hint = dialog.hint->text().remove(QChar(0x2060)); // its paths' word joiners
    QVERIFY(hint.contains(QStringLiteral("/dev/ttyS(n-1)")));
    QVERIFY(hint.contains(QStringLiteral("/dev/ttyUSBn")));
    QVERIFY(hint.contains(QStringLiteral("/dev/ttyACMn")));
    // Nothing overlaps: the hint is under the list and above OK, all inside the dialog.
    QVERIFY(dialog.hint->geometry().top() >= dialog.portBox->geometry().bottom());
    // The dialog is not shown in this test, so these are the positions it has once its constructor
    // is done.
    QVERIFY(dialog.okButton->geometry().top() >= dialog.hint->geometry().bottom());
    QVERIFY(dialog.rect().contains(dialog.okButton->geometry()));
#else
    // The hint about device names is there on Linux only; elsewhere the pointer is null and must
    // not be followed.
    QVERIFY(!dialog.hint);
#endif
}

namespace {
// Where character i of the text without its word joiners (U+2060) is in shown.
int ShownPosition(const QString& shown, qsizetype i) {
    for (qsizetype at = 0; at < shown.size(); ++at) {
        // Joiners are passed over without counting, as i counts characters of the text without
        // them.
        if (shown[at] == QChar(0x2060)) continue;
        // Compares first and counts down after. With a joiner between "/" and "d" and i = 1, "/"
        // takes i to 0, the joiner is skipped and "d" is returned as position 2.
        if (i-- == 0) return int(at);
    }
    // Reached only when i lies beyond the last character; the result is then one past the end.
    return int(shown.size());
}

// The widths at which a device path of text is broken over two lines when shown (text, with
// or without word joiners) wraps at words, as a label does.
QList<int> WidthsBreakingAPath(const QString& text, const QString& shown) {
    // Round brackets and the dash belong to a path, so "/dev/ttyS(n-1)" is matched whole. The full
    // stop does not, so one that ends the sentence is left out.
    static const QRegularExpression path(QStringLiteral("/dev/[A-Za-z0-9()\\-]+"));
    QList<int> broken;
    // From the width of the longest path on (a narrower line cannot hold it whole).
    int widest = 0;
    for (auto it = path.globalMatch(text); it.hasNext();)
        widest = std::max(widest, QFontMetrics(QTextDocument().defaultFont())
                                      .horizontalAdvance(it.next().captured() + "  "));
    // Tries 201 widths, 3 pixels apart, because a break between two words shows only at certain
    // widths.
    for (int width = widest; width <= widest + 600; width += 3) {
        QTextDocument doc;
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        doc.setDefaultTextOption(wrap);
        // Without the margin the lines get the full width that was set.
        doc.setDocumentMargin(0);
        doc.setPlainText(shown);
        doc.setTextWidth(width);
        // The call is needed for its effect: asking for the size makes the document lay out its
        // lines, which are read below.
        doc.size(); // laid out
        // The first block is enough as long as the text is a single paragraph.
        QTextLayout* layout = doc.firstBlock().layout();
        for (auto it = path.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The paths are found in the plain text, where the pattern matches, and their ends are
            // then carried over to the text with joiners.
            const int first = ShownPosition(shown, m.capturedStart());
            const int last = ShownPosition(shown, m.capturedEnd() - 1);
            // A path is whole if its first and last characters are on the same line. A width is
            // added once for each broken path, so it can be in the list twice.
            if (layout->lineForTextPosition(first).lineNumber() !=
                layout->lineForTextPosition(last).lineNumber())
                broken << width;
        }
    }
    return broken;
}
} // namespace

// The hint's device paths stay whole on their lines at every width ("/dev/" and "ttyACMn" on
// two lines before), where the plain text breaks them.
void DialogsTest::devicePathsAreNeverBrokenAcrossLines() {
    const QString text = QStringLiteral(
        "COM n is /dev/ttyS(n-1). USB cables appear as /dev/ttyUSBn or /dev/ttyACMn.");
    // The plain text has to fail somewhere; otherwise the empty list expected next would prove
    // nothing.
    QVERIFY(!WidthsBreakingAPath(text, text).isEmpty()); // the check sees such a break
    // An empty list means that no tried width breaks a path.
    QCOMPARE(WidthsBreakingAPath(text, DevicePathsUnbroken(text)), QList<int>());
    // Only the paths are joined; the rest is as it was.
    QCOMPARE(DevicePathsUnbroken(QStringLiteral("a/b & /dev/ttyS0.")).remove(QChar(0x2060)),
             QStringLiteral("a/b & /dev/ttyS0."));
    // "/dev/ttyS0" has 10 characters and so 9 gaps, with one joiner in each. The slash in "a/b"
    // gets none, as that is no device path.
    QCOMPARE(DevicePathsUnbroken(QStringLiteral("a/b /dev/ttyS0")).count(QChar(0x2060)), 9);
}

// Cancel and Escape close the dialog and store nothing.
void DialogsTest::portDialogCancelStoresNothing() {
    // Both ways out are run against a fresh store and dialog, so the second cannot pass on what
    // the first left behind.
    for (bool escape : {false, true}) {
        MemorySettingsStore settings;
        settings.values["CommPort"] = "3";
        PortDialog dialog(settings, nullptr, kPorts);
        dialog.show();
        QCOMPARE(dialog.cancel->text(), QStringLiteral("&Cancel"));
        dialog.portBox->setCurrentIndex(dialog.portBox->findText("COM 9"));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.cancel, Qt::LeftButton);
        // Escape ends a QDialog through reject(), the same result the Cancel button has to give.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(settings.values.value("CommPort"), QStringLiteral("3"));
    }
}

void DialogsTest::portDialogRefusesAFileWhenOkIsPressed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem"); // empty: taken
    QTest::newRow("regular file") << "file"
                                  << "is a file, not a serial port.";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not a serial port.";
    // A path that does not exist is taken, unlike a file or a folder: the device may turn up
    // later.
    QTest::newRow("missing device") << "missing"
                                    << "";
    QTest::newRow("device node") << "device"
                                 << "";
}

// A path that cannot be a port is told at OK, in the dialog, which stays open.
void DialogsTest::portDialogRefusesAFileWhenOkIsPressed() {
#ifdef Q_OS_WIN
    QSKIP("COM names are no paths on Windows");
#else
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    // For the "missing" row this path is used as it is; nothing is created there.
    QString path = dir.filePath(QStringLiteral("radio.120"));
    if (kind == "file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(7392, 'x'));
    } else if (kind == "folder") {
        path = dir.path();
    } else if (kind == "device") {
        // A device node found on any Unix system. It is no serial port, so the row shows that the
        // dialog goes by the kind of file and does not try to open a port.
        path = QStringLiteral("/dev/null");
    }
    MemorySettingsStore settings;
    settings.values["CommPort"] = "3";
    PortDialog dialog(settings, nullptr, kPorts);
    dialog.show();
    dialog.portBox->setEditText(path);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // The rows that are taken end here; what follows is for the refused ones.
    if (problem.isEmpty()) {
        QCOMPARE(settings.values.value("CommPort"), path);
        QVERIFY(!dialog.isVisible());
        return;
    }
    QVERIFY(dialog.isVisible());
    // The refused path must not have replaced the old value.
    QCOMPARE(settings.values.value("CommPort"), QStringLiteral("3"));
    QVERIFY(dialog.problem->isVisible());
    // Only the beginning is compared, so the message may go on with advice.
    QVERIFY2(dialog.problem->text().startsWith(path + " " + problem),
             qPrintable(dialog.problem->text()));
    // The message pushes the buttons down; nothing overlaps and all stays inside.
    QVERIFY(dialog.okButton->geometry().top() >= dialog.problem->geometry().bottom());
    QVERIFY(dialog.rect().contains(dialog.cancel->geometry()));
    // Choosing a listed port then goes through.
    dialog.portBox->setCurrentIndex(dialog.portBox->findText("COM 2"));
    // A refusal is not final: the same dialog takes the next choice and stores it.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(settings.values.value("CommPort"), QStringLiteral("2"));
#endif
}

// A device path that is not there is told at once, under the list, and kept on OK: the cable
// may be plugged in later. The note goes when the text names a port that is there.
void DialogsTest::portDialogSaysAtOnceThatADeviceIsMissing() {
#ifdef Q_OS_WIN
    QSKIP("COM names are no paths on Windows");
#else
    QTemporaryDir dir;
    // Inside a new temporary folder, so it cannot exist, whatever is plugged into the computer.
    const QString missing = dir.filePath(QStringLiteral("ttyUSB9"));
    MemorySettingsStore settings;
    settings.values["CommPort"] = "3";
    PortDialog dialog(settings, nullptr, kPorts);
    dialog.show();
    // Checked after show(), as a label in a hidden dialog is never visible and the check would
    // pass for nothing.
    QVERIFY(!dialog.problem->isVisible()); // COM 3, listed whether there or not
    dialog.portBox->setEditText(missing);
    // No button has been pressed: the change of the text alone brings the note up.
    QVERIFY(dialog.problem->isVisible());
    QCOMPARE(dialog.problem->text(),
             QStringLiteral("There is no %1 on this computer now. OK keeps it for when the cable "
                            "is plugged in.")
                 .arg(missing));
    QVERIFY(dialog.okButton->geometry().top() >= dialog.problem->geometry().bottom());
    dialog.portBox->setEditText(QStringLiteral("/dev/null"));
    QVERIFY(!dialog.problem->isVisible());
    dialog.portBox->setEditText(missing);
    // The same text that a note warns about is still accepted by OK, unlike a file or a folder.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(settings.values.value("CommPort"), missing);

    // Stored so, the next opening says it at once too.
    PortDialog again(settings, nullptr, kPorts);
    again.show();
    // Here nothing is typed; the note comes from the stored value the dialog opens on.
    QVERIFY(again.problem->isVisible());
    QVERIFY(again.problem->text().startsWith(QStringLiteral("There is no ") + missing));
#endif
}

// COM n and its device are one port: listed once, and a stored device path opens on it.
void DialogsTest::portDialogListsComOnceWithItsDevice() {
#ifdef Q_OS_WIN
    const QList<SystemPort> ports = {
        {"COM15", "USB Serial"}, {"COM3", "Communications Port"}, {"COM3", "again"}};
    const QStringList expected = {"COM15 (USB Serial)", "COM 3 (Communications Port)", "COM 1",
                                  "COM 2", "COM 4"};
    const QString stored = "COM3";
#else
    // /dev/ttyS2 is COM 3, as the device number is one lower. It is given twice, and the second,
    // described as "again", must leave no entry.
    const QList<SystemPort> ports = {
        {"/dev/ttyUSB0", "USB Serial"}, {"/dev/ttyS2", ""}, {"/dev/ttyS2", "again"}};
    const QStringList expected = {"/dev/ttyUSB0 (USB Serial)", "COM 3 (/dev/ttyS2)", "COM 1",
                                  "COM 2", "COM 4"};
    const QString stored = "/dev/ttyS2";
#endif
    MemorySettingsStore settings;
    settings.values["CommPort"] = stored;
    PortDialog dialog(settings, nullptr, ports);
    // The present ports first, then the rest of COM 1 to COM 12: 2 + 11 entries.
    QCOMPARE(dialog.portBox->count(), 13);
    QStringList first;
    // Compares the first five entries, enough to see that COM 3 is missing between COM 2 and COM 4
    // because it already stands at the top.
    for (int i = 0; i < expected.size(); ++i)
        first << dialog.portBox->itemText(i);
    QCOMPARE(first, expected);
    QCOMPARE(dialog.portBox->itemText(12), QStringLiteral("COM 12"));
    // The stored device path selects the joint entry, the second in the list.
    QCOMPARE(dialog.portBox->currentIndex(), 1);
    // The value that OK would store is the number, so a stored /dev/ttyS2 turns into 3.
    QCOMPARE(dialog.chosenValue(), QStringLiteral("3"));
    // Nothing stored: COM 1, wherever it is listed.
    MemorySettingsStore fresh;
    PortDialog first1(fresh, nullptr, ports);
    // COM 1 comes third in this list, so the default is found by its name and not by taking the
    // first entry.
    QCOMPARE(first1.portBox->currentText(), QStringLiteral("COM 1"));
}

void DialogsTest::aboutBoxShowsNameAndVersion() {
    AboutDialog box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About..."));
    QCOMPARE(box.title->text(), QStringLiteral("VR-120 Norvane"));
    QVERIFY(box.title->font().bold());
    QCOMPARE(box.version->text(), QStringLiteral("Version 1.0"));
    box.show();
    QTest::mouseClick(box.okButton, Qt::LeftButton);
    QVERIFY(!box.isVisible());
}

// Covers the three cases: a description that already has its pattern in brackets is left as it is,
// "*.*" becomes Qt's "*", which also matches names without a dot, and a bare description gets its
// pattern added.
void DialogsTest::nameFilters() {
    const QStringList got = QtNameFilters({{"VR-120 Files (*.120 *.tk1)", "*.120;*.tk1"},
                                           {"VR-120 Files (*.120)", "*.120"},
                                           {"All Files (*.*)", "*.*"},
                                           {"CSV", "*.csv"}});
    QCOMPARE(got, QStringList({"VR-120 Files (*.120 *.tk1)", "VR-120 Files (*.120)",
                               "All Files (*)", "CSV (*.csv)"}));
}

void DialogsTest::settingsStoreUsesTheSettingsGroup() {
    {
        // The store lives in a block of its own so that it is destroyed, and its values written
        // out, before the settings are read from outside.
        QtSettingsStore store;
        store.set("CommPort", "10");
        QCOMPARE(store.get("CommPort", "1"), QStringLiteral("10"));
        // A key that is not there gives back the default passed in.
        QCOMPARE(store.get("NoSuchKey", "dflt"), QStringLiteral("dflt"));
    }
    // Reads the same settings through plain QSettings, which shows where they really are: in the
    // group "Settings", under the organisation and application name DE120.
    QSettings raw("DE120", "DE120");
    QCOMPARE(raw.value("Settings/CommPort").toString(), QStringLiteral("10"));
    // Removes the test's value, so that a later run does not start with it.
    raw.remove("Settings/CommPort");
}

void DialogsTest::messageBoxAnswers_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for Escape
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << int(MsgButtons::YesNoCancel) << int(QMessageBox::Yes)
                         << int(MsgResult::Yes);
    QTest::newRow("no") << int(MsgButtons::YesNoCancel) << int(QMessageBox::No)
                        << int(MsgResult::No);
    QTest::newRow("escape is cancel")
        << int(MsgButtons::YesNoCancel) << 0 << int(MsgResult::Cancel);
    // With a single button Escape has nothing to cancel and gives Ok.
    QTest::newRow("ok") << int(MsgButtons::Ok) << 0 << int(MsgResult::Ok);
    // There is no Cancel in this box, so Escape counts as No, the answer that does not go ahead.
    QTest::newRow("escape on yes/no is no") << int(MsgButtons::YesNo) << 0 << int(MsgResult::No);
    QTest::newRow("escape on ok/cancel is cancel")
        << int(MsgButtons::OkCancel) << 0 << int(MsgResult::Cancel);
}

void DialogsTest::messageBoxAnswers() {
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, result);
    QString seenText;
    // Has to be set before MsgBox is called, which returns only when the box is closed. The timer
    // fires in the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seenText = box->text();
        // 0 is none of the buttons used in the table, so it is free to stand for Escape.
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    QtUi ui;
    const MsgResult got =
        ui.MsgBox("first line\r\nsecond", "Title", MsgButtons(buttons), MsgIcon::Exclamation);
    QCOMPARE(int(got), result);
    // The Windows line end in the message reaches the box as a plain line feed.
    QCOMPARE(seenText, QStringLiteral("first line\nsecond"));
}

// A box asked for without a title (the paste's overwrite question) bears the program's name, not
// the settings' short name.
void DialogsTest::messageBoxWithoutATitleNamesTheProgram() {
    QStringList titles;
    // The same box once with an empty title and once with a given one, which has to be left as it
    // is.
    for (const QString& title : {QString(), QStringLiteral("Error")}) {
        // The lambda may hold titles by reference, because the box is closed and MsgBox has
        // returned before the loop goes on.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            titles << box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        QtUi ui;
        ui.MsgBox(QStringLiteral("text"), title, MsgButtons::Ok, MsgIcon::Question);
    }
    QCOMPARE(titles, QStringList({QStringLiteral("DE120 Norvane"), QStringLiteral("Error")}));
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
