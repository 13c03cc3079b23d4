#include "shell/port_dialog.h"

#include "workspace/twips.h"

#include <QComboBox>
#include <QPushButton>
#include <QSerialPortInfo>

namespace de120 {

QList<SystemPort> AvailableSystemPorts() {
    QList<SystemPort> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        out.append({info.systemLocation(), info.description()});
    return out;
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
    for (const SystemPort& p : ports ? *ports : AvailableSystemPorts()) {
        const QString text = p.description.isEmpty()
                                 ? p.location
                                 : QStringLiteral("%1 (%2)").arg(p.location, p.description);
        Combo1->addItem(text, p.location);
    }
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

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(585), px(765), px(1095), px(330));
    Command1->setDefault(true);
    const int needed = Combo1->x() + Combo1->width() + px(405);
    if (needed > width()) {
        setFixedWidth(needed);
        Command1->move((needed - Command1->width()) / 2, Command1->y());
    }
    connect(Command1, &QPushButton::clicked, this, &PortDialog::acceptPort);
}

QString PortDialog::chosenValue() const {
    const QVariant data = Combo1->currentData();
    if (data.isValid()) return data.toString();
    // A typed text: its last two characters, as for "COM 7" and "COM 12".
    return Combo1->currentText().right(2).trimmed();
}

void PortDialog::acceptPort() {
    settings_.set(QStringLiteral("CommPort"), chosenValue());
    accept();
}

} // namespace de120
