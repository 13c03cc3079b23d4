/*
 * Draws a text on one line, cut where it does not fit, and gives screen readers that text as well
 * as single announcements. Size, painting and tooltip all start from the label's full text, which
 * is never shortened itself. Both widget constructors make sure that one shared accessibility
 * factory is installed, and it picks the interface by the object's class name.
 */
#include "shell/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace de120 {

namespace {

class StatusLineAccessible : public QAccessibleWidget {
  public:
    explicit StatusLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

    // A name set on the widget wins; without one the label's text is read at each request, so
    // there is no copy to keep in step.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* StatusAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(StatusLineLabel::staticMetaObject.className()))
        return new StatusLineAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null leaves the object to the other factories and to Qt's own interfaces.
    return nullptr;
}

void InstallStatusAccessibility() {
    // The static is initialised once, so the factory is installed a single time however many
    // widgets are built.
    static const bool installed = [] {
        QAccessible::installFactory(StatusAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace

StatusLineLabel::StatusLineLabel(QWidget* parent) : QLabel(parent) {
    InstallStatusAccessibility();
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QRect StatusLineLabel::textRect() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

bool StatusLineLabel::elided() const {
    // A text with a line break counts as cut even when it is narrow, so the tooltip can show its
    // lines.
    const QString line = text().section(QLatin1Char('\n'), 0, 0);
    return line != text() || fontMetrics().horizontalAdvance(text()) > textRect().width();
}

// One line high, as wide as whatever room the window gives.
QSize StatusLineLabel::sizeHint() const {
    return minimumSizeHint();
}

QSize StatusLineLabel::minimumSizeHint() const {
    const QMargins frame = contentsMargins();
    // No text width goes in: without a frame, a margin of 2 and a font 16 high give 4 by 20.
    return {frame.left() + frame.right() + 2 * margin(),
            fontMetrics().height() + frame.top() + frame.bottom() + 2 * margin()};
}

void StatusLineLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect r = textRect();
    // The first line only, cut at the end with an ellipsis when it is wider than the line.
    QString shown = text();
    // The pair goes first, so that "\r\n" becomes one blank and leaves no stray "\r".
    shown.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    shown = fontMetrics().elidedText(shown, Qt::ElideRight, r.width());
    style()->drawItemText(&painter, r, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

bool StatusLineLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The whole text where the line shows it cut; no tooltip otherwise.
        auto* help = static_cast<QHelpEvent*>(event);
        if (elided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    InstallStatusAccessibility();
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    // Hidden and shown again, so that a text told twice (two saves) is heard twice.
    hide();
    // Set while hidden, so the widget already carries the new text when it appears.
    setAccessibleName(text);
    show();
}

} // namespace de120
