// The translations against the sources: lupdate finds nothing new or gone, the finished
// languages have every text translated, every translation keeps its source's %1 markers and
// access key, and de120 speaks the language of LANG. (The window in each language:
// window_texts_qtest.cpp.)
#include "../shell/shell_fixture.h"

#include "workspace/translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace de120;
using namespace de120::test;

namespace {

struct Message {
    QString context, source, translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// A .ts file's messages; the control characters lupdate writes as <byte value="xd"/> included.
QList<Message> ReadTs(const QString& path) {
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !text) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                m = Message{context, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                text = &m.source;
            } else if (name == QLatin1String("translation")) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                text = &m.translation;
            } else if (name == QLatin1String("byte") && text) {
                const QString v = xml.attributes().value(QLatin1String("value")).toString();
                *text +=
                    QChar(v.startsWith(QLatin1Char('x')) ? v.mid(1).toInt(nullptr, 16) : v.toInt());
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("source") || name == QLatin1String("translation"))
                text = nullptr;
            else if (name == QLatin1String("message"))
                out.append(m);
        }
    }
    if (xml.hasError()) qWarning() << path << xml.errorString();
    return out;
}

QString TsFolder() {
    return QStringLiteral(DE120_SOURCE_DIR "/translations");
}

QStringList TsFiles() {
    return QDir(TsFolder()).entryList({QStringLiteral("de120_*.ts")}, QDir::Files, QDir::Name);
}

QStringList CompleteLanguages() {
    return QString::fromLatin1(DE120_COMPLETE_LANGUAGES)
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QSet<QString> Keys(const QList<Message>& messages) {
    QSet<QString> keys;
    for (const Message& m : messages)
        if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
            keys.insert(m.context + QChar(0) + m.source);
    return keys;
}

// The %1 markers of a text, sorted; the same marker twice counts twice.
QStringList Markers(const QString& text) {
    QStringList out;
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out.append(it.next().captured(0));
    out.sort();
    return out;
}

// The number of access keys: an ampersand not doubled ("&&" is an ampersand shown).
int AccessKeys(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] != QLatin1Char(' ')) ++n;
    }
    return n;
}

// The problems of one language's messages: markers or access keys lost or added, a line
// break lost, an unfinished text in a finished language.
QStringList Problems(const QList<Message>& messages, bool complete) {
    QStringList problems;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            problems << where + QStringLiteral(" is obsolete");
            continue;
        }
        if (m.translation.isEmpty() || m.type == QLatin1String("unfinished")) {
            if (complete) problems << where + QStringLiteral(" is not translated");
            continue;
        }
        if (Markers(m.translation) != Markers(m.source))
            problems << where + QStringLiteral(" has the markers ") +
                            Markers(m.translation).join(QLatin1Char(' '));
        if (AccessKeys(m.translation) != AccessKeys(m.source))
            problems << where +
                            QStringLiteral(" has %1 access keys").arg(AccessKeys(m.translation));
        if (m.translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
            problems << where + QStringLiteral(" has another number of lines");
    }
    return problems;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    // The .ts files hold exactly the texts of the sources: a new text not yet collected or a
    // text no longer in the sources fails.
    void tsFilesMatchTheSources() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList copies;
        for (const QString& name : TsFiles()) {
            const QString copy = dir.filePath(name);
            QVERIFY(QFile::copy(QDir(TsFolder()).filePath(name), copy));
            copies << copy;
        }
        QVERIFY2(copies.size() >= 8, "a translation per language");
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(DE120_SOURCE_DIR));
        lupdate.start(QStringLiteral(DE120_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral("src"),
                                  QStringLiteral("-ts")} +
                          copies);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const QString& name : TsFiles()) {
            const auto before = ReadTs(QDir(TsFolder()).filePath(name));
            const auto after = ReadTs(dir.filePath(name));
            QVERIFY2(!before.isEmpty(), qPrintable(name));
            const QSet<QString> added = Keys(after) - Keys(before);
            QVERIFY2(added.isEmpty(),
                     qPrintable(name + QStringLiteral(": texts not in the file: ") +
                                QStringList(added.values()).join(QStringLiteral(" | "))));
            for (const Message& m : after)
                QVERIFY2(
                    m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"),
                    qPrintable(name + QStringLiteral(": no longer in the sources: ") + m.source));
        }
    }

    void translationsKeepMarkersAndKeys_data() {
        QTest::addColumn<QString>("file");
        for (const QString& name : TsFiles())
            QTest::newRow(qPrintable(name)) << name;
    }
    void translationsKeepMarkersAndKeys() {
        QFETCH(QString, file);
        const QString lang = file.mid(6, file.size() - 9);
        const QStringList problems =
            Problems(ReadTs(QDir(TsFolder()).filePath(file)), CompleteLanguages().contains(lang));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The check itself: it finds what it is there to find.
    void problemsAreFound() {
        const QList<Message> bad = {
            {QStringLiteral("C"), QStringLiteral("Open %1"), QStringLiteral("Öffnen"), {}},
            {QStringLiteral("C"), QStringLiteral("&File"), QStringLiteral("Datei"), {}},
            {QStringLiteral("C"), QStringLiteral("Save"), QStringLiteral("&Speichern"), {}},
            {QStringLiteral("C"), QStringLiteral("A\r\nB"), QStringLiteral("A B"), {}},
            {QStringLiteral("C"), QStringLiteral("Gone"), QStringLiteral("Weg"),
             QStringLiteral("vanished")},
            {QStringLiteral("C"), QStringLiteral("New"), QString(), QStringLiteral("unfinished")},
        };
        QCOMPARE(Problems(bad, true).size(), 6);
        QCOMPARE(Problems(bad, false).size(), 5);
        const QList<Message> good = {
            {QStringLiteral("C"), QStringLiteral("&File"), QStringLiteral("ファイル(&F)"), {}},
            {QStringLiteral("C"), QStringLiteral("%1 of %2"), QStringLiteral("%2 中 %1"), {}},
            {QStringLiteral("C"),
             QStringLiteral("Tom && Jerry"),
             QStringLiteral("Tom && Jerry"),
             {}},
        };
        QVERIFY(Problems(good, true).isEmpty());
    }

    // de120 speaks the language of LANG to the user; what scripts read stays English.
    void terminalFollowsLang_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstLines");
        QTest::newRow("C") << QStringLiteral("C")
                           << QStringLiteral("Read From VR-120\n1. Hold down [Func] + [Band]");
        QTest::newRow("de") << QStringLiteral("de_DE.UTF-8")
                            << QStringLiteral("Vom VR-120 lesen\n1. Halten Sie am VR-120");
        QTest::newRow("ja") << QStringLiteral("ja_JP.UTF-8")
                            << QStringLiteral("VR-120 から読み込み\n1. VR-120 の [Func]");
    }
    void terminalFollowsLang() {
        QFETCH(QString, lang);
        QFETCH(QString, firstLines);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), lang);
        auto run = [&](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(DE120_CLI), args);
            p.waitForFinished(30000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        // A port that is not there: the steps are printed, then the read fails.
        const QString read =
            run({QStringLiteral("read"), dir.filePath(QStringLiteral("no-such-port")),
                 dir.filePath(QStringLiteral("out.120"))});
        QVERIFY2(read.startsWith(firstLines), qPrintable(read));
        QCOMPARE(run({QStringLiteral("diff"), SamplePath(), SamplePath()}),
                 QStringLiteral("Identical.\n"));
    }

    // The languages the Language menu offers are those built in.
    void builtInLanguages() {
        const QStringList codes = TranslatedLanguages();
        for (const char* code : {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR"})
            QVERIFY2(codes.contains(QLatin1String(code)), code);
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
