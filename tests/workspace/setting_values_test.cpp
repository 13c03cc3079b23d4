// The settings read as flags and numbers from the texts the store holds, and written back as the
// texts it has always held.
#include "qtcore/setting_values.h"
#include "support/scripted_ui.h"

#include <QtTest>

using namespace de120;
using namespace de120::test;

// Checks the setting helpers in both directions against an in-memory store: a raw text is put into
// the store's values and read through a helper, then a value is written through the helper and the
// raw text compared. Each test function makes its own store, so no key carries over from one to
// another. The flag test runs once for each row of its data table, while the others step through
// their values in a single store.
class SettingValuesTest : public QObject {
    Q_OBJECT
  private slots:
    void flags_data() {
        QTest::addColumn<QString>("stored"); // a null text: the key is missing
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("read");
        QTest::newRow("missing, default on") << QString() << true << true;
        QTest::newRow("missing, default off") << QString() << false << false;
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("false in lower case, blanks") << " false " << true << false;
        QTest::newRow("a first start's 1") << "1" << false << true;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("no flag keeps the default") << "maybe" << true << true;
        QTest::newRow("empty keeps the default") << "" << false << false;
    }
    void flags() {
        QFETCH(QString, stored);
        QFETCH(bool, defaultValue);
        QFETCH(bool, read);
        MemorySettingsStore store;
        // Only a null text leaves the key out. An empty one is not null, so it is stored and tests
        // a key that is present.
        if (!stored.isNull()) store.values["Flag"] = stored;
        const FlagSetting flag{"Flag", defaultValue};
        QCOMPARE(flag.read(store), read);
        // Writing the opposite of what was read makes the write visible. For the row "1", true is
        // read, so "False" must be stored and then read back as false.
        flag.write(store, !read);
        QCOMPARE(store.values["Flag"], read ? QStringLiteral("False") : QStringLiteral("True"));
        QCOMPARE(flag.read(store), !read);
    }

    void numbers() {
        MemorySettingsStore store;
        const NumberSetting width{"Width", 9990};
        QCOMPARE(width.read(store), std::optional<double>(9990));
        QCOMPARE(width.read(store, 100), std::optional<double>(100)); // a default of the time
        for (auto [text, value] :
             {std::pair{"7050", 7050.0}, {" 9990.5", 9990.5}, {"-45", -45.0}}) {
            // The default passed below is 1, which is none of the expected values, so falling back
            // to it would fail the comparison.
            store.values["Width"] = text;
            QCOMPARE(width.read(store, 1), std::optional<double>(value));
        }
        // A text that is present but no number gives an empty optional, not the default 1, which
        // is for a missing key.
        for (const char* bad : {"abc", "", "12px", "1,5", "nan"}) {
            store.values["Width"] = bad;
            QVERIFY2(!width.read(store, 1), bad);
        }
        // Numbers are stored whole: 9989.6 is rounded to 9990, not cut to 9989.
        width.write(store, 9989.6);
        QCOMPARE(store.values["Width"], QStringLiteral("9990"));
        // Rounding -0.4 can give a negative zero, and its sign must not reach the stored text.
        width.write(store, -0.4);
        QCOMPARE(store.values["Width"], QStringLiteral("0"));
    }

    // A count such as the backups kept: the default for a missing key, text that is no whole
    // number, or a number below zero.
    void counts() {
        MemorySettingsStore store;
        const CountSetting keep{"Keep", 100};
        QCOMPARE(keep.read(store), 100);
        for (auto [text, value] :
             {std::pair{"0", 0}, {"5", 5}, {"-1", 100}, {"abc", 100}, {"2.5", 100}, {"", 100}}) {
            store.values["Keep"] = text;
            QCOMPARE(keep.read(store), value);
        }
        keep.write(store, 7);
        QCOMPARE(store.values["Keep"], QStringLiteral("7"));
    }

    void texts() {
        MemorySettingsStore store;
        const TextSetting port{"Port", "1"};
        QCOMPARE(port.read(store), QStringLiteral("1"));
        store.values["Port"] = "";
        QCOMPARE(port.read(store), QString()); // stored empty is not missing
        port.write(store, "/dev/ttyUSB0");
        QCOMPARE(store.values["Port"], QStringLiteral("/dev/ttyUSB0"));
        const NumberedTextSetting recent{"Recent", 8};
        // The number is appended to the name, so this goes to the key "Recent2". Number 1 stays
        // unwritten and reads as empty below.
        recent.write(store, 2, "b");
        QCOMPARE(store.values["Recent2"], QStringLiteral("b"));
        QCOMPARE(recent.read(store, 2), QStringLiteral("b"));
        QCOMPARE(recent.read(store, 1), QString());
    }
};

QTEST_MAIN(SettingValuesTest)
#include "setting_values_test.moc"
