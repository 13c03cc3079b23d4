#include "transfer/serial_line_win32.h"

#include "qtcore/qt_text.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

#include <setupapi.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace de120 {

namespace {

// The ports' device class (GUID_DEVCLASS_PORTS), written out so that no header has to
// instantiate it.
const GUID kPortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

QString SystemText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString out = n && text
                      ? QString::fromWCharArray(text, int(n)).trimmed()
                      : QCoreApplication::translate("SerialLine", "system error %1").arg(code);
    if (text) ::LocalFree(text);
    return out;
}

std::wstring DevicePath(const QString& device) {
    // A port name is opened through the device namespace ("COM10" and above only open that way);
    // anything that already is a path is used as it is.
    const bool path = device.startsWith(QLatin1String("\\\\")) ||
                      device.contains(QLatin1Char('\\')) || device.contains(QLatin1Char('/')) ||
                      device.contains(QLatin1Char(':'));
    return (path ? device : QStringLiteral("\\\\.\\") + device).toStdWString();
}

// The wait for received bytes is a read of one byte that ends when a byte comes or after this
// long; each time it ends empty the port is asked whether it is still there.
constexpr DWORD kQuietReadMs = 50;

// A queued call on the line's own thread; dropped if the line is gone by then.
template <typename F> void Post(QObject* context, F&& f) {
    QMetaObject::invokeMethod(context, std::forward<F>(f), Qt::QueuedConnection);
}

std::string Utf8(const wchar_t* text) {
    return QString::fromWCharArray(text).toStdString();
}

// A text property of a device entry, or empty.
std::string DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t buffer[512] = {};
    DWORD type = 0;
    if (!::SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                             reinterpret_cast<BYTE*>(buffer), sizeof buffer - 2,
                                             nullptr))
        return {};
    return Utf8(buffer); // a multi-string gives its first entry
}

// USB adapters hand received bytes over when their latency timer runs out (16 ms by
// default). Where the driver keeps that timer as a setting of the port's device entry
// ("LatencyTimer", FTDI's driver), it is set to 1 ms, as Device Manager's Port Settings would;
// the driver takes it from the next opening. Without the right to change it, a note says how;
// a driver without the setting is left alone.
QString RequestLowLatency(const QString& device) {
    QString port = device;
    if (port.startsWith(QLatin1String("\\\\.\\"))) port = port.mid(4);
    HDEVINFO set = ::SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return {};
    QString note;
    SP_DEVINFO_DATA entry{};
    entry.cbSize = sizeof entry;
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &entry); ++i) {
        HKEY key = ::SetupDiOpenDevRegKey(set, &entry, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) continue;
        wchar_t name[64] = {};
        DWORD size = sizeof name - 2, type = 0, latency = 0;
        const bool ours =
            ::RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name),
                               &size) == ERROR_SUCCESS &&
            type == REG_SZ && QString::fromWCharArray(name).compare(port, Qt::CaseInsensitive) == 0;
        size = sizeof latency;
        const bool offered =
            ours &&
            ::RegQueryValueExW(key, L"LatencyTimer", nullptr, &type,
                               reinterpret_cast<BYTE*>(&latency), &size) == ERROR_SUCCESS &&
            type == REG_DWORD;
        ::RegCloseKey(key);
        if (!ours) continue;
        if (!offered || latency <= 1) break;
        HKEY writable =
            ::SetupDiOpenDevRegKey(set, &entry, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_SET_VALUE);
        const DWORD one = 1;
        if (writable != INVALID_HANDLE_VALUE &&
            ::RegSetValueExW(writable, L"LatencyTimer", 0, REG_DWORD,
                             reinterpret_cast<const BYTE*>(&one), sizeof one) == ERROR_SUCCESS)
            note = QCoreApplication::translate(
                       "SerialLine", "Low latency: the latency timer of %1 was %2 ms and is 1 ms "
                                     "from the next read on.")
                       .arg(device)
                       .arg(latency);
        else
            note = QCoreApplication::translate(
                       "SerialLine", "Low latency: the latency timer of %1 is %2 ms; setting it to "
                                     "1 ms (Device Manager, the port's Port Settings, Advanced) "
                                     "makes reads faster.")
                       .arg(device)
                       .arg(latency);
        if (writable != INVALID_HANDLE_VALUE) ::RegCloseKey(writable);
        break;
    }
    ::SetupDiDestroyDeviceInfoList(set);
    return note;
}

} // namespace

Win32SerialLine::Win32SerialLine(QObject* parent) : SerialLine(parent) {}

Win32SerialLine::~Win32SerialLine() {
    close();
}

Result<QList<Error>> Win32SerialLine::open(const QString& device) {
    close();
    if (device.isEmpty())
        return MakeError(
            kErrPortNotFound,
            QCoreApplication::translate("SerialLine", "Invalid port number: there is no port %1.")
                .arg(device));
    HANDLE h = ::CreateFileW(DevicePath(device).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return MakeError(kErrPortNotFound,
                             QCoreApplication::translate(
                                 "SerialLine", "Invalid port number: there is no port %1.")
                                 .arg(device));
        case ERROR_ACCESS_DENIED: // what Windows answers for a port another program holds
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            return MakeError(
                kErrPortInUse,
                QCoreApplication::translate("SerialLine",
                                            "Port already open: %1 is in use by another program.")
                    .arg(device));
        default:
            return MakeError(kErrPortOpen,
                             QCoreApplication::translate("SerialLine", "Could not open %1: %2")
                                 .arg(device, SystemText(code)));
        }
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (::GetFileType(h) != FILE_TYPE_CHAR || !::GetCommState(h, &dcb)) {
        ::CloseHandle(h);
        return MakeError(kErrPortOpen,
                         QCoreApplication::translate(
                             "SerialLine", "Could not open %1: it is not a serial device.")
                             .arg(device));
    }
    ::SetupComm(h, 30000, 30000); // a hint the driver may ignore
    // Bytes the device kept while no one had it open are not this transfer's.
    ::PurgeComm(h, PURGE_RXCLEAR);

    // The clone settings at once; when the port refuses that, each setting on its own, so one
    // refusal costs one message and the rest are still set.
    QList<Error> warnings;
    DCB clone = dcb;
    clone.BaudRate = CBR_9600;
    clone.fBinary = TRUE; // no end-of-file byte
    clone.fParity = TRUE;
    clone.Parity = EVENPARITY;
    clone.ByteSize = 8;
    clone.StopBits = ONESTOPBIT;
    clone.fOutxCtsFlow = FALSE;
    clone.fOutxDsrFlow = FALSE;
    clone.fDsrSensitivity = FALSE;
    clone.fOutX = FALSE;
    clone.fInX = FALSE;
    clone.fTXContinueOnXoff = TRUE;
    clone.fErrorChar = FALSE; // a byte with a parity error is passed on as received
    clone.fNull = FALSE;      // zero bytes are kept
    clone.fAbortOnError = FALSE;
    clone.fDtrControl = DTR_CONTROL_ENABLE;
    clone.fRtsControl = RTS_CONTROL_ENABLE;
    // Unused without XON/XOFF, but a port whose two characters are equal (as one a
    // pseudo-terminal left behind can read back) refuses every setting.
    clone.XonChar = 0x11;
    clone.XoffChar = 0x13;
    // Wine on a pseudo-terminal (which keeps no parity) refuses even parity again once it has
    // been set, until another parity comes between: one step through none first.
    bool set = ::SetCommState(h, &clone);
    if (!set) {
        DCB none = clone;
        none.fParity = FALSE;
        none.Parity = NOPARITY;
        set = ::SetCommState(h, &none) && ::SetCommState(h, &clone);
    }
    if (!set) {
        DCB now = dcb;
        now.XonChar = clone.XonChar;
        now.XoffChar = clone.XoffChar;
        auto step = [&](const char* what, auto&& change, bool warn) {
            DCB next = now;
            change(next);
            if (::SetCommState(h, &next))
                now = next;
            else if (warn)
                warnings.append(MakeError(
                    kErrSetting,
                    QCoreApplication::translate("SerialLine", "Could not set %1 on %2: %3")
                        .arg(QCoreApplication::translate("SerialLine", what), device,
                             SystemText(::GetLastError()))));
        };
        step(
            "9600 baud", [](DCB& d) { d.BaudRate = CBR_9600; }, true);
        step(
            "even parity", [](DCB& d) { d.fParity = TRUE, d.Parity = EVENPARITY; }, true);
        step(
            "8 data bits", [](DCB& d) { d.ByteSize = 8; }, true);
        step(
            "1 stop bit", [](DCB& d) { d.StopBits = ONESTOPBIT; }, true);
        step(
            "no flow control",
            [](DCB& d) {
                d.fBinary = TRUE, d.fOutxCtsFlow = d.fOutxDsrFlow = d.fDsrSensitivity = FALSE;
                d.fOutX = d.fInX = d.fErrorChar = d.fNull = d.fAbortOnError = FALSE;
                d.fTXContinueOnXoff = TRUE;
                if (d.fDtrControl == DTR_CONTROL_HANDSHAKE) d.fDtrControl = DTR_CONTROL_DISABLE;
                if (d.fRtsControl != RTS_CONTROL_ENABLE) d.fRtsControl = RTS_CONTROL_DISABLE;
            },
            true);
        // Raising DTR and RTS is not possible on every device; that is no failure.
        step(
            "DTR and RTS",
            [](DCB& d) { d.fDtrControl = DTR_CONTROL_ENABLE, d.fRtsControl = RTS_CONTROL_ENABLE; },
            false);
    }
    // A read ends when the bytes asked for have come, or after kQuietReadMs with what has come:
    // the I/O thread waits for received bytes with a pending read of one byte (ended by the
    // driver the moment a byte arrives; a wait for the receive event ends late or not at all
    // under Wine) and then takes what else the driver holds, which is there at once.
    COMMTIMEOUTS timeouts{0, 0, kQuietReadMs, 0, 0};
    if (!::SetCommTimeouts(h, &timeouts)) {
        const DWORD code = ::GetLastError();
        ::CloseHandle(h);
        return MakeError(kErrPortOpen,
                         QCoreApplication::translate("SerialLine", "Could not open %1: %2")
                             .arg(device, SystemText(code)));
    }
    const QString lowLatency = RequestLowLatency(device);
    if (!lowLatency.isEmpty()) addNote(lowLatency);

    handle_ = h;
    device_ = device;
    stopEvent_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    wakeEvent_ = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    {
        std::lock_guard lock(mutex_);
        received_.clear();
        queued_.clear();
        inFlight_ = 0;
        failed_ = false;
    }
    thread_ = std::thread([this] { run(); });
    return warnings;
}

void Win32SerialLine::run() {
    HANDLE h = handle_;
    // On the heap: an operation the driver never ends after its cancel (seen under Wine) may
    // still write into them after this thread has gone.
    struct Operations {
        OVERLAPPED waiting{}, writing{}, reading{};
        char firstByte = 0; // what the wait for received bytes read
        QByteArray writingBytes;
    };
    auto* operations = new Operations;
    OVERLAPPED& waiting = operations->waiting;
    OVERLAPPED& writing = operations->writing;
    OVERLAPPED& reading = operations->reading;
    QByteArray& chunk = operations->writingBytes;
    waiting.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    writing.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    reading.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    char& firstByte = operations->firstByte;
    bool waitPending = false, writePending = false;

    // Hands received bytes over; readyRead is announced once for all that came before the
    // owner's event loop got to it.
    auto deliver = [this](const char* bytes, DWORD count) {
        std::lock_guard lock(mutex_);
        received_.append(bytes, int(count));
        if (readyReadPosted_) return;
        readyReadPosted_ = true;
        Post(this, [this] {
            {
                std::lock_guard relock(mutex_);
                readyReadPosted_ = false;
            }
            emit readyRead();
        });
    };
    // Takes every byte the driver holds (asking first how many: a read of an empty port waits).
    // Only while no wait is pending: its byte comes before these. False when the port failed.
    auto readAll = [&]() -> bool {
        char buffer[4096];
        for (;;) {
            DWORD got = 0, errors = 0;
            COMSTAT status{};
            if (!::ClearCommError(h, &errors, &status)) {
                failFromThread(::GetLastError());
                return false;
            }
            if (status.cbInQue == 0) return true;
            const DWORD want = std::min<DWORD>(status.cbInQue, sizeof buffer);
            ::ResetEvent(reading.hEvent);
            if (!::ReadFile(h, buffer, want, nullptr, &reading) &&
                ::GetLastError() != ERROR_IO_PENDING) {
                failFromThread(::GetLastError());
                return false;
            }
            if (!::GetOverlappedResult(h, &reading, &got, TRUE)) {
                failFromThread(::GetLastError());
                return false;
            }
            if (got == 0) return true;
            deliver(buffer, got);
        }
    };
    auto doneWriting = [&](DWORD count) {
        std::lock_guard lock(mutex_);
        inFlight_ = 0;
        Q_UNUSED(count);
        written_.notify_all();
        if (!bytesWrittenPosted_) {
            bytesWrittenPosted_ = true;
            Post(this, [this] {
                {
                    std::lock_guard relock(mutex_);
                    bytesWrittenPosted_ = false;
                }
                emit bytesWritten();
            });
        }
    };

    // The end of the wait for received bytes: its byte, if one came, then all that followed it.
    // A wait that ran out (or that the driver called off) is no fault while the port still
    // answers; readAll() finds out.
    auto waited = [&](BOOL done, DWORD count) -> bool {
        if (!done) {
            const DWORD code = ::GetLastError();
            if (code != ERROR_OPERATION_ABORTED && code != ERROR_SEM_TIMEOUT &&
                code != ERROR_TIMEOUT) {
                failFromThread(code);
                return false;
            }
            count = 0;
        }
        if (count > 0) deliver(&firstByte, 1);
        return readAll();
    };

    bool running = readAll();
    while (running) {
        if (!waitPending) {
            ::ResetEvent(waiting.hEvent);
            DWORD count = 0;
            if (::ReadFile(h, &firstByte, 1, &count, &waiting)) {
                running = waited(TRUE, count); // a byte was there already
                continue;
            }
            if (::GetLastError() != ERROR_IO_PENDING) {
                running = waited(FALSE, 0);
                continue;
            }
            waitPending = true;
        }
        if (!writePending) {
            {
                std::lock_guard lock(mutex_);
                chunk = queued_.left(4096);
                queued_.remove(0, int(chunk.size()));
                inFlight_ = chunk.size();
            }
            if (!chunk.isEmpty()) {
                ::ResetEvent(writing.hEvent);
                if (::WriteFile(h, chunk.constData(), DWORD(chunk.size()), nullptr, &writing)) {
                    doneWriting(DWORD(chunk.size()));
                    continue;
                }
                if (::GetLastError() != ERROR_IO_PENDING) {
                    failFromThread(::GetLastError());
                    break;
                }
                writePending = true;
            }
        }
        HANDLE waitFor[4] = {stopEvent_, wakeEvent_};
        DWORD handles = 2;
        constexpr DWORD kNotWaited = WAIT_FAILED - 1; // no wait returns it
        const DWORD waitDone = waitPending ? WAIT_OBJECT_0 + handles : kNotWaited;
        if (waitPending) waitFor[handles++] = waiting.hEvent;
        const DWORD writeDone = writePending ? WAIT_OBJECT_0 + handles : kNotWaited;
        if (writePending) waitFor[handles++] = writing.hEvent;
        const DWORD which = ::WaitForMultipleObjects(handles, waitFor, FALSE, 4 * kQuietReadMs);
        DWORD count = 0;
        if (which == WAIT_OBJECT_0) break;
        if (which == WAIT_TIMEOUT) {
            // Not every driver ends its read when the device goes: a quiet line is asked now
            // and then whether it is still there (it is not read beside the pending wait,
            // whose byte comes first).
            DWORD errors = 0;
            COMSTAT status{};
            if (!::ClearCommError(h, &errors, &status)) {
                failFromThread(::GetLastError());
                break;
            }
            continue;
        }
        // An operation's event is its end. Its status is taken with GetOverlappedResult's own
        // wait, which returns at once on a set event: under Wine a status block can still read
        // "pending" after its event was set, and an operation taken for unfinished because of
        // that would never be looked at again.
        if (which == waitDone) {
            waitPending = false;
            const BOOL done = ::GetOverlappedResult(h, &waiting, &count, TRUE);
            running = waited(done, count);
        } else if (which == writeDone) {
            writePending = false;
            if (!::GetOverlappedResult(h, &writing, &count, TRUE)) {
                failFromThread(::GetLastError());
                break;
            }
            doneWriting(count);
        } else if (which != WAIT_OBJECT_0 + 1) {
            failFromThread(::GetLastError());
            break;
        }
    }
    // Whatever is still pending is cancelled and waited for before its buffers go; one that
    // does not end in time is left to the handle's close, with its buffers.
    if (waitPending || writePending) ::CancelIo(h);
    bool settled = true;
    auto settle = [&](OVERLAPPED& o) {
        DWORD count = 0;
        if (::WaitForSingleObject(o.hEvent, 1000) == WAIT_OBJECT_0)
            ::GetOverlappedResult(h, &o, &count, FALSE);
        else
            settled = false;
    };
    if (waitPending) settle(waiting);
    if (writePending) settle(writing);
    {
        std::lock_guard lock(mutex_);
        inFlight_ = 0;
        written_.notify_all();
    }
    if (!settled) return;
    ::CloseHandle(waiting.hEvent);
    ::CloseHandle(writing.hEvent);
    ::CloseHandle(reading.hEvent);
    delete operations;
}

void Win32SerialLine::failFromThread(unsigned long systemError) {
    {
        std::lock_guard lock(mutex_);
        if (failed_) return;
        failed_ = true;
        queued_.clear();
        written_.notify_all();
    }
    const Error error =
        MakeError(kErrLine, QCoreApplication::translate("SerialLine", "The port %1 failed: %2")
                                .arg(device_, SystemText(systemError)));
    Post(this, [this, error] {
        if (isOpen()) emit lineFailed(error);
    });
}

void Win32SerialLine::waitForWrites(bool dropQueued, int timeoutMs) {
    std::unique_lock lock(mutex_);
    if (dropQueued) queued_.clear();
    written_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                      [this] { return failed_ || (queued_.isEmpty() && inFlight_ == 0); });
}

void Win32SerialLine::close() {
    if (!handle_) return;
    // Bytes still queued here are dropped; those the device already holds leave first.
    waitForWrites(true, 2000);
    ::FlushFileBuffers(handle_);
    ::SetEvent(stopEvent_);
    if (thread_.joinable()) thread_.join();
    ::CloseHandle(handle_);
    ::CloseHandle(stopEvent_);
    ::CloseHandle(wakeEvent_);
    handle_ = stopEvent_ = wakeEvent_ = nullptr;
    std::lock_guard lock(mutex_);
    received_.clear();
    queued_.clear();
}

QByteArray Win32SerialLine::takeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
}

void Win32SerialLine::send(const QByteArray& bytes) {
    if (!handle_ || bytes.isEmpty()) return;
    {
        std::lock_guard lock(mutex_);
        if (failed_) return;
        queued_.append(bytes);
    }
    ::SetEvent(wakeEvent_);
}

qint64 Win32SerialLine::bytesToWrite() const {
    std::lock_guard lock(mutex_);
    return queued_.size() + inFlight_;
}

void Win32SerialLine::drain() {
    if (!handle_) return;
    waitForWrites(false, 2000);
    // The device may still hold the last bytes; they must be on the line before it closes.
    ::FlushFileBuffers(handle_);
}

std::unique_ptr<SerialLine> MakeSerialLine() {
    return std::make_unique<Win32SerialLine>();
}

std::vector<SystemSerialPort> ListSystemSerialPorts() {
    // Every port of the device map...
    std::vector<std::string> mapped;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                        &key) == ERROR_SUCCESS) {
        for (DWORD i = 0;; ++i) {
            wchar_t name[256], data[256] = {};
            DWORD nameSize = 256, dataSize = sizeof data - 2, type = 0;
            const LONG r = ::RegEnumValueW(key, i, name, &nameSize, nullptr, &type,
                                           reinterpret_cast<BYTE*>(data), &dataSize);
            if (r == ERROR_NO_MORE_ITEMS) break;
            if (r == ERROR_SUCCESS && type == REG_SZ) mapped.push_back(Utf8(data));
        }
        ::RegCloseKey(key);
    }
    // ...with what the device manager says of it.
    std::vector<SystemSerialPort> described;
    HDEVINFO set = ::SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (set != INVALID_HANDLE_VALUE) {
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &device); ++i) {
            SystemSerialPort port;
            HKEY params =
                ::SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
            if (params != INVALID_HANDLE_VALUE) {
                wchar_t name[256] = {};
                DWORD size = sizeof name - 2, type = 0;
                if (::RegQueryValueExW(params, L"PortName", nullptr, &type,
                                       reinterpret_cast<BYTE*>(name), &size) == ERROR_SUCCESS &&
                    type == REG_SZ)
                    port.location = Utf8(name);
                ::RegCloseKey(params);
            }
            if (port.location.rfind("COM", 0) != 0) continue; // a printer port
            std::string friendly = DeviceProperty(set, device, SPDRP_FRIENDLYNAME);
            if (friendly.empty()) friendly = DeviceProperty(set, device, SPDRP_DEVICEDESC);
            port.description = FriendlyNameWithoutPort(friendly, port.location);
            port.manufacturer = DeviceProperty(set, device, SPDRP_MFG);
            wchar_t instance[512] = {};
            if (::SetupDiGetDeviceInstanceIdW(set, &device, instance, 511, nullptr))
                ParseWindowsDeviceId(Utf8(instance), &port.vendorId, &port.productId,
                                     &port.serialNumber);
            if (port.vendorId < 0)
                ParseWindowsDeviceId(DeviceProperty(set, device, SPDRP_HARDWAREID), &port.vendorId,
                                     &port.productId, &port.serialNumber);
            // The chip's release tells an old Prolific chip from a newer one.
            port.revision = WindowsDeviceRevision(DeviceProperty(set, device, SPDRP_HARDWAREID));
            described.push_back(port);
        }
        ::SetupDiDestroyDeviceInfoList(set);
    }
    return MergeWindowsPorts(mapped, described);
}

} // namespace de120
