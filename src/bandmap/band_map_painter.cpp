/*
 * Paints a finished layout from back to front: lanes, translucent bands, legend, ticks, search
 * spans, marks and at last the plot frame, so what comes later covers what came before.
 * Frequencies are not looked at here, as the layout's pixel positions are used as they stand.
 * RenderBandMap sends the same pass to an image, without a hovered or selected mark.
 */
#include "bandmap/band_map_painter.h"

#include <QFont>
#include <QPainter>

namespace de120 {

namespace {

QColor Colour(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// For the legend and tick texts; lane and band names are UTF-8 and go through
// QString::fromStdString instead.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void PaintBandMap(QPainter& p, const BandMapLayout& l, const BandMapPalette& palette, int hovered,
                  int selectedRow) {
    // Paired with the restore at the end, so the caller's font, pen, brush and render hints
    // survive.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.fillRect(QRectF(0, 0, l.width, l.height), Colour(palette.background));
    const double plotW = l.plotRight - l.plotLeft;
    p.setPen(Colour(palette.text));
    for (std::size_t i = 0; i < l.lanes.size(); ++i) {
        const BandMapLane& lane = l.lanes[i];
        if (i % 2 == 1)
            p.fillRect(QRectF(l.plotLeft, lane.top, plotW, lane.bottom - lane.top),
                       Colour(palette.laneShade));
        p.drawText(QRectF(4, lane.top, l.plotLeft - 8, lane.bottom - lane.top),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(lane.name));
    }
    QColor shade = Colour(palette.bandShade);
    // Partly transparent, so the lane shading already painted still shows through a band.
    shade.setAlphaF(0.6);
    for (const BandMapBandName& band : l.bands) {
        // At least 1 px wide, so a very narrow band stays visible.
        p.fillRect(QRectF(band.left, l.plotTop, std::max(band.right - band.left, 1.0),
                          l.plotBottom - l.plotTop),
                   shade);
        if (band.nameY <= 0) continue;
        const double mid = (band.left + band.right) / 2;
        // The box ends 2 px below the baseline, leaving some room for descenders: nameY 30 gives
        // 18 to 32.
        p.drawText(QRectF(mid - 80, band.nameY - 12, 160, 14), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::fromStdString(band.name));
    }
    for (const BandMapLegendItem& key : l.legend) {
        p.fillRect(QRectF(key.x, key.y, 8, 8), Colour(MarkColour(palette, key.mode)));
        p.setPen(Colour(palette.text));
        p.drawText(QRectF(key.x + 12, key.y - 3, 48, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   Latin1(key.text));
    }
    for (const BandMapTick& tick : l.ticks) {
        p.setPen(QPen(Colour(palette.grid), tick.text.empty() ? 0.5 : 1));
        // Ticks run on below the plot, 3 px for a minor one and 6 px for a labelled one, whose
        // text starts where the line ends.
        p.drawLine(QPointF(tick.x, l.plotTop),
                   QPointF(tick.x, l.plotBottom + (tick.text.empty() ? 3 : 6)));
        if (!tick.text.empty()) {
            p.setPen(Colour(palette.text));
            p.drawText(QRectF(tick.x - 40, l.plotBottom + 6, 80, l.height - l.plotBottom - 6),
                       Qt::AlignHCenter | Qt::AlignTop, Latin1(tick.text));
        }
    }
    for (const BandMapSpan& span : l.spans)
        p.fillRect(QRectF(span.left, span.top, span.right - span.left, span.bottom - span.top),
                   Colour(span.reversed ? palette.reversedSpan : palette.span));
    for (std::size_t i = 0; i < l.marks.size(); ++i) {
        const BandMapMark& mark = l.marks[i];
        const double w = mark.duplicate ? 3 : 2;
        // Centred on the frequency: a duplicate at x 100 covers 98.5 to 101.5.
        const QRectF r(mark.x - w / 2, mark.top, w, mark.bottom - mark.top);
        p.fillRect(r, Colour(MarkColour(palette, mark.mode)));
        if (mark.duplicate) {
            p.setPen(QPen(Colour(palette.duplicate), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(-1, -1, 1, 1));
        }
        // Rows count from 1, so 0 can mean no selection; a hovered of -1 equals no index.
        if (static_cast<int>(i) == hovered || (selectedRow && mark.row == selectedRow)) {
            p.setPen(QPen(Colour(palette.text), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(-3, -2, 3, 2));
        }
    }
    p.setPen(Colour(palette.grid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(l.plotLeft, l.plotTop, plotW, l.plotBottom - l.plotTop));
    p.restore();
}

QImage RenderBandMap(const BandMapLayout& layout, const BandMapPalette& palette) {
    // Fractions of a pixel are cut off: a height of 440.7 gives 440 rows.
    QImage image(static_cast<int>(layout.width), static_cast<int>(layout.height),
                 QImage::Format_RGB32);
    image.fill(Colour(palette.background));
    QPainter painter(&image);
    PaintBandMap(painter, layout, palette);
    // Ended explicitly, because the return value is formed before the local painter is destroyed.
    painter.end();
    return image;
}

} // namespace de120
