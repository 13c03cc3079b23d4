#include "printing/print_render.h"

#include "files/image_file.h"
#include "qtcore/qt_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace de120 {

namespace {

// Twips to device pixels and back.
struct Scale {
    double x, y;
    explicit Scale(const QPaintDevice& d)
        : x(d.logicalDpiX() / double(kTwipsPerInch)), y(d.logicalDpiY() / double(kTwipsPerInch)) {}
    QRectF rect(const Rect& r) const { return {r.x * x, r.y * y, r.width * x, r.height * y}; }
};

// A face whose letters scale smoothly and whose backslash is one. Japanese and Korean faces draw
// the backslash as their currency sign (a yen or won sign), which would turn every printed path
// into another; they are told by their kana or hangul (the writing systems a face declares are
// too broad on Windows).
bool SuitsThePage(const QString& family) {
    if (family.isEmpty() || !QFontDatabase::isSmoothlyScalable(family)) return false;
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    return !metrics.inFontUcs4(0x3042) && !metrics.inFontUcs4(0x30A2) &&
           !metrics.inFontUcs4(0xAC00);
}

QString FindPageFace() {
    // The system's own face for its user interface first (Segoe UI on Windows), where it is
    // installed: the name a face that is missing resolves to is font matching's first guess
    // (under Wine a mathematical face).
    QStringList candidates = {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                              QStringLiteral("Segoe UI"),
                              QStringLiteral("Arial"),
                              QStringLiteral("Tahoma"),
                              QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Liberation Sans"),
                              QStringLiteral("Noto Sans")};
    QFont sans;
    sans.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    candidates << QFontInfo(sans).family();
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates)
        if (installed.contains(family) && SuitsThePage(family)) return family;
    for (const QString& family : installed)
        if (SuitsThePage(family) && !QFontDatabase::isFixedPitch(family)) return family;
    return QString(); // font matching picks one from the style hint
}

const QColor kGridLine(128, 128, 128);
const QColor kHeadingFill(224, 224, 224);

void DrawText(QPainter& p, const Scale& s, const PageText& t) {
    if (t.text.empty() || t.text == " ") return;
    p.setFont(ToQFont(t.font));
    QRectF box = s.rect(t.box);
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (t.clip) {
        p.save();
        p.setClipRect(box);
        p.drawText(box, flags, ToQString(t.text, t.encoding));
        p.restore();
    } else {
        p.drawText(box, flags | Qt::TextDontClip, ToQString(t.text, t.encoding));
    }
}

void DrawTable(QPainter& p, const Scale& s, const PageTable& t) {
    if (t.colEdges.size() < 2 || t.rowEdges.size() < 2) return;
    const double left = t.colEdges.front() * s.x, right = t.colEdges.back() * s.x;
    const double top = t.rowEdges.front() * s.y, bottom = t.rowEdges.back() * s.y;
    // The heading row in the grey of a fixed row.
    p.fillRect(QRectF(QPointF(left, top), QPointF(right, t.rowEdges[1] * s.y)), kHeadingFill);
    QPen pen(kGridLine);
    pen.setWidthF(std::max(1.0, 8 * s.x)); // about 0.4 pt
    p.setPen(pen);
    for (int x : t.colEdges)
        p.drawLine(QPointF(x * s.x, top), QPointF(x * s.x, bottom));
    for (int y : t.rowEdges)
        p.drawLine(QPointF(left, y * s.y), QPointF(right, y * s.y));
    p.setPen(Qt::black);
    for (const auto& row : t.cells)
        for (const auto& cell : row)
            DrawText(p, s, cell);
}

PrintOutcome PaintPages(QPagedPaintDevice& device, const std::vector<PrintPage>& pages) {
    PrintOutcome outcome;
    QPainter p;
    if (!p.begin(&device)) {
        outcome.error =
            QCoreApplication::translate("Printing", "The printer could not start the print job.");
        return outcome;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Scale s(device);
    for (size_t i = 0; i < pages.size(); ++i) {
        // A new page before every page but the first: no empty page at the end.
        if (i > 0 && !device.newPage()) {
            p.end();
            outcome.error =
                QCoreApplication::translate("Printing", "The printer could not start page %1.")
                    .arg(i + 1);
            return outcome;
        }
        const PrintPage& page = pages[i];
        p.setPen(Qt::black);
        DrawText(p, s, page.title);
        DrawText(p, s, page.fileName);
        DrawText(p, s, page.dateLine);
        DrawTable(p, s, page.table);
        ++outcome.pages;
    }
    if (!p.end())
        outcome.error =
            QCoreApplication::translate("Printing", "The printer could not finish the print job.");
    return outcome;
}

} // namespace

QString PageFace() {
    static const QString face = FindPageFace();
    return face;
}

QFont ToQFont(const FontSpec& spec) {
    // The layout's names ("MS Sans Serif", and as misspelt) resolve on Windows to an old bitmap
    // font, whose text comes out tiny and unreadable in a PDF, or to whatever font matching
    // finds first: the page is set in PageFace() at the layout's sizes instead. Letters that
    // face lacks come from the system's fallback faces.
    const QString face = PageFace();
    QFont font(face.isEmpty() ? QString::fromStdString(spec.name) : face);
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setPointSizeF(std::max(spec.points, 0.5));
    font.setBold(spec.bold);
    // Any letter spacing turns ligatures off: "Off" stays three letters for whoever searches or
    // copies the text of a PDF.
    font.setLetterSpacing(QFont::PercentageSpacing, 100.001);
    return font;
}

QString ToQString(const std::string& text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QString::fromStdString(text) : ToQt(text);
}

MeasureText DeviceMeasure(QPaintDevice& device) {
    return [&device](const std::string& text, const FontSpec& font, TextEncoding encoding) {
        QFontMetricsF metrics(ToQFont(font), &device);
        const double pixels = metrics.horizontalAdvance(ToQString(text, encoding));
        return static_cast<int>(std::ceil(pixels * kTwipsPerInch / device.logicalDpiX()));
    };
}

QString GeneralDateText(const QDateTime& when, const QLocale& locale) {
    // The short time formats leave out the seconds; put them back after the minutes, with the
    // separator the locale puts before the minutes where that is a dot ("HH.mm").
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QLatin1Char('s'))) {
        const QString minutes =
            timeFormat.contains(QLatin1String("mm")) ? QStringLiteral("mm") : QStringLiteral("m");
        const qsizetype at = timeFormat.indexOf(minutes);
        if (at >= 0) {
            const QChar separator = at > 0 && timeFormat[at - 1] == QLatin1Char('.') ? u'.' : u':';
            timeFormat.insert(at + minutes.size(), separator + QStringLiteral("ss"));
        }
    }
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat);
}

PrintOutcome PrintGrid(QPagedPaintDevice& device, const GridData& grid, const PrintJob& job) {
    device.setPageOrientation(job.pHorizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    PrintRequest request;
    request.sTitle = job.sTitle.toStdString();
    request.filePath = job.filePath.toStdString();
    request.dateText =
        (job.dateText.isEmpty() ? GeneralDateText(QDateTime::currentDateTime()) : job.dateText)
            .toStdString();
    request.pHorizontal = job.pHorizontal;
    request.sStart = job.sStart;
    request.sEnd = job.sEnd;
    request.onlyInUse = job.onlyInUse;
    request.tr = QtTranslator();
    request.areaWidth = static_cast<int>(area.width() * kTwipsPerPoint);
    request.areaHeight = static_cast<int>(area.height() * kTwipsPerPoint);
    const auto pages = LayoutPages(grid, request, DeviceMeasure(device));
    if (pages.empty())
        return {0, job.onlyInUse && job.sStart <= job.sEnd
                       ? QCoreApplication::translate(
                             "Printing", "The memory range holds no channel in use to print.")
                       : QCoreApplication::translate("Printing",
                                                     "The memory range holds no rows to print.")};
    return PaintPages(device, pages);
}

PrintOutcome RenderPdf(QByteArray& pdf, const GridData& grid, const PrintJob& job) {
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    PrintOutcome outcome;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(job.sTitle);
        writer.setCreator(QStringLiteral("DE120 Norvane"));
        writer.setResolution(600);
        const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageLayout(QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4),
                                         QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                         QPageLayout::Inch));
        outcome = PrintGrid(writer, grid, job);
    } // the writer finishes the document when it goes
    buffer.close();
    if (!outcome.ok()) pdf.clear();
    return outcome;
}

PrintOutcome WritePdf(const QString& path, const GridData& grid, const PrintJob& job) {
    QByteArray pdf;
    PrintOutcome outcome = RenderPdf(pdf, grid, job);
    if (!outcome.ok()) return outcome;
    const Status written =
        WriteFileAtomically(PathToCore(path), std::string(pdf.constData(), pdf.size()));
    if (!written) outcome.fileError = written.error();
    return outcome;
}

} // namespace de120
