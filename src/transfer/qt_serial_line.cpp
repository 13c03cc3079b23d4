#include "transfer/qt_serial_line.h"

#include "workspace/qt_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <cerrno>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace de120 {

namespace {

#ifndef _WIN32
// "You are not allowed to use /dev/ttyS0: ..." with the group that owns the device, when the
// cause is a missing permission rather than another program holding the port.
bool PermissionHint(const QString& device, QString* hint) {
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0 || errno != EACCES) return false;
    QString group = QStringLiteral("dialout");
    struct stat st {};
    if (::stat(path.constData(), &st) == 0)
        if (const struct group* g = ::getgrgid(st.st_gid))
            group = QString::fromLocal8Bit(g->gr_name);
    *hint =
        QCoreApplication::translate(
            "SerialLine", "You are not allowed to use %1. Add your user to the group \"%2\" that "
                          "owns the device (for example: sudo usermod -aG %2 $USER), then log "
                          "out and in again.")
            .arg(device, group);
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

// A path that exists but is a plain file or a folder, not a device.
bool IsNotADevice(const QString& device) {
    const QFileInfo info(device); // through a symbolic link
    return info.exists() && (info.isFile() || info.isDir());
}

} // namespace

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
    connect(&port_, &QSerialPort::readyRead, this, &SerialLine::readyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, [this] { emit bytesWritten(); });
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (opening_ || !port_.isOpen()) return;
        switch (e) {
        case QSerialPort::ResourceError:
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
        case QSerialPort::UnknownError:
            // A stale error while the line still carries bytes is no failure.
            if (!LineLost(port_)) {
                port_.clearError();
                break;
            }
            emit lineFailed(MakeError(
                kErrLine, QCoreApplication::translate("SerialLine", "The port %1 failed: %2")
                              .arg(port_.portName(), port_.errorString())));
            break;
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
    port_.setPortName(device);
    if (device.isEmpty() || !port_.open(QIODevice::ReadWrite)) {
        opening_ = false;
        return OpenFailure(device,
                           device.isEmpty() ? QSerialPort::DeviceNotFoundError : port_.error(),
                           port_.errorString());
    }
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
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void QtSerialLine::send(const QByteArray& bytes) {
    if (port_.isOpen()) port_.write(bytes);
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

} // namespace de120
