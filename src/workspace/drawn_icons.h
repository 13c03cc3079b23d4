// The icons of the main actions, drawn at whatever size is asked for and in the palette's
// colours, so they are sharp at any scale and readable in a light or a dark palette. Drawing
// them costs far less than looking them up in an icon theme at start-up.
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace de120 {

// Selects the branch of DrawnIconEngine::paint. Print and PrintPreview share a branch, as do Read
// and Write, and MoveUp and MoveDown, so a new kind needs either its own case or a test inside a
// shared one.
enum class DrawnIconKind { Open, Save, Print, PrintPreview, Read, Write, MoveUp, MoveDown };

// Draws on request and keeps no pixmaps: pixmap calls scaledPixmap, which prepares a transparent
// pixmap and hands it to paint. Qt may also call paint directly with a painter of its own.
class DrawnIconEngine : public QIconEngine {
  public:
    explicit DrawnIconEngine(DrawnIconKind kind) : kind_(kind) {}

    // The caller owns the copy. kind_ is all there is to carry over.
    QIconEngine* clone() const override { return new DrawnIconEngine(kind_); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // size is in device pixels already (as QIcon::pixmap asks for them).
        const QSize device = size;
        // A pixmap of no size cannot be painted on, so an empty request gets one transparent
        // pixel.
        QPixmap pm(device.isEmpty() ? QSize(1, 1) : device);
        // A new pixmap's contents are undefined, and the drawing covers only part of it.
        pm.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is changed and returned.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), device), mode, state);
        }
        // Set after painting, so that paint works in plain device pixels. A 32 pixel pixmap with
        // scale 2 then shows at 16 units; set earlier, the ratio would enlarge the drawing a
        // second time.
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Read at each call, so a changed palette takes effect the next time the icon is painted.
        const QPalette pal = QGuiApplication::palette();
        const bool off = mode == QIcon::Disabled;
        const QColor ink =
            pal.color(off ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
        // A disabled icon uses the ink for the accent too and so loses its highlight colour.
        QColor accent = off ? ink : pal.color(QPalette::Active, QPalette::Highlight);
        // The drawing stays square and is centred: in a 24 x 16 rectangle s is 16 and the picture
        // starts 4 to the right.
        const double s = std::min(rect.width(), rect.height());
        // The painter may be the caller's, so the changes to its state are undone at the end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Has to come before the scaling, as the offset is in the rectangle's units and would
        // otherwise be multiplied too.
        p->translate(rect.x() + (rect.width() - s) / 2, rect.y() + (rect.height() - s) / 2);
        p->scale(s / 16.0, s / 16.0); // drawn on a 16 x 16 grid
        QPen pen(ink, 1.2);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        switch (kind_) {
        case DrawnIconKind::Open: {
            QPainterPath folder;
            folder.moveTo(1.5, 13.5);
            folder.lineTo(1.5, 3.5);
            folder.lineTo(6, 3.5);
            folder.lineTo(7.5, 5);
            folder.lineTo(13, 5);
            folder.lineTo(13, 7);
            // The back of the folder is an open outline, drawn first so that the filled front lies
            // over it.
            p->drawPath(folder);
            QPainterPath front;
            front.moveTo(1.5, 13.5);
            front.lineTo(4, 7.5);
            front.lineTo(15, 7.5);
            front.lineTo(12.5, 13.5);
            front.closeSubpath();
            p->setBrush(accent);
            p->drawPath(front);
            break;
        }
        case DrawnIconKind::Save: {
            p->drawRoundedRect(QRectF(2, 2, 12, 12), 1.2, 1.2);
            p->setBrush(accent);
            p->drawRect(QRectF(4.5, 2, 7, 4));
            // Back to no filling, so that the lower field stays an outline.
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(4.5, 9, 7, 5));
            break;
        }
        case DrawnIconKind::Print:
        case DrawnIconKind::PrintPreview: {
            p->drawRect(QRectF(4.5, 1.5, 7, 4));
            p->setBrush(accent);
            p->drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
            // The sheet reaches from 9.5 to 14.5 and overlaps the body, which ends at 11.5. It is
            // drawn later, in the palette's base colour, to look like paper coming out.
            p->setBrush(pal.color(QPalette::Base));
            p->drawRect(QRectF(4.5, 9.5, 7, 5));
            if (kind_ == DrawnIconKind::PrintPreview) {
                p->setBrush(pal.color(QPalette::Base));
                p->drawEllipse(QPointF(10.5, 10.5), 3, 3);
                // The handle starts just outside the lens: on the diagonal, the rim of radius 3
                // around 10.5 lies at about 12.6.
                p->drawLine(QPointF(12.7, 12.7), QPointF(15, 15));
            }
            break;
        }
        case DrawnIconKind::Read:
        case DrawnIconKind::Write: {
            // A receiver (a box with an antenna) and an arrow into it or out of it.
            p->drawLine(QPointF(4, 6), QPointF(2.5, 1.5));
            p->setBrush(accent);
            p->drawRoundedRect(QRectF(1.5, 6, 8, 8.5), 1, 1);
            p->setBrush(ink);
            // Without an outline the arrow keeps its exact shape. Read's tip at 8.5 lies inside
            // the box, whose right edge is 9.5; Write's shaft starts at that edge.
            p->setPen(Qt::NoPen);
            QPolygonF arrow;
            if (kind_ == DrawnIconKind::Read) // from the right, into the box
                arrow << QPointF(15, 8.5) << QPointF(11.5, 8.5) << QPointF(11.5, 6.5)
                      << QPointF(8.5, 10) << QPointF(11.5, 13.5) << QPointF(11.5, 11.5)
                      << QPointF(15, 11.5);
            else // out of the box, to the right
                arrow << QPointF(9.5, 8.5) << QPointF(12, 8.5) << QPointF(12, 6.5)
                      << QPointF(15.5, 10) << QPointF(12, 13.5) << QPointF(12, 11.5)
                      << QPointF(9.5, 11.5);
            p->drawPolygon(arrow);
            break;
        }
        case DrawnIconKind::MoveUp:
        case DrawnIconKind::MoveDown: {
            p->setBrush(ink);
            p->setPen(Qt::NoPen);
            // The two triangles mirror each other about the middle of the grid: y becomes 16 - y,
            // so the tip at 3.2 moves to 12.8.
            QPolygonF arrow;
            if (kind_ == DrawnIconKind::MoveUp)
                arrow << QPointF(8, 3.2) << QPointF(13.6, 11.2) << QPointF(2.4, 11.2);
            else
                arrow << QPointF(2.4, 4.8) << QPointF(13.6, 4.8) << QPointF(8, 12.8);
            p->drawPolygon(arrow);
            break;
        }
        }
        p->restore();
    }

  private:
    DrawnIconKind kind_;
};

// QIcon takes ownership of the engine, so it needs no delete here.
inline QIcon DrawnIcon(DrawnIconKind kind) {
    return QIcon(new DrawnIconEngine(kind));
}

} // namespace de120
