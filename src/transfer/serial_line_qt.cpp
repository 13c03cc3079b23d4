#include "transfer/serial_line_qt.h"

#include "qtcore/qt_text.h"
#include "transfer/usb_adapter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSet>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/serial.h>
#endif
#else
#include <windows.h>
#endif

namespace de120 {

namespace {

#ifndef _WIN32
// The advice for a device the user may not open, when the cause is a missing permission
// rather than another program holding the port.
bool PermissionHint(const QString& device, QString* hint) {
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0 || errno != EACCES) return false;
    DeviceAccess access;
    access.device = device;
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) {
        if (const struct group* g = ::getgrgid(st.st_gid))
            access.group = QString::fromLocal8Bit(g->gr_name);
        if (const struct passwd* u = ::getpwuid(st.st_uid))
            access.owner = QString::fromLocal8Bit(u->pw_name);
        access.groupCanReadWrite = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    }
    const QSerialPortInfo info(device);
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
        access.vendorId = info.vendorIdentifier();
        access.productId = info.productIdentifier();
    }
    *hint = PermissionAdvice(access);
    return true;
}

#endif

// A pseudo-terminal (a terminal program's line, a test's emulated receiver) has no parity:
// the system clears the setting, which is no reason for a message.
bool IsPseudoTerminal(const QString& device) {
#ifdef __linux__
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const unsigned major = ::major(st.st_rdev);
    return major >= 136 && major <= 143; // the Unix98 pseudo-terminal slaves
#else
    Q_UNUSED(device);
    return false;
#endif
}

#ifndef _WIN32
// Asks the driver to hand over received bytes at once rather than when its latency timer runs
// out (FTDI's driver then sets its timer to 1 ms). A device without the setting (many chips)
// declines; that costs nothing, and is noted once a device in the program's life, in plain
// words. A pseudo-terminal never has it and is not told of.
QString RequestLowLatency(int fd, const QString& device) {
#ifdef __linux__
    struct serial_struct serial {};
    if (::ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        if (serial.flags & ASYNC_LOW_LATENCY) return {};
        serial.flags |= ASYNC_LOW_LATENCY;
        if (::ioctl(fd, TIOCSSERIAL, &serial) == 0) return {};
    }
    static QSet<QString> told;
    if (IsPseudoTerminal(device) || told.contains(device)) return {};
    told.insert(device);
    return QCoreApplication::translate(
               "SerialLine", "%1 has no low-latency setting: its driver passes received bytes "
                             "on a little later, which the transfer allows for.")
        .arg(device);
#else
    Q_UNUSED(fd);
    Q_UNUSED(device);
    return {};
#endif
}
#endif

// Whether the open port's device is really gone. QSerialPort reports a read that found no byte
// with whatever errno an earlier call left behind (on a pseudo-terminal often ENOTTY,
// "Inappropriate ioctl for device", from the refused DTR and RTS), so neither the code nor the
// text of its error signal tells a lost line from a working one; the device itself does.
bool LineLost(QSerialPort& port) {
#ifndef _WIN32
    const int fd = static_cast<int>(port.handle());
    if (fd < 0) return true;
    struct pollfd p {
        fd, POLLIN, 0
    };
    if (::poll(&p, 1, 0) < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL))) return true;
    struct termios settings {};
    return ::tcgetattr(fd, &settings) != 0;
#else
    Q_UNUSED(port);
    return true;
#endif
}

// What became of a lost line, in words a user can act on. Qt's own error text is of no use
// here: it is that of whatever call last set errno, often "No error".
// The device of an open port as the user named it: Qt keeps "/dev/pts/0" as "pts/0".
QString DevicePath(const QSerialPort& port) {
    const QString name = port.portName();
#ifndef _WIN32
    if (!name.isEmpty() && !name.startsWith(QLatin1Char('/')))
        return QStringLiteral("/dev/") + name;
#endif
    return name;
}

QString LostReason(QSerialPort& port) {
    const QString device = DevicePath(port);
#ifndef _WIN32
    // A pseudo-terminal (a terminal program's line, an emulated receiver) ends with its
    // program, and its device goes with it.
    if (device.startsWith(QLatin1String("/dev/pts/")))
        return QCoreApplication::translate(
            "SerialLine", "the program at the other end of the pseudo-terminal closed it");
    if (!device.isEmpty() && !QFileInfo::exists(device))
        return QCoreApplication::translate(
            "SerialLine", "the device is gone (the adapter was unplugged or the receiver "
                          "switched off)");
    struct pollfd p {
        static_cast<int>(port.handle()), POLLIN, 0
    };
    if (::poll(&p, 1, 0) >= 0 && (p.revents & POLLHUP))
        return QCoreApplication::translate(
            "SerialLine", "the line was hung up (the cable was pulled, or the adapter reset)");
#endif
    return QCoreApplication::translate(
        "SerialLine", "the device stopped answering (the adapter may have been unplugged)");
}

// Bytes the open port's device has received that the port has not read yet.
int BytesWaitingInDevice(QSerialPort& port) {
#ifndef _WIN32
    int waiting = 0;
    const int fd = static_cast<int>(port.handle());
    if (fd < 0 || ::ioctl(fd, FIONREAD, &waiting) != 0) return 0;
    return waiting;
#else
    Q_UNUSED(port);
    return 0;
#endif
}

// A path that exists but is a plain file or a folder, not a device.
bool IsNotADevice(const QString& device) {
    const QFileInfo info(device); // through a symbolic link
    return info.exists() && (info.isFile() || info.isDir());
}

} // namespace

QString PermissionAdvice(const DeviceAccess& access) {
    if (access.groupCanReadWrite && !access.group.isEmpty())
        return QCoreApplication::translate(
                   "SerialLine", "You are not allowed to use %1. Add your user to the group \"%2\" "
                                 "that owns the device (for example: sudo usermod -aG %2 $USER), "
                                 "then log out and in again.")
            .arg(access.device, access.group);
    // Joining the device's group would not help (and its group may be root's): the device
    // has to let a group in first, which a udev rule for the cable does.
    const bool ids = access.vendorId >= 0 && access.productId >= 0;
    auto hex = [](int id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); };
    const QString vendor = ids ? hex(access.vendorId) : QStringLiteral("VVVV");
    const QString product = ids ? hex(access.productId) : QStringLiteral("PPPP");
    const QString owner =
        access.owner.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(access.owner);
    return QCoreApplication::translate(
               "SerialLine",
               "You are not allowed to use %1: the device allows only its owner%2. "
               "Let the group \"dialout\" use the cable with a udev rule: put the line\n"
               "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"%3\", ATTRS{idProduct}==\"%4\", "
               "GROUP=\"dialout\", MODE=\"0660\"\n"
               "into /etc/udev/rules.d/60-vr120-cable.rules%5, then unplug the cable and "
               "plug it in again. Add your user to the group \"dialout\" (for example: "
               "sudo usermod -aG dialout $USER), then log out and in again.")
        .arg(access.device, owner, vendor, product,
             ids ? QString()
                 : QCoreApplication::translate(
                       "SerialLine", " (VVVV and PPPP are the cable's vendor and product id, as "
                                     "lsusb shows them: ID VVVV:PPPP)"));
}

Error OpenFailure(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText) {
    if (!device.isEmpty() && IsNotADevice(device))
        return MakeError(kErrPortOpen,
                         QCoreApplication::translate(
                             "SerialLine", "Could not open %1: it is not a serial device.")
                             .arg(device));
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return MakeError(
            kErrPortNotFound,
            QCoreApplication::translate("SerialLine", "Invalid port number: there is no port %1.")
                .arg(device));
    case QSerialPort::PermissionError: {
#ifndef _WIN32
        QString hint;
        if (PermissionHint(device, &hint))
            return MakeError(kErrPermission,
                             QCoreApplication::translate("SerialLine", "Permission denied. ") +
                                 hint);
#endif
        return MakeError(kErrPortInUse,
                         QCoreApplication::translate(
                             "SerialLine", "Port already open: %1 is in use by another program.")
                             .arg(device));
    }
    default:
        return MakeError(kErrPortOpen,
                         QCoreApplication::translate("SerialLine", "Could not open %1: %2")
                             .arg(device, systemText));
    }
}

QtSerialLine::QtSerialLine(QObject* parent) : SerialLine(parent) {
    port_.setParent(this);
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        if (!pulling_) emit readyRead();
    });
    connect(&port_, &QSerialPort::bytesWritten, this, [this] { emit bytesWritten(); });
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (opening_ || !port_.isOpen()) return;
        switch (e) {
        case QSerialPort::ResourceError:
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
        case QSerialPort::UnknownError: {
            // A stale error while the line still carries bytes is no failure.
            if (!LineLost(port_)) {
                port_.clearError();
                break;
            }
            // A lost device keeps reporting itself; its owner hears of it once.
            const QString reason = LostReason(port_);
            port_.clearError();
            if (std::exchange(failed_, true)) break;
            const Error failure = MakeError(
                kErrLine, QCoreApplication::translate("SerialLine", "The port %1 failed: %2")
                              .arg(DevicePath(port_), reason));
            // Found while takeAll() read the device: told from the event loop, not from inside
            // the owner's call.
            if (pulling_) {
                QMetaObject::invokeMethod(
                    this, [this, failure] { emit lineFailed(failure); }, Qt::QueuedConnection);
                break;
            }
            emit lineFailed(failure);
            break;
        }
        default: // a refused control-line or setting change is not a line failure
            break;
        }
    });
}

QtSerialLine::~QtSerialLine() {
    close();
}

Result<QList<Error>> QtSerialLine::open(const QString& device) {
    close();
    opening_ = true;
    failed_ = false;
    port_.setPortName(device);
    if (device.isEmpty() || !port_.open(QIODevice::ReadWrite)) {
        opening_ = false;
        return OpenFailure(device,
                           device.isEmpty() ? QSerialPort::DeviceNotFoundError : port_.error(),
                           port_.errorString());
    }
    // Bytes a device kept while no one had it open (a pseudo-terminal does) are not this
    // transfer's: a port starts empty, as a real one does.
    port_.clear(QSerialPort::Input);
    // Each setting on its own, so one refusal costs one message and the rest are still set.
    QList<Error> warnings;
    auto step = [&](bool ok, const char* what) {
        if (!ok)
            warnings.append(MakeError(
                kErrSetting, QCoreApplication::translate("SerialLine", "Could not set %1 on %2: %3")
                                 .arg(QCoreApplication::translate("SerialLine", what), device,
                                      port_.errorString())));
        port_.clearError();
    };
    step(port_.setBaudRate(9600), QT_TRANSLATE_NOOP("SerialLine", "9600 baud"));
    const bool parity = port_.setParity(QSerialPort::EvenParity);
    step(parity || IsPseudoTerminal(device), QT_TRANSLATE_NOOP("SerialLine", "even parity"));
    step(port_.setDataBits(QSerialPort::Data8), QT_TRANSLATE_NOOP("SerialLine", "8 data bits"));
    step(port_.setStopBits(QSerialPort::OneStop), QT_TRANSLATE_NOOP("SerialLine", "1 stop bit"));
    step(port_.setFlowControl(QSerialPort::NoFlowControl),
         QT_TRANSLATE_NOOP("SerialLine", "no flow control"));
    controlLines_ = port_.setDataTerminalReady(true);
    controlLines_ = port_.setRequestToSend(true) && controlLines_;
    port_.clearError();
    port_.setReadBufferSize(0); // everything received is kept until taken
#ifndef _WIN32
    const QString lowLatency = RequestLowLatency(static_cast<int>(port_.handle()), device);
    if (!lowLatency.isEmpty()) addNote(lowLatency);
#endif
    opening_ = false;
    return warnings;
}

void QtSerialLine::close() {
    if (!port_.isOpen()) return;
    // Bytes still queued here are dropped, but those the device already holds go out anyway
    // when it closes, after the port's old settings are back: let them leave at the clone
    // settings first (at most the tail of one frame, some tens of milliseconds).
    WaitUntilSent();
    port_.close();
}

void QtSerialLine::WaitUntilSent() {
#ifdef _WIN32
    ::FlushFileBuffers(port_.handle());
#else
    ::tcdrain(static_cast<int>(port_.handle()));
#endif
}

QByteArray QtSerialLine::takeAll() {
    if (!port_.isOpen()) return {};
    // The port reads the device when the event loop gets to its notifier, which may come after
    // a timer due in the same turn: bytes the device already holds are fetched now, so that
    // what is taken is all that has come (readyRead is not announced again for them).
    if (BytesWaitingInDevice(port_) > 0) {
        pulling_ = true;
        port_.waitForReadyRead(0);
        pulling_ = false;
    }
    // (A port that failed while it was read is closed by then.)
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void QtSerialLine::send(const QByteArray& bytes) {
    if (!port_.isOpen()) return;
    port_.write(bytes);
    // Handed to the device now, not at the event loop's next turn: a request leaves the moment
    // it is due.
    port_.flush();
}

void QtSerialLine::drain() {
    if (!port_.isOpen()) return;
    if (port_.bytesToWrite() > 0) port_.waitForBytesWritten(2000);
    // The port's old settings are put back when it closes; the last bytes must have left by
    // then, or they would go out at the wrong line settings.
    WaitUntilSent();
}

std::unique_ptr<SerialLine> MakeQtSerialLine() {
    return std::make_unique<QtSerialLine>();
}

std::unique_ptr<SerialLine> MakeSerialLine() {
    return MakeQtSerialLine();
}

std::vector<SystemSerialPort> ListSystemSerialPorts() {
    std::vector<SystemSerialPort> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SystemSerialPort port;
        port.location = QFile::encodeName(info.systemLocation()).toStdString();
        port.description = info.description().toStdString();
        port.manufacturer = info.manufacturer().toStdString();
        port.serialNumber = info.serialNumber().toStdString();
        if (info.hasVendorIdentifier()) port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.productId = info.productIdentifier();
        out.push_back(port);
    }
    AddUsbDetails(SystemView{}, out); // release, USB path and driver from sysfs
    return out;
}

} // namespace de120
