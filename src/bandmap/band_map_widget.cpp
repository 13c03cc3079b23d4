#include "bandmap/band_map_widget.h"

#include "bandmap/band_map_painter.h"
#include "editor/grid_view.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace de120 {

BandMapWidget::BandMapWidget(Workspace& workspace, QWidget* parent)
    : QWidget(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("BandMap"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("BandMap", "Band Map"));
    // Every change of the current tab's document (channels, search bands, undo, a new image)
    // lays the map out afresh; a new current cell only redraws it. Another tab made current
    // shows its own channels.
    watch(workspace_.document(), workspace_.gridView());
    connect(&workspace_, &Workspace::documentAdded, this, &BandMapWidget::watch);
    connect(&workspace_, &Workspace::currentDocumentChanged, this, &BandMapWidget::channelsChanged);
    connect(&workspace_, &Workspace::imageReplaced, this, &BandMapWidget::channelsChanged);
}

void BandMapWidget::watch(Document& document, GridView& view) {
    document.addListener([self = QPointer<BandMapWidget>(this), &document](RowSpan) {
        if (self && &document == &self->workspace_.document()) self->channelsChanged();
    });
    GridModel* model = view.gridModel();
    connect(model, &QAbstractItemModel::dataChanged, this, [this, &view] {
        if (&view == &workspace_.gridView()) channelsChanged();
    });
    connect(model, &GridModel::currentCellChanged, this, [this, &view] {
        if (&view == &workspace_.gridView()) update();
    });
}

void BandMapWidget::setView(const BandMapView& view) {
    view_ = view;
    hovered_ = -1;
    channelsChanged();
}

void BandMapWidget::channelsChanged() {
    layout_.reset();
    update();
}

void BandMapWidget::resizeEvent(QResizeEvent*) {
    layout_.reset();
}

// Laid out once for the channels, the size and the view, then kept for the paints, the
// pointer's moves and the clicks until one of them changes.
const BandMapLayout& BandMapWidget::layout() const {
    if (!layout_) {
        // The names measured in the font they are drawn in, so that no two overlap.
        QFont font = this->font();
        font.setPixelSize(10);
        const QFontMetricsF metrics(font);
        layout_ = LayoutBandMap(workspace_.document().image(), width(), height(), view_,
                                QtTranslator(), [&metrics](const std::string& name) {
                                    return metrics.horizontalAdvance(QString::fromStdString(name));
                                });
    }
    return *layout_;
}

QSize BandMapWidget::sizeHint() const {
    return {900, static_cast<int>(std::ceil(BandMapMinimumHeight())) + 60};
}

QSize BandMapWidget::minimumSizeHint() const {
    return {320, static_cast<int>(std::ceil(BandMapMinimumHeight()))};
}

bool BandMapWidget::darkPalette() const {
    return palette().color(QPalette::Window).lightness() < 128;
}

int BandMapWidget::markAt(const QPointF& point) const {
    return BandMapMarkAt(layout(), point.x(), point.y());
}

void BandMapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBandMap(painter, layout(), darkPalette() ? DarkBandMapPalette() : LightBandMapPalette(),
                 hovered_, workspace_.gridView().rows().currentRow);
}

void BandMapWidget::mouseMoveEvent(QMouseEvent* event) {
    const BandMapLayout& l = layout();
    const int mark = BandMapMarkAt(l, event->position().x(), event->position().y());
    if (mark != hovered_) {
        hovered_ = mark;
        update();
    }
    if (mark >= 0) {
        QToolTip::showText(event->globalPosition().toPoint(),
                           ToQt(l.marks[static_cast<std::size_t>(mark)].label), this);
        return;
    }
    // Over a band: its name, which the row of names may have had no room for.
    const double x = event->position().x(), y = event->position().y();
    if (y >= l.plotTop && y <= l.plotBottom)
        for (const BandMapBandName& band : l.bands)
            if (x >= band.left && x <= std::max(band.right, band.left + 1)) {
                QToolTip::showText(event->globalPosition().toPoint(), ToQt(band.name), this);
                return;
            }
    QToolTip::hideText();
}

void BandMapWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const BandMapLayout& l = layout();
    const int mark = BandMapMarkAt(l, event->position().x(), event->position().y());
    if (mark < 0) return;
    const int row = l.marks[static_cast<std::size_t>(mark)].row;
    GridView& grid = workspace_.gridView();
    grid.setCurrentCell(row, 2);
    grid.scrollToCell(row, 2);
    update();
}

void BandMapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (markAt(event->position()) < 0) setView({});
}

void BandMapWidget::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const double mhz = BandMapFrequency(layout(), event->position().x());
    setView(ZoomBandMap(view_, mhz, std::pow(1.25, steps)));
    event->accept();
}

void BandMapWidget::leaveEvent(QEvent*) {
    if (hovered_ >= 0) {
        hovered_ = -1;
        update();
    }
}

void InstallBandMap(Workspace& workspace) {
    auto* main = qobject_cast<QMainWindow*>(workspace.window());
    if (!main) return;
    auto* dock = new QDockWidget(QCoreApplication::translate("BandMap", "Band Map"), main);
    dock->setObjectName(QStringLiteral("BandMapDock"));
    // The map in a scroll area: a dock lower than the lanes need scrolls them, and the dock
    // takes no more of the window's height than the grid can spare.
    auto* scroll = new QScrollArea(dock);
    scroll->setObjectName(QStringLiteral("BandMapScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new BandMapWidget(workspace, scroll));
    scroll->setMinimumHeight(80);
    dock->setWidget(scroll);
    dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    main->addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    // Shown the first time from the menu, docked: a third of the window's height at most, so
    // that the grid keeps its rows (the map scrolls); a dock restored from the last start keeps
    // its height, and so does one the user has sized.
    auto shownBefore = std::make_shared<bool>(false);
    QAction* action = workspace.addAction(
        MenuSlot::View, QStringLiteral("mnuBandMap"),
        QCoreApplication::translate("BandMap", "&Band Map"), Needs::ImageLoaded,
        [dock, main, shownBefore] {
            const bool show = !dock->isVisible();
            const bool first = show && !*shownBefore;
            *shownBefore = true;
            dock->setVisible(show);
            if (first && !dock->isFloating())
                main->resizeDocks({dock}, {std::min(dock->sizeHint().height(), main->height() / 3)},
                                  Qt::Vertical);
        });
    // Shown at start (the docks as they were left): its height is the one kept.
    QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [shownBefore](bool visible) {
        if (visible) *shownBefore = true;
    });
    action->setCheckable(true);
    QObject::connect(dock, &QDockWidget::visibilityChanged, action,
                     [action, dock] { action->setChecked(dock->isVisible()); });
}

} // namespace de120
