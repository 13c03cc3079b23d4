#include "shell/port_dialog.h"

#include "qtcore/settings_keys.h"
#include "transfer/port_name.h"
#include "transfer/serial_line.h"
#include "transfer/transfer_port.h"
#include "transfer/usb_adapter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace de120 {

QList<SystemPort> AvailableSystemPorts() {
    QList<SystemPort> out;
    for (const SystemSerialPort& p : ListSystemSerialPorts())
        out.append({QString::fromStdString(p.location), QString::fromStdString(p.description),
                    QString::fromStdString(p.manufacturer), QString::fromStdString(AdapterText(p)),
                    QString::fromStdString(AdapterKey(p))});
    return out;
}

QString DevicePathsUnbroken(const QString& text) {
    // A line may otherwise break inside a path, after a slash or before a bracket ("/dev/" at
    // the end of one line, "ttyACMn" on the next): a word joiner (U+2060, drawn as nothing)
    // between each two of its characters holds it together.
    static const QRegularExpression path(QStringLiteral("/dev/[A-Za-z0-9_()+\\-]+"));
    const QChar joiner(0x2060);
    QString out;
    qsizetype done = 0;
    for (auto it = path.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(done, m.capturedStart() - done);
        const QString found = m.captured();
        for (qsizetype i = 0; i < found.size(); ++i) {
            if (i > 0) out += joiner;
            out += found[i];
        }
        done = m.capturedEnd();
    }
    return out + text.mid(done);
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

    portBox = new QComboBox(this);
    portBox->setObjectName(QStringLiteral("Combo1"));
    portBox->setAccessibleName(tr("Serial port"));
    // Any device path may be typed in.
    portBox->setEditable(true);
    portBox->setInsertPolicy(QComboBox::NoInsert);
    fillList(ports ? *ports : AvailableSystemPorts());
    connect(&poll_, &QTimer::timeout, this, [this] {
        refreshPorts();
        checkPresent();
    });
    if (!ports) setPortSource(AvailableSystemPorts);
    const QString stored = settings::kCommPort.read(settings_);
    int at = portBox->findData(stored.trimmed());
    // A device stored by its path that is one of COM 1..12 opens on that entry.
    for (int n = 1; at < 0 && n <= 12; ++n)
        if (QFile::decodeName(PortDeviceName(std::to_string(n)).c_str()) == stored.trimmed())
            at = portBox->findData(QString::number(n));
    // The cable remembered with the port, come back under another name after a replug, is
    // what the transfers will open: the dialog opens on it.
    const QString key = settings::kCommPortAdapter.read(settings_);
    const QString storedDevice =
        QFile::decodeName(PortDeviceName(stored.trimmed().toStdString()).c_str());
    QString cableAt;
    for (const SystemPort& p : listed_)
        if (!key.isEmpty() && p.adapterKey == key &&
            (cableAt.isEmpty() || p.location == storedDevice))
            cableAt = p.location;
    if (!cableAt.isEmpty() && cableAt != storedDevice && portBox->findData(cableAt) >= 0)
        at = portBox->findData(cableAt);
    if (at < 0 && !stored.trimmed().isEmpty()) {
        // A value that is neither a port number nor a port of this system is listed as it is,
        // so the dialog opens on what is stored.
        portBox->addItem(stored.trimmed(), stored.trimmed());
        at = portBox->count() - 1;
    }
    portBox->setCurrentIndex(at < 0 ? 0 : at);
    // The adapter of the entry shown, as its tooltip.
    connect(portBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        portBox->setToolTip(index < 0 ? QString()
                                      : portBox->itemData(index, Qt::ToolTipRole).toString());
    });
    portBox->setToolTip(portBox->itemData(portBox->currentIndex(), Qt::ToolTipRole).toString());
    // Wide enough for the longest entry (USB descriptions); the dialog grows with it.
    portBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int em = fontMetrics().height();
    portBox->setMinimumWidth(em * 6);

    // The list, the hint, the reason OK refused (while there is one) and the buttons, one below
    // the other; the dialog as large as they need and no larger.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(em * 3 / 2, em, em * 3 / 2, em);
    layout->setSpacing(em * 3 / 4);
    layout->addWidget(portBox, 0, Qt::AlignLeft);
#ifdef Q_OS_LINUX
    hint = new QLabel(DevicePathsUnbroken(QCoreApplication::translate(
                          "PortDialog", "COM n is /dev/ttyS(n-1). USB cables appear as "
                                        "/dev/ttyUSBn or /dev/ttyACMn.")),
                      this);
    hint->setObjectName(QStringLiteral("PortHint"));
    hint->setWordWrap(true);
    hint->setMinimumWidth(em * 16);
    layout->addWidget(hint);
#endif
    // Why OK did not take what was typed, between the list and the buttons while there is a
    // reason.
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("PortProblem"));
    problem->setWordWrap(true);
    problem->setMinimumWidth(em * 16);
    problem->hide();
    layout->addWidget(problem);
    okButton = new QPushButton(QCoreApplication::translate("PortDialog", "&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    cancel = new QPushButton(QCoreApplication::translate("PortDialog", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("PortCancel"));
    // The two buttons centred, equally wide: as wide as the wider text needs.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    buttons->addStretch();
    const int buttonWide = std::max(okButton->sizeHint().width(), cancel->sizeHint().width());
    okButton->setMinimumWidth(buttonWide);
    cancel->setMinimumWidth(buttonWide);
    layout->addSpacing(em / 4);
    layout->addLayout(buttons);
    layout->activate(); // placed now, before the first show
    connect(okButton, &QPushButton::clicked, this, &PortDialog::acceptPort);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Escape rejects too
    connect(portBox, &QComboBox::editTextChanged, this, &PortDialog::checkPresent);
    checkPresent();
}

void PortDialog::checkPresent() {
    // A device typed (or stored) by its path; COM 1..12 are the receiver's own choices and
    // listed whether the machine has them or not.
    const QString device = chosenValue();
#ifdef Q_OS_WIN
    const bool missing = false; // COM names are no paths there
#else
    const bool missing = device.startsWith(QLatin1Char('/')) && !QFileInfo::exists(device);
#endif
    if (missing) {
        showProblem(QCoreApplication::translate("PortDialog",
                                                "There is no %1 on this computer now. OK keeps "
                                                "it for when the cable is plugged in.")
                        .arg(device));
    } else if (problem->isVisible() && problemIsAbsence_) {
        problem->hide();
    }
    problemIsAbsence_ = missing;
}

void PortDialog::fillList(const QList<SystemPort>& system) {
    listed_ = system;
    // The ports the system has come first, in its order, then the rest of COM 1 to COM 12. A
    // system port that is the device of COM n is listed once, as COM n with the port beside it
    // ("COM 1 (/dev/ttyS0)", "COM 5 (USB Serial Port)").
    auto comNumber = [](const QString& location) {
        for (int n = 1; n <= 12; ++n)
            if (QFile::decodeName(PortDeviceName(std::to_string(n)).c_str()) == location) return n;
        return 0;
    };
    QList<int> listedNumbers;
    for (const SystemPort& p : system) {
        const int n = comNumber(p.location);
        if (n > 0 && listedNumbers.contains(n)) continue;
        if (n > 0) {
            QString text = QCoreApplication::translate("PortDialog", "COM %1").arg(n);
            // Where the device is named "COM1" the name says nothing new; its description does.
            const QString about = p.location.startsWith(QLatin1Char('/')) ? SystemPortText(p)
                                                                          : p.description.trimmed();
            if (!about.isEmpty()) text += QStringLiteral(" (%1)").arg(about);
            portBox->addItem(text, QString::number(n));
            listedNumbers.append(n);
        } else {
            portBox->addItem(SystemPortText(p), p.location);
        }
        if (!p.adapter.isEmpty())
            portBox->setItemData(portBox->count() - 1, p.adapter, Qt::ToolTipRole);
    }
    for (int n = 1; n <= 12; ++n)
        if (!listedNumbers.contains(n))
            portBox->addItem(QCoreApplication::translate("PortDialog", "COM %1").arg(n),
                             QString::number(n));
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
    const int index = portBox->currentIndex();
    const bool typed = index < 0 || portBox->currentText() != portBox->itemText(index);
    const QString text = portBox->currentText();
    const QString value = index >= 0 ? portBox->itemData(index).toString() : QString();
    const QSignalBlocker block(portBox);
    portBox->clear();
    fillList(now);
    if (typed) {
        portBox->setCurrentIndex(-1);
        portBox->setEditText(text);
        return;
    }
    int at = portBox->findData(value);
    if (at < 0) { // the chosen port was unplugged: it stays in the list as it is, to be chosen
        portBox->addItem(value, value);
        at = portBox->count() - 1;
    }
    portBox->setCurrentIndex(at);
    portBox->setToolTip(portBox->itemData(at, Qt::ToolTipRole).toString());
}

void PortDialog::showProblem(const QString& text) {
    // The layout makes room: the buttons move down below the reason.
    problem->setText(text);
    problem->show();
    layout()->activate();
}

QString PortDialog::chosenValue() const {
    const QString text = portBox->currentText().trimmed();
    const int listed = portBox->findText(text);
    if (listed >= 0) return portBox->itemData(listed).toString();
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
        problemIsAbsence_ = false;
        showProblem(*reason + QCoreApplication::translate(
                                  "PortDialog",
                                  " Choose a port from the list or type the device of "
                                  "the cable."));
        return;
    }
    settings::kCommPort.write(settings_, value);
    // The adapter behind the chosen port, so the transfers find it again under another name
    // after a replug; nothing for a port that is no known adapter.
    const QString device = QFile::decodeName(PortDeviceName(value.toStdString()).c_str());
    QString key;
    for (const SystemPort& p : listed_)
        if (p.location == device) key = p.adapterKey;
    settings::kCommPortAdapter.write(settings_, key);
    accept();
}

} // namespace de120
