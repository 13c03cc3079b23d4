#include "shell/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace de120 {

namespace {

class StatusLineAccessible : public QAccessibleWidget {
  public:
    explicit StatusLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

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
    return nullptr;
}

void InstallStatusAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(StatusAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace

StatusLineLabel::StatusLineLabel(QWidget* parent) : QLabel(parent) {
    InstallStatusAccessibility();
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
    setAccessibleName(text);
    show();
}

} // namespace de120
