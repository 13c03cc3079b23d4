// View > "Band Map": the band map of the document in a dockable window, scrolled when the dock is
// lower than its lanes need. Hovering a mark names its channel (a band, its name), clicking selects
// it in the grid, the wheel zooms around the pointer (double-click shows the whole range again).
// The map shows the current tab's image and follows every change of it, and the palette (light or
// dark) follows the window's.
#pragma once

#include "bandmap/band_map_layout.h"

#include <QWidget>

#include <optional>

namespace de120 {

class Document;
class GridView;
class Workspace;

class BandMapWidget : public QWidget {
    Q_OBJECT
  public:
    explicit BandMapWidget(Workspace& workspace, QWidget* parent = nullptr);

    const BandMapView& view() const { return view_; }
    void setView(const BandMapView& view);
    // The layout as drawn now.
    const BandMapLayout& layout() const;
    bool darkPalette() const;
    // The mark under a point, -1 when none (an index into layout().marks).
    int markAt(const QPointF& point) const;

    // No lower than the lanes' least height: a lower dock scrolls the map.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The channels or the view changed: laid out again at the next paint.
    void channelsChanged();
    // Follows the changes of a tab's document and grid while it is the current one.
    void watch(Document& document, GridView& view);

    Workspace& workspace_;
    BandMapView view_;
    int hovered_ = -1;
    mutable std::optional<BandMapLayout> layout_;
};

void InstallBandMap(Workspace& workspace);

} // namespace de120
