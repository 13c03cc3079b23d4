// Transfer > Test Cable... on the real main window with a scripted line; the port dialog's
// adapters, the list following the cable plugged in and out, and the port found again by its
// adapter after a replug.
#include "shell/main_window.h"
#include "shell/port_dialog.h"
#include "shell/shell_fixture.h"
#include "support/scripted_serial_line.h"
#include "support/scripted_ui.h"
#include "transfer/cable_check.h"
#include "transfer/cable_test_command.h"
#include "transfer/transfer_port.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace de120;
using namespace de120::test;

namespace {

// The last two texts are the adapter description shown to the user and the key it is remembered
// by. Neither contains the location, so the same cable can be listed on another port and still be
// recognised.
SystemPort Ftdi(const QString& location) {
    return {location, QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
            QStringLiteral("FTDI FT232R USB UART, USB id 0403:6001, serial number A50285BI"),
            QStringLiteral("serial 0403:6001 A50285BI")};
}

// Sets the ids and serial number that a remembered key is matched against: 0x0403, 0x6001 and
// A50285BI correspond to "serial 0403:6001 A50285BI".
SystemSerialPort Listed(const std::string& location, const std::string& serial) {
    SystemSerialPort p;
    p.location = location;
    p.vendorId = 0x0403;
    p.productId = 0x6001;
    p.serialNumber = serial;
    return p;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, and init runs before every row.
class CableGuiTest : public QObject {
    Q_OBJECT

    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;

  private slots:
    // The members live as long as the test object, so a port or message left by one test would
    // otherwise show up in the next.
    void init() {
        settings.values.clear();
        ui = ScriptedUi();
    }

    void testCableTellsTheVerdict_data() {
        QTest::addColumn<int>("far"); // 0 echo, 1 silent, 2 half
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("icon");
        QTest::newRow("echo") << 0 << "The cable works." << int(MsgIcon::Information);
        QTest::newRow("silent") << 1 << QString::fromLatin1(kCableNoEcho)
                                << int(MsgIcon::Exclamation);
        QTest::newRow("half") << 2 << "Only 8 of the 16 bytes sent came back."
                              << int(MsgIcon::Exclamation);
    }
    void testCableTellsTheVerdict() {
        QFETCH(int, far);
        QFETCH(QString, verdict);
        QFETCH(int, icon);
        settings.values["CommPort"] = "/dev/ttyUSB9";
        MainWindow form(ui, files, settings);
        form.show();
        ScriptedLineLog log;
        // Filled in by the line factory when the command makes its line. The command owns the
        // line; this pointer only lets the test play the far end.
        ScriptedSerialLine* line = nullptr;
        CableTestCommand* command = CableTestCommand::Of(form.workspace());
        QVERIFY(command);
        // Has to be set before the action is triggered, because the command asks for its line
        // while starting.
        command->setLineFactory([&] {
            auto made = std::make_unique<ScriptedSerialLine>(log);
            line = made.get();
            return made;
        });
        // Watching starts before the trigger so that the signal can't be missed.
        QSignalSpy done(command, &CableTestCommand::finished);
        Action(form, "mnuTestCable")->trigger();
        // The trigger returns while the check is still running, so the open port and the disabled
        // menu can be seen here.
        QVERIFY(line && log.opened);
        QCOMPARE(log.device, QStringLiteral("/dev/ttyUSB9"));
        // The menus wait while the test runs.
        QVERIFY(!Menu(form, "mnuTransfer")->menuAction()->isEnabled());
        // Runs the event loop until the whole pattern is out; replying earlier would echo only
        // part of it.
        QTRY_COMPARE(log.sent.size(), qsizetype(kCablePattern.size()));
        if (far == 0) line->receive(log.sent);
        if (far == 2) line->receive(log.sent.left(8));
        // The silent row feeds nothing and the half row stops at 8 bytes, so both end by the
        // check's time limit, which must fall within these 3 seconds.
        QVERIFY(done.wait(3000));
        QCOMPARE(ui.shown.size(), std::size_t(1));
        QCOMPARE(ui.shown[0].title, QStringLiteral("Test Cable"));
        // The message has a port line, an adapter line, a blank line and then the verdict. What
        // follows "Adapter: " depends on the machine and is left open.
        QVERIFY2(ui.shown[0].text.startsWith(QStringLiteral("Port: /dev/ttyUSB9\nAdapter: ")),
                 qPrintable(ui.shown[0].text));
        QVERIFY2(ui.shown[0].text.contains(QStringLiteral("\n\n") + verdict),
                 qPrintable(ui.shown[0].text));
        QCOMPARE(int(ui.shown[0].icon), icon);
        QVERIFY(!log.opened);
        QVERIFY(Menu(form, "mnuTransfer")->menuAction()->isEnabled());
    }

    void testCableOnAPortThatCannotBeOpened() {
        settings.values["CommPort"] = QStringLiteral("/nonexistent/ttyUSB9");
        MainWindow form(ui, files, settings);
        // No line factory is set, so the command opens the port by its own means. The failure is
        // reported before trigger returns, so nothing is waited for.
        Action(form, "mnuTestCable")->trigger();
        QCOMPARE(ui.shown.size(), std::size_t(1));
        QCOMPARE(ui.shown[0].title, QStringLiteral("Error"));
        QVERIFY2(ui.shown[0].text.startsWith(QStringLiteral("Error 8002: ")),
                 qPrintable(ui.shown[0].text));
        // The failed start must not leave the menu disabled as a running check does.
        QVERIFY(Menu(form, "mnuTransfer")->menuAction()->isEnabled());
    }

    void portDialogShowsTheAdapterAndRemembersIt() {
        // The port list is passed in, so the ports of the machine running the test don't matter.
        PortDialog dialog(settings, nullptr, QList<SystemPort>{Ftdi("/dev/ttyUSB0")});
        dialog.show();
        const int usb = dialog.portBox->findData(QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(usb >= 0);
        QCOMPARE(dialog.portBox->itemData(usb, Qt::ToolTipRole).toString(),
                 QStringLiteral("FTDI FT232R USB UART, USB id 0403:6001, serial number A50285BI"));
        dialog.portBox->setCurrentIndex(usb);
        // Choosing an entry copies its tooltip to the box itself. The empty location is fine here
        // because the description doesn't depend on it.
        QCOMPARE(dialog.portBox->toolTip(), Ftdi("").adapter);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QCOMPARE(settings.values.value("CommPort"), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(settings.values.value("CommPortAdapter"),
                 QStringLiteral("serial 0403:6001 A50285BI"));

        // A port without a known adapter forgets the adapter; "CommPort" is as it always was.
        PortDialog again(settings, nullptr, QList<SystemPort>{Ftdi("/dev/ttyUSB0")});
        again.show();
        again.portBox->setCurrentIndex(again.portBox->findText("COM 3"));
        QTest::mouseClick(again.okButton, Qt::LeftButton);
        // A numbered port is stored as the bare number, without "COM".
        QCOMPARE(settings.values.value("CommPort"), QStringLiteral("3"));
        // If the old key stayed, a later transfer could follow that cable and ignore the port just
        // chosen. The comparison holds whether the key is removed or stored empty.
        QCOMPARE(settings.values.value("CommPortAdapter"), QString());
    }

    void portDialogOpensOnTheCableWhereItCameBack() {
        settings.values["CommPort"] = "/dev/ttyUSB0";
        settings.values["CommPortAdapter"] = "serial 0403:6001 A50285BI";
        // Another cable of the same kind sits on the remembered device; only the serial number in
        // its key differs. The dialog must go by the key and open on ttyUSB1.
        SystemPort other = Ftdi("/dev/ttyUSB0");
        other.adapterKey = QStringLiteral("serial 0403:6001 B7");
        PortDialog dialog(settings, nullptr, QList<SystemPort>{other, Ftdi("/dev/ttyUSB1")});
        QCOMPARE(dialog.chosenValue(), QStringLiteral("/dev/ttyUSB1"));
        // Where it still is, it is left chosen.
        PortDialog same(settings, nullptr, QList<SystemPort>{Ftdi("/dev/ttyUSB0")});
        QCOMPARE(same.chosenValue(), QStringLiteral("/dev/ttyUSB0"));
        // Opening the dialog on the new place stores nothing; only OK does.
        QCOMPARE(settings.values.value("CommPort"), QStringLiteral("/dev/ttyUSB0"));
    }

    void portDialogFollowsPlugging() {
        QList<SystemPort> now{Ftdi("/dev/ttyUSB0")};
        PortDialog dialog(settings, nullptr, now);
        // The source reads now by reference, so each change to the list below is what the dialog
        // sees at its next look.
        dialog.setPortSource([&] { return now; });
        dialog.show();
        dialog.portBox->setCurrentIndex(dialog.portBox->findText("COM 4"));
        // One cable and twelve other entries make 13; the second cable brings it to 14.
        QCOMPARE(dialog.portBox->count(), 13);
        // Plugged in: a second cable appears; the choice stays.
        now.append({QStringLiteral("/dev/ttyACM0"), QStringLiteral("USB Serial")});
        // refreshPorts isn't called here: the dialog has to notice the new port by itself within 3
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.portBox->count(), 14, 3000);
        QCOMPARE(dialog.portBox->currentText(), QStringLiteral("COM 4"));
        // The chosen cable unplugged: it stays listed and chosen, by its device.
        dialog.portBox->setCurrentIndex(dialog.portBox->findData(QStringLiteral("/dev/ttyUSB0")));
        now.removeFirst();
        dialog.refreshPorts();
        // The description went with the cable, so the entry now shows only the device path.
        QCOMPARE(dialog.portBox->currentText(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(dialog.chosenValue(), QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(dialog.portBox->findText(QStringLiteral("/dev/ttyACM0 (USB Serial)")) >= 0);
        // What the user types is kept while the list changes.
        dialog.portBox->lineEdit()->setText(QStringLiteral("/dev/ttyUSB7"));
        now.append(Ftdi("/dev/ttyUSB1"));
        dialog.refreshPorts();
        QCOMPARE(dialog.portBox->currentText(), QStringLiteral("/dev/ttyUSB7"));
        QVERIFY(dialog.portBox->findData(QStringLiteral("/dev/ttyUSB1")) >= 0);
    }

    void transferDeviceFindsTheCableAfterAReplug_data() {
        QTest::addColumn<QString>("commPort");
        QTest::addColumn<QString>("adapter");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("moved");
        const QString key = QStringLiteral("serial 0403:6001 A50285BI");
        QTest::newRow("no adapter remembered")
            << "/dev/ttyUSB0" << QString() << "/dev/ttyUSB0" << false;
        QTest::newRow("where it was") << "/dev/ttyUSB1" << key << "/dev/ttyUSB1" << false;
        // The stored device exists but holds a cable with another serial number, so the key
        // decides and the move is reported.
        QTest::newRow("come back elsewhere") << "/dev/ttyUSB0" << key << "/dev/ttyUSB1" << true;
        // No listed port has this key, so the stored device is used as it is and nothing is told.
        QTest::newRow("not plugged in") << "/dev/ttyUSB0"
                                        << "serial 0403:6001 OTHER"
                                        << "/dev/ttyUSB0" << false;
        // Port numbers count from 1 and the ttyS devices from 0, so 1 becomes ttyS0.
        QTest::newRow("port number") << "1" << QString() << "/dev/ttyS0" << false;
    }
    void transferDeviceFindsTheCableAfterAReplug() {
        QFETCH(QString, commPort);
        QFETCH(QString, adapter);
        QFETCH(QString, device);
        QFETCH(bool, moved);
        settings.values["CommPort"] = commPort;
        // With no adapter the setting stays absent, as when none was ever remembered.
        if (!adapter.isEmpty()) settings.values["CommPortAdapter"] = adapter;
        // Another FTDI cable now holds /dev/ttyUSB0; the remembered one came back as ttyUSB1.
        const std::vector<SystemSerialPort> ports{Listed("/dev/ttyUSB0", "B7"),
                                                  Listed("/dev/ttyUSB1", "A50285BI")};
        QString told;
        QCOMPARE(TransferDevice(settings, ports, &told), device);
        // The notice is filled only when the device differs from the stored one, so the user isn't
        // told of a cable that stayed in place.
        QCOMPARE(!told.isEmpty(), moved);
        if (moved)
            QCOMPARE(told,
                     QStringLiteral("The cable chosen as /dev/ttyUSB0 is now on /dev/ttyUSB1."));
        QCOMPARE(settings.values.value("CommPort"), commPort); // nothing stored by a transfer
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(CableGuiTest)
#include "cable_gui_test.moc"
