#include "shell/port_dialog.h"

#include "transfer/port_name.h"
#include "transfer/serial_line.h"
#include "transfer/transfer_port.h"
#include "transfer/usb_adapter.h"
#include "workspace/twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace de120 {

QList<SystemPort> AvailableSystemPorts() {
    QList<SystemPort> out;
    for (const SystemSerialPort& p : ListSystemSerialPorts())
        out.append({QString::fromStdString(p.location), QString::fromStdString(p.description),
                    QString::fromStdString(p.manufacturer), QString::fromStdString(AdapterText(p)),
                    QString::fromStdString(AdapterKey(p))});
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

std::optional<QString> NotAPortReason(const QString& device) {
#ifdef Q_OS_WIN
    Q_UNUSED(device);
    return std::nullopt; // COM names are no paths there
#else
    if (!device.startsWith(QLatin1Char('/'))) return std::nullopt;
    const QFileInfo info(device);
    if (!info.exists()) return std::nullopt;
    if (info.isDir())
        return QCoreApplication::translate("PortDialog", "%1 is a folder, not a serial port.")
            .arg(device);
    if (info.isFile())
        return QCoreApplication::translate("PortDialog", "%1 is a file, not a serial port.")
            .arg(device);
    return std::nullopt; // a device node: whether it is a serial line shows when it is opened
#endif
}

PortDialog::PortDialog(SettingsStore& settings, QWidget* parent,
                       std::optional<QList<SystemPort>> ports)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QCoreApplication::translate("PortDialog", "Comm Port"));
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    setFixedSize(px(2250), px(1245));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(tr("Serial port"));
    // Any device path may be typed in.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    fillList(ports ? *ports : AvailableSystemPorts());
    connect(&poll_, &QTimer::timeout, this, &PortDialog::refreshPorts);
    if (!ports) setPortSource(AvailableSystemPorts);
    const QString stored = settings_.get(QStringLiteral("CommPort"), QStringLiteral("1"));
    int at = Combo1->findData(stored.trimmed());
    // A device stored by its path that is one of COM 1..12 opens on that entry.
    for (int n = 1; at < 0 && n <= 12; ++n)
        if (QFile::decodeName(PortDeviceName(std::to_string(n)).c_str()) == stored.trimmed())
            at = n - 1;
    // The cable remembered with the port, come back under another name after a replug, is
    // what the transfers will open: the dialog opens on it.
    const QString key = settings_.get(kCommPortAdapterKey, QString());
    const QString storedDevice =
        QFile::decodeName(PortDeviceName(stored.trimmed().toStdString()).c_str());
    QString cableAt;
    for (const SystemPort& p : listed_)
        if (!key.isEmpty() && p.adapterKey == key &&
            (cableAt.isEmpty() || p.location == storedDevice))
            cableAt = p.location;
    if (!cableAt.isEmpty() && cableAt != storedDevice && Combo1->findData(cableAt) >= 0)
        at = Combo1->findData(cableAt);
    if (at < 0 && !stored.trimmed().isEmpty()) {
        // A value that is neither a port number nor a port of this system is listed as it is,
        // so the dialog opens on what is stored.
        Combo1->addItem(stored.trimmed(), stored.trimmed());
        at = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(at < 0 ? 0 : at);
    // The adapter of the entry shown, as its tooltip.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        Combo1->setToolTip(index < 0 ? QString()
                                     : Combo1->itemData(index, Qt::ToolTipRole).toString());
    });
    Combo1->setToolTip(Combo1->itemData(Combo1->currentIndex(), Qt::ToolTipRole).toString());
    // Wide enough for the longest entry (USB descriptions); the dialog grows with it.
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Combo1->setMinimumWidth(px(1365));
    Combo1->move(px(405), px(225));
    Combo1->adjustSize();

    int below = Combo1->y() + Combo1->height() + px(180);
    int wide = std::max(width(), Combo1->x() + Combo1->width() + px(405));
#ifdef Q_OS_LINUX
    hint =
        new QLabel(QCoreApplication::translate(
                       "PortDialog", "COM n is /dev/ttyS(n-1). USB cables appear as /dev/ttyUSBn "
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
    // Why OK did not take what was typed, between the list and the buttons while there is a
    // reason.
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("PortProblem"));
    problem->setWordWrap(true);
    problem->setFixedWidth(wide - 2 * px(405));
    problem->move(px(405), below);
    problem->hide();
    problemTop_ = below;
    Command1 = new QPushButton(QCoreApplication::translate("PortDialog", "&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    cancel = new QPushButton(QCoreApplication::translate("PortDialog", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("PortCancel"));
    const int gap = px(120);
    // The buttons' width, or wider where a translation's text needs it.
    int buttonWide = px(1095);
    for (QPushButton* b : {Command1, cancel}) {
        QString shown = b->text();
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        buttonWide = std::max(buttonWide, b->fontMetrics().horizontalAdvance(shown) + px(240));
    }
    wide = std::max(wide, 2 * buttonWide + gap + 2 * px(405));
    const int left = (wide - 2 * buttonWide - gap) / 2;
    Command1->setGeometry(left, std::max(below, px(765)), buttonWide, px(330));
    cancel->setGeometry(left + buttonWide + gap, Command1->y(), buttonWide, px(330));
    setFixedSize(wide, std::max(height(), Command1->y() + Command1->height() + px(150)));
    connect(Command1, &QPushButton::clicked, this, &PortDialog::acceptPort);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Escape rejects too
}

void PortDialog::fillList(QList<SystemPort> system) {
    listed_ = system;
    // COM n is listed once: a system port that is the device of COM n is told beside it
    // ("COM 1 (/dev/ttyS0)") instead of on a line of its own.
    for (int n = 1; n <= 12; ++n) {
        QString text = QCoreApplication::translate("PortDialog", "COM %1").arg(n);
        QString adapter;
        const QString device = QFile::decodeName(PortDeviceName(std::to_string(n)).c_str());
        for (qsizetype i = 0; i < system.size(); ++i) {
            if (system[i].location != device) continue;
            // Where the device is named "COM1" the name says nothing new; its description does.
            const QString about = device.startsWith(QLatin1Char('/'))
                                      ? SystemPortText(system[i])
                                      : system[i].description.trimmed();
            if (!about.isEmpty()) text += QStringLiteral(" (%1)").arg(about);
            adapter = system[i].adapter;
            system.removeAt(i);
            break;
        }
        Combo1->addItem(text, QString::number(n));
        if (!adapter.isEmpty()) Combo1->setItemData(Combo1->count() - 1, adapter, Qt::ToolTipRole);
    }
    for (const SystemPort& p : system) {
        Combo1->addItem(SystemPortText(p), p.location);
        if (!p.adapter.isEmpty())
            Combo1->setItemData(Combo1->count() - 1, p.adapter, Qt::ToolTipRole);
    }
}

void PortDialog::setPortSource(std::function<QList<SystemPort>()> source) {
    source_ = std::move(source);
    poll_.start(1000);
}

void PortDialog::refreshPorts() {
    if (!source_) return;
    const QList<SystemPort> now = source_();
    auto same = [](const QList<SystemPort>& a, const QList<SystemPort>& b) {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].location != b[i].location || a[i].description != b[i].description ||
                a[i].adapter != b[i].adapter)
                return false;
        return true;
    };
    if (same(now, listed_)) return; // nothing plugged in or out: the list is left alone
    // What is chosen stays chosen (by its value); what is typed stays typed.
    const int index = Combo1->currentIndex();
    const bool typed = index < 0 || Combo1->currentText() != Combo1->itemText(index);
    const QString text = Combo1->currentText();
    const QString value = index >= 0 ? Combo1->itemData(index).toString() : QString();
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    fillList(now);
    if (typed) {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(text);
        return;
    }
    int at = Combo1->findData(value);
    if (at < 0) { // the chosen port was unplugged: it stays in the list as it is, to be chosen
        Combo1->addItem(value, value);
        at = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(at);
    Combo1->setToolTip(Combo1->itemData(at, Qt::ToolTipRole).toString());
}

void PortDialog::showProblem(const QString& text) {
    problem->setText(text);
    problem->adjustSize();
    problem->show();
    const int shift =
        problem->height() + TwipsToPixels(120, logicalDpiY() > 0 ? logicalDpiY() : 96.0);
    const int buttonsTop = problemTop_ + shift;
    if (Command1->y() < buttonsTop) {
        const int by = buttonsTop - Command1->y();
        Command1->move(Command1->x(), Command1->y() + by);
        cancel->move(cancel->x(), cancel->y() + by);
        setFixedSize(width(), height() + by);
    }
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
    const QString value = chosenValue();
    if (value.isEmpty()) return; // nothing typed: no port to keep
    // Told now, not after the read's instructions: the dialog stays open on it.
    if (const std::optional<QString> reason = NotAPortReason(value)) {
        showProblem(*reason + QCoreApplication::translate(
                                  "PortDialog",
                                  " Choose a port from the list or type the device of "
                                  "the cable."));
        return;
    }
    settings_.set(QStringLiteral("CommPort"), value);
    // The adapter behind the chosen port, so the transfers find it again under another name
    // after a replug; nothing for a port that is no known adapter.
    const QString device = QFile::decodeName(PortDeviceName(value.toStdString()).c_str());
    QString key;
    for (const SystemPort& p : listed_)
        if (p.location == device) key = p.adapterKey;
    settings_.set(kCommPortAdapterKey, key);
    accept();
}

} // namespace de120
