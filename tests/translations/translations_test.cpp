// The translations against the sources: lupdate finds nothing new or gone, the finished
// languages have every text translated, every translation keeps its source's %1 markers and
// access key, the core's composed texts come out in the language, and de120 speaks the language
// of LANG. (The window in each language: window_texts_qtest.cpp.)
#include "../check/check_fixture.h"
#include "../shell/shell_fixture.h"

#include "check/channel_check.h"
#include "compare/image_compare.h"
#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/bulk_edit.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"
#include "transfer/transfer_texts.h"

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

// One entry of a .ts file. A plain message fills translation and leaves forms empty; a numerus
// message is read through forms, which Problems prefers whenever the list is not empty.
struct Message {
    QString context, source, translation;
    QString type;      // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // a numerus message's forms, one per count form of the language
};

// A .ts file's messages; the control characters lupdate writes as <byte value="xd"/> included.
QList<Message> ReadTs(const QString& path) {
    // Reads in one pass: text points at the field of m being filled and is null between fields, so
    // the indentation between elements is dropped. A file that can't be opened gives an empty
    // list, which tsFilesMatchTheSources rejects.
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
            // readElementText() also consumes the closing tag, so the end-element branch never
            // sees it. The context then holds for each message up to the next name.
            if (name == QLatin1String("name") && !text) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // m is reused for each message, so it is replaced whole here; otherwise the forms
                // of the message before would carry over into this one.
                m = Message{context, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                text = &m.source;
            } else if (name == QLatin1String("translation")) {
                // A finished translation has no type attribute, which gives the empty string the
                // checks take as current and translated.
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                text = &m.translation;
            } else if (name == QLatin1String("numerusform")) {
                // Filling now moves from translation to the new form. The pointer into the list
                // holds until the next append, and by then the closing numerusform has set it to
                // null. Whitespace ahead of the first form may land in m.translation, which is not
                // read once there are forms.
                m.forms.append(QString());
                text = &m.forms.last();
            } else if (name == QLatin1String("byte") && text) {
                // A leading x means hexadecimal: "xd" becomes "d", read in base 16 as 13, a
                // carriage return. Without the x the value is decimal, so "13" gives the same
                // character.
                const QString v = xml.attributes().value(QLatin1String("value")).toString();
                *text +=
                    QChar(v.startsWith(QLatin1Char('x')) ? v.mid(1).toInt(nullptr, 16) : v.toInt());
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            // A closing byte element is not in this list on purpose of the loop: text stays set,
            // so the characters after the control character go on into the same field.
            if (name == QLatin1String("source") || name == QLatin1String("translation") ||
                name == QLatin1String("numerusform"))
                text = nullptr;
            else if (name == QLatin1String("message"))
                out.append(m);
        }
    }
    // A parse error ends the loop as the end of the file does; the messages completed before it
    // are still returned, with this warning.
    if (xml.hasError()) qWarning() << path << xml.errorString();
    return out;
}

// The folder comes from the build as a compile-time path, so the tests find it from whatever
// directory they are started in.
QString TsFolder() {
    return QStringLiteral(DE120_SOURCE_DIR "/translations");
}

// The file names alone, sorted, so that a copy in another folder can be found by the same name.
// The fixed prefix and suffix are what translationsKeepMarkersAndKeys cuts off to get the language
// code.
QStringList TsFiles() {
    return QDir(TsFolder()).entryList({QStringLiteral("de120_*.ts")}, QDir::Files, QDir::Name);
}

// The codes are a comma-separated build setting. Skipping empty parts makes an empty setting give
// no languages, rather than one with an empty code.
QStringList CompleteLanguages() {
    return QString::fromLatin1(DE120_COMPLETE_LANGUAGES)
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The messages still in use, as a set to subtract. Obsolete ones are left out, so a text that
// returns to the sources while its entry is marked vanished counts as added.
QSet<QString> Keys(const QList<Message>& messages) {
    QSet<QString> keys;
    // The null character keeps context and source apart: without it context "AB" with source "C"
    // would have the same key as "A" with "BC".
    for (const Message& m : messages)
        if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
            keys.insert(m.context + QChar(0) + m.source);
    return keys;
}

// The %1 markers of a text, sorted; the same marker twice counts twice.
QStringList Markers(const QString& text) {
    // Sorting lets a translation reorder its markers: "%1 of %2" and "%2 中 %1" both give %1, %2.
    // The digits are taken greedily, so "%10" is one marker, and "%n" is not matched at all;
    // Problems looks for it separately.
    QStringList out;
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out.append(it.next().captured(0));
    out.sort();
    return out;
}

// The number of access keys: an ampersand not doubled ("&&" is an ampersand shown).
int AccessKeys(const QString& text) {
    // "&File" and "ファイル(&F)" count 1, "Tom && Jerry" counts 0.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        // Both halves of the pair are stepped over. If only the first were, the second one in
        // "&&F" would be taken for an access key.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // An ampersand before a space or at the very end marks no letter, so it is not counted.
        if (i + 1 < text.size() && text[i + 1] != QLatin1Char(' ')) ++n;
    }
    return n;
}

// The problems of one language's messages: markers or access keys lost or added, a line
// break lost, an unfinished text in a finished language.
QStringList Problems(const QList<Message>& messages, bool complete) {
    // Each message gives at most one problem if it is obsolete or untranslated; otherwise each of
    // its translations goes through four separate checks and can fail several of them.
    QStringList problems;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        // Reported whether or not the language is finished, since an obsolete entry has no source
        // text left to serve.
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            problems << where + QStringLiteral(" is obsolete");
            continue;
        }
        // A numerus message: each form is a whole translation (Japanese has one form, Polish
        // three); every one must be there.
        const QStringList translations = m.forms.isEmpty() ? QStringList{m.translation} : m.forms;
        // One empty form makes the whole message untranslated, and so does the unfinished mark
        // even where some text is present. Leaving here spares a partial text the marker and key
        // checks, which it would fail for no use.
        if (translations.contains(QString()) || m.type == QLatin1String("unfinished")) {
            if (complete) problems << where + QStringLiteral(" is not translated");
            continue;
        }
        for (const QString& translation : translations) {
            // Compared as sorted lists, so a lost, an added and a repeated marker each show up as
            // a difference.
            if (Markers(translation) != Markers(m.source))
                problems << where + QStringLiteral(" has the markers ") +
                                Markers(translation).join(QLatin1Char(' '));
            // The counts must be equal both ways: a key added to a text without one is as much a
            // problem as a key lost. The letter itself may differ.
            if (AccessKeys(translation) != AccessKeys(m.source))
                problems << where +
                                QStringLiteral(" has %1 access keys").arg(AccessKeys(translation));
            // Only the line feed is counted, so a "\r\n" break counts once.
            if (translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                problems << where + QStringLiteral(" has another number of lines");
            // Needed beside the marker check, which sees digits only. It applies to each form, so
            // a singular that spells the number out, such as "Ein Befund.", is reported.
            if (m.source.contains(QStringLiteral("%n")) &&
                !translation.contains(QStringLiteral("%n")))
                problems << where + QStringLiteral(" has a form without the count %n");
        }
    }
    return problems;
}

} // namespace

// The slots share no members; what they could leave behind is an installed translator, so
// composedTextsInTheLanguage takes its own out before the next row runs.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    // The .ts files hold exactly the texts of the sources: a new text not yet collected or a
    // text no longer in the sources fails.
    void tsFilesMatchTheSources() {
        // lupdate rewrites the .ts files it is given, so it works on copies here and the source
        // tree stays untouched.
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
        // The relative "src" argument below is resolved against this directory.
        lupdate.setWorkingDirectory(QStringLiteral(DE120_SOURCE_DIR));
        lupdate.start(QStringLiteral(DE120_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral("src"),
                                  QStringLiteral("-ts")} +
                          copies);
        // False when lupdate could not be started as well as when it takes longer than two
        // minutes, so the exit code is compared only for a run that ended.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const QString& name : TsFiles()) {
            const auto before = ReadTs(QDir(TsFolder()).filePath(name));
            const auto after = ReadTs(dir.filePath(name));
            // An empty list means the file was not read or holds no messages. It would also make
            // every text look new, so the file is named here first.
            QVERIFY2(!before.isEmpty(), qPrintable(name));
            // New source texts get entries in the copy that the file lacks. The opposite
            // difference is not needed, as texts that are gone keep an entry with a mark.
            const QSet<QString> added = Keys(after) - Keys(before);
            QVERIFY2(added.isEmpty(),
                     qPrintable(name + QStringLiteral(": texts not in the file: ") +
                                QStringList(added.values()).join(QStringLiteral(" | "))));
            // lupdate marks an entry it no longer finds instead of deleting it, so the copy shows
            // the removed texts. An entry already marked in the file and still unused fails too.
            for (const Message& m : after)
                QVERIFY2(
                    m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"),
                    qPrintable(name + QStringLiteral(": no longer in the sources: ") + m.source));
        }
    }

    // One row per language file, so a failure names its file and the other languages are still
    // checked.
    void translationsKeepMarkersAndKeys_data() {
        QTest::addColumn<QString>("file");
        for (const QString& name : TsFiles())
            QTest::newRow(qPrintable(name)) << name;
    }
    void translationsKeepMarkersAndKeys() {
        QFETCH(QString, file);
        // Takes off "de120_" (6 characters) and ".ts" (3): "de120_pt_BR.ts" has 14, so 14 - 9 = 5
        // characters from position 6 give "pt_BR".
        const QString lang = file.mid(6, file.size() - 9);
        const QStringList problems =
            Problems(ReadTs(QDir(TsFolder()).filePath(file)), CompleteLanguages().contains(lang));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The check itself: it finds what it is there to find.
    void problemsAreFound() {
        // Each entry is wrong in exactly one way, so the number of problems shows that each check
        // fires once and that no check fires on another's case.
        const QList<Message> bad = {
            {QStringLiteral("C"), QStringLiteral("Open %1"), QStringLiteral("Öffnen"), {}},
            {QStringLiteral("C"), QStringLiteral("&File"), QStringLiteral("Datei"), {}},
            {QStringLiteral("C"), QStringLiteral("Save"), QStringLiteral("&Speichern"), {}},
            {QStringLiteral("C"), QStringLiteral("A\r\nB"), QStringLiteral("A B"), {}},
            {QStringLiteral("C"), QStringLiteral("Gone"), QStringLiteral("Weg"),
             QStringLiteral("vanished")},
            {QStringLiteral("C"), QStringLiteral("New"), QString(), QStringLiteral("unfinished")},
            // Numerus messages: a form that lost a marker, a form missing, a form without %n.
            {QStringLiteral("C"),
             QStringLiteral("%n channels change in %1"),
             QString(),
             {},
             {QStringLiteral("%n Kanal ändert sich"),
              QStringLiteral("%n Kanäle ändern sich in %1")}},
            {QStringLiteral("C"),
             QStringLiteral("%n findings."),
             QString(),
             {},
             {QStringLiteral("%n uwaga."), QString(), QStringLiteral("%n uwag.")}},
            {QStringLiteral("C"),
             QStringLiteral("%n findings."),
             QString(),
             {},
             {QStringLiteral("Ein Befund."), QStringLiteral("%n Befunde.")}},
        };
        // Nine entries give nine problems. In an unfinished language the entry marked unfinished
        // and the one with an empty form are let through, which leaves seven.
        QCOMPARE(Problems(bad, true).size(), 9);
        QCOMPARE(Problems(bad, false).size(), 7);
        // Differences that are allowed: an access key on another letter, markers in another order,
        // a doubled ampersand, and a single form holding both %1 and %n.
        const QList<Message> good = {
            {QStringLiteral("C"), QStringLiteral("&File"), QStringLiteral("ファイル(&F)"), {}},
            {QStringLiteral("C"), QStringLiteral("%1 of %2"), QStringLiteral("%2 中 %1"), {}},
            {QStringLiteral("C"),
             QStringLiteral("Tom && Jerry"),
             QStringLiteral("Tom && Jerry"),
             {}},
            {QStringLiteral("C"),
             QStringLiteral("%n channels change in %1"),
             QString(),
             {},
             {QStringLiteral("%1 で %n チャンネルが変わります")}},
        };
        QVERIFY(Problems(good, true).isEmpty());
    }

    // The texts the core composes, worded in the language installed: the words translated, the
    // numbers and the receiver's data in their places, the count's form the language's own.
    void composedTextsInTheLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("finding");
        // 1, 3 and 5 reach all three Polish forms: uwaga, uwagi, uwag. English and German use two
        // of theirs, Japanese its one.
        QTest::addColumn<QStringList>("counts");   // 1, 3 and 5 findings
        QTest::addColumn<QString>("emptied");      // a compare side not in use
        QTest::addColumn<QString>("summary");      // of one channel emptied
        QTest::addColumn<QString>("failure");      // the read's start, 2 s without an answer
        // Row 635 is Bank 9 - 58, as 634 = 9 x 64 + 58. From there to Bank 9 - 63 are six rows,
        // the 6 in each expected text.
        QTest::addColumn<QString>("series");       // Fill Series from Bank 9 - 58
        QTest::addColumn<QStringList>("imported"); // 1, 3 and 5 channels and lines of a.csv
        QTest::newRow("en")
            << QStringLiteral("en")
            << QStringLiteral("AM expected in the aeronautical band, stored as NFM")
            << QStringList{QStringLiteral("1 finding."), QStringLiteral("3 findings."),
                           QStringLiteral("5 findings.")}
            << QStringLiteral("(empty)") << QStringLiteral("1 channel differs")
            << QStringLiteral("The VR-120 did not answer within 2 seconds:")
            << QStringLiteral("The series would run past Bank 9 - 63: at most 6 "
                              "channels fit from this row.")
            << QStringList{QStringLiteral("Imported 1 channel from a.csv; 1 line skipped."),
                           QStringLiteral("Imported 3 channels from a.csv; 3 lines skipped."),
                           QStringLiteral("Imported 5 channels from a.csv; 5 lines skipped.")};
        QTest::newRow("de")
            << QStringLiteral("de")
            << QStringLiteral("AM erwartet im Band Flugfunk, gespeichert als NFM")
            << QStringList{QStringLiteral("1 Befund."), QStringLiteral("3 Befunde."),
                           QStringLiteral("5 Befunde.")}
            << QStringLiteral("(leer)") << QStringLiteral("1 Kanal unterscheidet sich")
            << QStringLiteral("Der VR-120 hat nicht innerhalb von 2 Sekunden "
                              "geantwortet:")
            << QStringLiteral("Die Reihe würde über Bank 9 - 63 hinauslaufen: Ab "
                              "dieser Zeile passen höchstens 6 Kanäle.")
            << QStringList{QStringLiteral("1 Kanal aus a.csv importiert; 1 Zeile übersprungen."),
                           QStringLiteral("3 Kanäle aus a.csv importiert; 3 Zeilen übersprungen."),
                           QStringLiteral("5 Kanäle aus a.csv importiert; 5 Zeilen übersprungen.")};
        QTest::newRow("pl")
            << QStringLiteral("pl")
            << QStringLiteral("w paśmie lotniczym oczekiwany jest AM, zapisano NFM")
            << QStringList{QStringLiteral("1 uwaga."), QStringLiteral("3 uwagi."),
                           QStringLiteral("5 uwag.")}
            << QStringLiteral("(pusty)") << QStringLiteral("Różnice: 1 kanał")
            << QStringLiteral("VR-120 nie odpowiedział w ciągu 2 sekund:")
            << QStringLiteral("Seria wyszłaby poza Bank 9 - 63: od tego wiersza "
                              "zmieści się najwyżej 6 kanałów.")
            << QStringList{QStringLiteral("Zaimportowano 1 kanał z a.csv; pominięto 1 wiersz."),
                           QStringLiteral("Zaimportowano 3 kanały z a.csv; pominięto 3 wiersze."),
                           QStringLiteral("Zaimportowano 5 kanałów z a.csv; pominięto 5 wierszy.")};
        QTest::newRow("ja")
            << QStringLiteral("ja")
            << QStringLiteral("航空帯では AM が普通ですが、NFM で保存されています")
            << QStringList{QStringLiteral("1 件の問題が見つかりました。"),
                           QStringLiteral("3 件の問題が見つかりました。"),
                           QStringLiteral("5 件の問題が見つかりました。")}
            << QStringLiteral("(空)") << QStringLiteral("1 チャンネルが異なります")
            << QStringLiteral("VR-120 が 2 秒以内に応答しませんでした。")
            << QStringLiteral("連続入力が Bank 9 - 63 を超えます。この行からは最大 "
                              "6 チャンネルまで入ります。")
            << QStringList{
                   QStringLiteral(
                       "a.csv から 1 チャンネルをインポートしました。1 行をスキップしました。"),
                   QStringLiteral(
                       "a.csv から 3 チャンネルをインポートしました。3 行をスキップしました。"),
                   QStringLiteral(
                       "a.csv から 5 チャンネルをインポートしました。5 行をスキップしました。")};
    }
    void composedTextsInTheLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, finding);
        QFETCH(QStringList, counts);
        QFETCH(QString, emptied);
        QFETCH(QString, summary);
        QFETCH(QString, failure);
        QFETCH(QString, series);
        QFETCH(QStringList, imported);
        // Declared outside the if, because an installed translator must live as long as texts are
        // being translated. The English row installs none and gets the source wording.
        QTranslator translator;
        if (lang != QLatin1String("en")) {
            // QTranslator adds the .qm suffix itself when it looks for the resource.
            QVERIFY2(translator.load(QStringLiteral(":/i18n/de120_") + lang), qPrintable(lang));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const Translator tr = QtTranslator();

        // A single NFM channel at 121.5 MHz, in the aeronautical band, gives exactly one finding,
        // and the same image serves for the comparison below.
        Image mem = EmptyImage();
        SetChannel(mem, 1, "121.50000", "NFM", "TWR");
        const std::vector<Finding> findings = CheckChannels(mem, tr);
        QCOMPARE(findings.size(), std::size_t{1});
        QCOMPARE(FromTranslated(findings[0].line(tr)),
                 ToQt(RowLabel(1)) + QStringLiteral(": ") + finding);
        QStringList said;
        for (std::size_t n : {1, 3, 5})
            said << FromTranslated(FindingCountText(n, tr));
        QCOMPARE(said, counts);

        // The second image is empty, so the one channel differs and its right side carries the
        // text for a side not in use.
        const ImageDifferences differences = CompareImages(mem, EmptyImage(), tr);
        QCOMPARE(differences.channels.size(), std::size_t{1});
        QCOMPARE(FromTranslated(differences.channels[0].right), emptied);
        QCOMPARE(FromTranslated(DifferenceSummary(differences, tr)), summary);

        // The time is passed in as numbers, so the timeout is reached at once and without a port:
        // started at 0 and advanced to 2500, the reader is past the 2000 allowed and has failed.
        TransferTiming timing;
        timing.openingTimeoutMs = 2000;
        CloneReader reader(timing, ReadPacing::Standard);
        reader.Start(0);
        reader.Advance(2500);
        QCOMPARE(reader.phase(), TransferPhase::Failed);
        const QString message =
            FromTranslated(DescribeOutcome(TransferKind::Read, reader, false, tr).message);
        // Only the beginning is compared, as the message may go on after it.
        QVERIFY2(message.startsWith(failure), qPrintable(message));

        QCOMPARE(FromTranslated(PlanSeries({"146", 5, 10, "", "NFM"}, 635, tr).problem), series);
        // Two counts in one text, each in its own form.
        said.clear();
        // The same n goes in as channels and as lines, so both counted words in the sentence must
        // change form together: "3 kanały" with "3 wiersze", "5 kanałów" with "5 wierszy".
        for (int n : {1, 3, 5})
            said << FromTranslated(CsvImportSummary(n, n, "a.csv", tr));
        QCOMPARE(said, imported);
        // Without this the next row would start with this language still installed. If a
        // comparison above fails and returns early, the destructor of QTranslator removes it.
        QCoreApplication::removeTranslator(&translator);
    }

    // de120 speaks the language of LANG to the user; what scripts read stays English.
    void terminalFollowsLang_data() {
        QTest::addColumn<QString>("lang");
        // These three columns hold only how each output begins; the errors, for one, go on with a
        // path in a temporary folder that differs from run to run.
        QTest::addColumn<QString>("firstLines");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("error");
        QTest::newRow("C") << QStringLiteral("C")
                           << QStringLiteral("Read From VR-120\n1. Hold down [Func] + [Band]")
                           << QStringLiteral("Usage: de120 COMMAND [ARGUMENTS]\n\nEdits VR-120")
                           << QStringLiteral("de120: Error 53: File not found: ");
        QTest::newRow("de") << QStringLiteral("de_DE.UTF-8")
                            << QStringLiteral("Vom VR-120 lesen\n1. Halten Sie am VR-120")
                            << QStringLiteral("Aufruf: de120 COMMAND [ARGUMENTS]\n\nBearbeitet "
                                              "Klon-Speicherabbilder des VR-120")
                            << QStringLiteral("de120: Fehler 53: Datei nicht gefunden: ");
        QTest::newRow("ja") << QStringLiteral("ja_JP.UTF-8")
                            << QStringLiteral("VR-120 から読み込み\n1. VR-120 の [Func]")
                            << QStringLiteral("使い方: de120 COMMAND [ARGUMENTS]\n\nVR-120 の")
                            << QStringLiteral("de120: エラー 53: ファイルが見つかりません: ");
    }
    void terminalFollowsLang() {
        QFETCH(QString, lang);
        QFETCH(QString, firstLines);
        QFETCH(QString, help);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These three take precedence over LANG when the language of messages is chosen, so a
        // value inherited from the machine running the test would hide the row's.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), lang);
        // Returns standard output only and leaves the exit code unchecked, so the read that is
        // bound to fail can go through it as well.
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
        // An image compared with itself, and the same English line expected in every row.
        QCOMPARE(run({QStringLiteral("diff"), SamplePath(), SamplePath()}),
                 QStringLiteral("Identical.\n"));
        const QString usage = run({QStringLiteral("--help")});
        QVERIFY2(usage.startsWith(help), qPrintable(usage));
        // An error of a command, in the error form of the language.
        QProcess missing;
        // Started by hand rather than through run, since the message is expected on standard
        // error.
        missing.setProcessEnvironment(env);
        missing.start(QStringLiteral(DE120_CLI),
                      {QStringLiteral("export"), dir.filePath(QStringLiteral("missing.120")),
                       dir.filePath(QStringLiteral("out.csv"))});
        missing.waitForFinished(30000);
        const QString told = QString::fromUtf8(missing.readAllStandardError());
        QVERIFY2(told.startsWith(error), qPrintable(told));
        // The check's lines are read by scripts: English, as the core words them.
        Image mem = EmptyImage();
        // The first channel alone gives one finding in composedTextsInTheLanguage; a second one
        // with the same frequency and tag brings the number to three.
        SetChannel(mem, 1, "121.50000", "NFM", "TWR");
        SetChannel(mem, 2, "121.50000", "AM", "TWR");
        const QString image = dir.filePath(QStringLiteral("check.120"));
        QVERIFY(WriteImageFile(mem, PathToCore(image)).ok());
        QString lines;
        // The expected lines are composed in this process with no translator passed, then compared
        // with the whole output of the command under the row's LANG: one line per finding, the
        // count last.
        const std::vector<Finding> findings = CheckChannels(mem);
        for (const Finding& f : findings)
            lines += ToQt(f.line()) + QLatin1Char('\n');
        lines += ToQt(FindingCountText(findings.size())) + QLatin1Char('\n');
        QCOMPARE(findings.size(), std::size_t{3});
        QCOMPARE(run({QStringLiteral("check"), image}), lines);
    }

    // The languages the Language menu offers are those built in.
    void builtInLanguages() {
        // Checks that these eight are present; further languages do not make it fail.
        const QStringList codes = TranslatedLanguages();
        for (const char* code : {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR"})
            QVERIFY2(codes.contains(QLatin1String(code)), code);
    }
};

// Creates the application object that installing a translator needs, then runs the slots in order,
// those with a _data partner once per row.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
