// The face the page is printed in: one that scales (an old bitmap face prints tiny, unreadable
// text into a PDF) and draws a backslash as one (a Japanese face draws a yen sign, turning every
// path into another), at the layout's sizes; and a PDF whose fonts are outlines it carries.
#include "grid/grid_mapping.h"
#include "printing/page_layout.h"
#include "printing/print_render.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

using namespace de120;

class PrintFontsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        if (QFontDatabase::families().isEmpty())
            QSKIP("no fonts: Qt's offscreen platform on Windows has no font files "
                  "(tests/windows/print_fonts_test.sh prints with de120.exe under Wine)");
    }

    void thePageFaceScalesAndKeepsTheBackslash() {
        const QString face = PageFace();
        qInfo("page face: %s", qPrintable(face));
        QVERIFY(!face.isEmpty());
        QVERIFY(QFontDatabase::isSmoothlyScalable(face));
        QFont font(face);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics metrics(font);
        QVERIFY(metrics.inFontUcs4('\\'));
        QVERIFY(!metrics.inFontUcs4(0x3042)); // no kana: not a Japanese face
    }

    void eachFontOfThePageIsThatFaceAtTheLayoutsSize() {
        for (const FontSpec& spec : {TitleFont(), HeaderFont(), TableFont()}) {
            const QFont font = ToQFont(spec);
            const QFontInfo resolved(font);
            QCOMPARE(resolved.family(), PageFace());
            QCOMPARE(font.pointSizeF(), spec.points);
            QCOMPARE(font.bold(), spec.bold);
        }
    }

    void thePdfCarriesOutlineFontsOnly() {
        GridData grid;
        ResetGrid(grid);
        grid.setCell(1, ColTag, "AIR");
        grid.setCell(1, ColFreq, "118.10000");
        PrintJob job;
        job.filePath = QStringLiteral("C:\\Users\\Käfer\\Documents\\radio.120");
        job.sStart = 1;
        job.sEnd = 35;
        QByteArray pdf;
        QVERIFY(RenderPdf(pdf, grid, job).ok());
        // Embedded TrueType outlines; no Type 3 font (how a bitmap face ends up in a PDF).
        QVERIFY(pdf.contains("/FontFile2"));
        QVERIFY(!pdf.contains("/Type3"));
    }
};

QTEST_MAIN(PrintFontsTest)
#include "print_fonts_test.moc"
