// The window's status line and what a screen reader hears of it.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace de120 {

// The status line: a label that screen readers know as the window's status bar, so that it is
// read on request (Orca: Insert+Enter on the keypad, twice). Its accessible name is its text.
// Nothing that reports progress may be put inside it: Orca keeps quiet about progress bars in a
// status bar. A text wider than the line is shown cut with an ellipsis, whole in the tooltip: no
// text widens the window.
class StatusLineLabel : public QLabel {
    Q_OBJECT

  public:
    explicit StatusLineLabel(QWidget* parent);
    // True when the text does not fit the line as it is now.
    bool elided() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QRect textRect() const;
};

// Tells a screen reader a text once: a notification, shown anew with each text. A screen reader
// speaks a notification when it appears, while changes of a label that does not have the focus
// (the status line's own text, which a transfer changes at every block) are not read. It draws
// nothing and takes no input; it stays on the accessibility bus with the last text told.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
    QString lastText() const { return accessibleName(); }
};

} // namespace de120
