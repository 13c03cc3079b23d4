// An error as the window shows it: the name from its number, the path it names in the
// platform's own form, the rest of its text as it is; a worded message as it is.
#include "qtcore/qt_text.h"

#include <QtTest>

using namespace de120;

class ErrorTextTest : public QObject {
    Q_OBJECT

  private slots:
    void pathsInThePlatformsForm_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("posix");
        QTest::addColumn<QString>("windows");
        QTest::newRow("file") << 53 << "C:/Radio/radio.120"
                              << ""
                              << "Error 53: File not found: C:/Radio/radio.120"
                              << "Error 53: File not found: C:\\Radio\\radio.120";
        // The slash of the error's own name stays, and so does one in the detail.
        QTest::newRow("name with a slash")
            << 75 << "C:/Radio"
            << "is a folder (a/b)"
            << "Error 75: Path/File access error: C:/Radio is a folder (a/b)"
            << "Error 75: Path/File access error: C:\\Radio is a folder (a/b)";
        QTest::newRow("outside ASCII") << 76 << "C:/Käfer/日本.120"
                                       << ""
                                       << "Error 76: Path not found: C:/Käfer/日本.120"
                                       << "Error 76: Path not found: C:\\Käfer\\日本.120";
        // A path that begins like an error's name is still only a path.
        QTest::newRow("path like a name") << 70 << "File not found: x"
                                          << ""
                                          << "Error 70: Permission denied: File not found: x"
                                          << "Error 70: Permission denied: File not found: x";
    }
    void pathsInThePlatformsForm() {
        QFETCH(int, number);
        QFETCH(QString, path);
        QFETCH(QString, detail);
        QFETCH(QString, posix);
        QFETCH(QString, windows);
#ifdef Q_OS_WIN
        const QString& expected = windows;
#else
        const QString& expected = posix;
#endif
        const Error error = PathError(number, PathToCore(path), PathToCore(detail));
        QCOMPARE(ErrorText(error), expected);
        // The core's English is the same text with the path as given.
        QCOMPARE(PathFromCore(error.text()), posix);
    }

    // A message worded where it arose is shown as it is, whatever its number and however it
    // begins: no name is put before it and no part of it is taken for one.
    void wordedMessagesAsTheyAre() {
        for (auto [number, message] : {std::pair{8002, "Invalid port number: 1/2"},
                                       {70, "File not found: /dev/ttyS0"},
                                       {8020, "The port failed."}}) {
            const Error error = MakeError(number, QString::fromUtf8(message));
            QCOMPARE(ErrorText(error),
                     QStringLiteral("Error %1: %2").arg(number).arg(QString::fromUtf8(message)));
            QCOMPARE(error.text(), "Error " + std::to_string(number) + ": " + message);
        }
    }
};

QTEST_MAIN(ErrorTextTest)
#include "error_text_test.moc"
