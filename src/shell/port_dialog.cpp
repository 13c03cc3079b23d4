#include "shell/port_dialog.h"

#include "transfer/serial_line.h"
#include "workspace/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace de120 {

QList<SystemPort> AvailableSystemPorts() {
    QList<SystemPort> out;
    for (const SystemSerialPort& p : ListSystemSerialPorts())
        out.append({QString::fromStdString(p.location), QString::fromStdString(p.description),
                    QString::fromStdString(p.manufacturer)});
    return out;
}

QString SystemPortText(const SystemPort& p) {
    QStringList about;
    if (!p.description.trimmed().isEmpty()) about << p.description.trimmed();
    const QString maker = p.manufacturer.trimmed();
    if (!maker.isEmpty() && !p.description.contains(maker, Qt::CaseInsensitive)) about << maker;
    if (about.isEmpty()) return p.location;
    return QStringLiteral("%1 (%2)").arg(p.location, about.join(QStringLiteral(", ")));
}

PortDialog::PortDialog(SettingsStore& settings, QWidget* parent, std::optional<QList<SystemPort>> ports)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Comm Port"));
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    setFixedSize(px(2250), px(1245));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int n = 1; n <= 12; ++n)
        Combo1->addItem(QStringLiteral("COM %1").arg(n), QString::number(n));
    for (const SystemPort& p : ports ? *ports : AvailableSystemPorts())
        Combo1->addItem(SystemPortText(p), p.location);
    // Any device path may be typed in.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    const QString stored = settings_.get(QStringLiteral("CommPort"), QStringLiteral("1"));
    int at = Combo1->findData(stored.trimmed());
    if (at < 0 && !stored.trimmed().isEmpty()) {
        // A value that is neither a port number nor a port of this system is listed as it is,
        // so the dialog opens on what is stored.
        Combo1->addItem(stored.trimmed(), stored.trimmed());
        at = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(at < 0 ? 0 : at);
    // Wide enough for device names; the dialog grows with it.
    Combo1->setMinimumWidth(px(1365));
    Combo1->move(px(405), px(225));
    Combo1->adjustSize();

    int below = Combo1->y() + Combo1->height() + px(180);
    int wide = std::max(width(), Combo1->x() + Combo1->width() + px(405));
#ifdef Q_OS_LINUX
    hint = new QLabel(QStringLiteral("COM n is /dev/ttyS(n-1). USB cables appear as /dev/ttyUSBn "
                                     "or /dev/ttyACMn."),
                      this);
    hint->setObjectName(QStringLiteral("PortHint"));
    hint->setWordWrap(true);
    wide = std::max(wide, px(4200));
    hint->setFixedWidth(wide - 2 * px(405));
    hint->move(px(405), below);
    hint->adjustSize();
    below = hint->y() + hint->height() + px(180);
#endif
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setGeometry((wide - px(1095)) / 2, std::max(below, px(765)), px(1095), px(330));
    setFixedSize(wide, std::max(height(), Command1->y() + Command1->height() + px(150)));
    connect(Command1, &QPushButton::clicked, this, &PortDialog::acceptPort);
}

QString PortDialog::chosenValue() const {
    const QString text = Combo1->currentText().trimmed();
    const int listed = Combo1->findText(text);
    if (listed >= 0) return Combo1->itemData(listed).toString();
    // "COM 7", "com7": the port number; anything else is a device path as typed.
    static const QRegularExpression com(QStringLiteral("^COM\\s*(\\d{1,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = com.match(text); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        if (n >= 1 && n <= 12) return QString::number(n);
    }
    return text;
}

void PortDialog::acceptPort() {
    if (chosenValue().isEmpty()) return; // nothing typed: no port to keep
    settings_.set(QStringLiteral("CommPort"), chosenValue());
    accept();
}

} // namespace de120
