// An error as the window shows it: the path it names in the platform's own form, the rest of
// its text as it is.
#include "workspace/qt_text.h"

#include <QtTest>

using namespace de120;

class ErrorTextTest : public QObject {
    Q_OBJECT

  private slots:
    void pathsInThePlatformsForm_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("posix");
        QTest::addColumn<QString>("windows");
        QTest::newRow("file") << 53 << "File not found: C:/Radio/radio.120"
                              << "Error 53: File not found: C:/Radio/radio.120"
                              << "Error 53: File not found: C:\\Radio\\radio.120";
        // The slash of the error's own name stays.
        QTest::newRow("name with a slash")
            << 75 << "Path/File access error: C:/Radio is a folder"
            << "Error 75: Path/File access error: C:/Radio is a folder"
            << "Error 75: Path/File access error: C:\\Radio is a folder";
        QTest::newRow("outside ASCII") << 76 << "Path not found: C:/Käfer/日本.120"
                                       << "Error 76: Path not found: C:/Käfer/日本.120"
                                       << "Error 76: Path not found: C:\\Käfer\\日本.120";
        // No file named: the text as it is.
        QTest::newRow("no file") << 8002 << "Invalid port number: 1/2"
                                 << "Error 8002: Invalid port number: 1/2"
                                 << "Error 8002: Invalid port number: 1/2";
    }
    void pathsInThePlatformsForm() {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, posix);
        QFETCH(QString, windows);
#ifdef Q_OS_WIN
        const QString& expected = windows;
#else
        const QString& expected = posix;
#endif
        QCOMPARE(ErrorText(MakeError(number, description)), expected);
    }
};

QTEST_MAIN(ErrorTextTest)
#include "error_text_test.moc"
