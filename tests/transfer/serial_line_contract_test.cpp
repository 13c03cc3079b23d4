// What every SerialLine does, checked on each: the scripted line the transfer tests use, the
// QSerialPort line on a real pseudo-terminal (Linux), and the Win32 line on a COM port
// (Windows; under Wine a pseudo-terminal pair mapped to COM5 and COM6 by
// tests/transfer/wine_serial_tests.sh).
#include "qtcore/qt_text.h"
#include "support/scripted_serial_line.h"
#include "support/temp_dir.h"
#include "transfer/serial_line.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#ifdef _WIN32
#include "transfer/serial_line_win32.h"
#include <windows.h>
#else
#include "transfer/serial_line_qt.h"
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace de120;
using namespace de120::test;

namespace {

// Runs the event loop until done() holds or timeoutMs passed; done() at the end.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

// Waits until done() holds or 3 s passed, without running the event loop; done() at the end.
bool WaitWithoutEvents(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000)
        QThread::msleep(1);
    return done();
}

// Every byte value, in an order that is not their own, twice.
QByteArray AllByteValues() {
    QByteArray bytes;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 256; ++i)
            bytes.append(char((i * 7 + round) & 0xFF));
    return bytes;
}

// The other end of the line under test: the receiver with its cable.
class FarEnd {
  public:
    virtual ~FarEnd() = default;
    // Empty when the far end could be made; else why the tests of this line are skipped.
    virtual std::string unavailable() const { return {}; }
    virtual std::unique_ptr<SerialLine> makeLine() = 0;
    virtual QString device() const = 0;
    virtual void write(const QByteArray& bytes) = 0; // bytes from the receiver
    virtual QByteArray received() = 0;               // every byte that reached it so far
    virtual void hangUp() = 0;                       // the cable is pulled
    // Only real ports can be missing, held or not serial devices.
    virtual bool realPort() const { return true; }
    virtual QString missingDevice() const = 0;
    // Why a second opener is not refused here (empty: it is).
    virtual std::string sharedOpenReason() const { return {}; }
};

class ScriptedFarEnd : public FarEnd {
  public:
    std::unique_ptr<SerialLine> makeLine() override {
        auto made = std::make_unique<ScriptedSerialLine>(log_);
        line_ = made.get();
        return made;
    }
    QString device() const override { return QStringLiteral("COM 5"); }
    void write(const QByteArray& bytes) override {
        if (line_) line_->receive(bytes);
    }
    QByteArray received() override { return log_.sent; }
    void hangUp() override { line_->fail(); }
    bool realPort() const override { return false; }
    QString missingDevice() const override { return {}; }

  private:
    ScriptedLineLog log_;
    ScriptedSerialLine* line_ = nullptr;
};

#ifndef _WIN32
// A pseudo-terminal: the line opens its device; the test holds the other (master) end.
class PtyFarEnd : public FarEnd {
  public:
    PtyFarEnd() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        device_ = QString::fromLocal8Bit(::ptsname(master_));
        // Held open here too, so that the terminal outlives the line's close and open.
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        // A cable has no line discipline: nothing is echoed or held back, whatever the line
        // leaves behind when it closes.
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PtyFarEnd() override {
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    std::string unavailable() const override {
        return slave_ < 0 ? "no pseudo-terminal could be made" : "";
    }
    std::unique_ptr<SerialLine> makeLine() override { return std::make_unique<QtSerialLine>(); }
    QString device() const override { return device_; }
    void write(const QByteArray& bytes) override {
        ASSERT_EQ(::write(master_, bytes.constData(), bytes.size()), bytes.size());
    }
    QByteArray received() override {
        char buffer[4096];
        for (ssize_t n; master_ >= 0 && (n = ::read(master_, buffer, sizeof buffer)) > 0;)
            got_.append(buffer, int(n));
        return got_;
    }
    void hangUp() override {
        ::close(slave_);
        ::close(master_);
        slave_ = master_ = -1;
    }
    QString missingDevice() const override { return QString::fromStdString(dir_.file("ttyNone")); }
    // The settings the line put on the terminal.
    termios settings() const {
        termios t{};
        ::tcgetattr(slave_, &t);
        return t;
    }

  private:
    TempDir dir_;
    int master_ = -1, slave_ = -1;
    QString device_;
    QByteArray got_;
};
using RealFarEnd = PtyFarEnd;
#else
bool UnderWine() {
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// A COM port whose other end is a second port (COM6) of a pseudo-terminal pair, with a folder
// to ask for a pulled cable in (tests/support/pty_pair_main.cpp).
class ComFarEnd : public FarEnd {
  public:
    ComFarEnd() {
        control_ = qEnvironmentVariable("DE120_TEST_PTY_DIR");
        if (control_.isEmpty()) return;
        // A pulled cable of the test before is plugged in again first.
        WaitFor([this] { return !QFile::exists(control_ + QStringLiteral("\\hangup")); });
        peer_ = ::CreateFileW(L"\\\\.\\COM6", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
        if (peer_ == INVALID_HANDLE_VALUE) return;
        COMMTIMEOUTS at_once{MAXDWORD, 0, 0, 0, 0};
        ::SetCommTimeouts(peer_, &at_once);
        received(); // what an earlier test left on the wire
        got_.clear();
    }
    ~ComFarEnd() override {
        if (peer_ != INVALID_HANDLE_VALUE) ::CloseHandle(peer_);
    }
    std::string unavailable() const override {
        if (control_.isEmpty())
            return "needs COM5 and COM6 joined as a pair (DE120_TEST_PTY_DIR): "
                   "tests/transfer/wine_serial_tests.sh runs it so";
        return peer_ == INVALID_HANDLE_VALUE ? "COM6, the far end of COM5, does not open" : "";
    }
    std::unique_ptr<SerialLine> makeLine() override { return std::make_unique<Win32SerialLine>(); }
    QString device() const override { return QStringLiteral("COM5"); }
    void write(const QByteArray& bytes) override {
        DWORD n = 0;
        ASSERT_TRUE(::WriteFile(peer_, bytes.constData(), DWORD(bytes.size()), &n, nullptr));
        ASSERT_EQ(n, DWORD(bytes.size()));
    }
    QByteArray received() override {
        char buffer[4096];
        for (DWORD n = 0; ::ReadFile(peer_, buffer, sizeof buffer, &n, nullptr) && n > 0;)
            got_.append(buffer, int(n));
        return got_;
    }
    void hangUp() override {
        QFile flag(control_ + QStringLiteral("\\hangup"));
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    }
    QString missingDevice() const override { return QStringLiteral("COM199"); }
    std::string sharedOpenReason() const override {
        return UnderWine() ? "Wine lets a second program open a serial port that one holds" : "";
    }

  private:
    QString control_;
    HANDLE peer_ = INVALID_HANDLE_VALUE;
    QByteArray got_;
};
using RealFarEnd = ComFarEnd;
#endif

template <typename End> class SerialLineContract : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string why = cable.unavailable(); !why.empty()) GTEST_SKIP() << why;
        line = cable.makeLine();
        QObject::connect(line.get(), &SerialLine::readyRead, [this] { ++readyReads; });
        QObject::connect(line.get(), &SerialLine::bytesWritten, [this] { ++bytesWrittens; });
        QObject::connect(line.get(), &SerialLine::lineFailed,
                         [this](const Error& e) { failures.append(e); });
    }
    void TearDown() override {
        if (line) line->close();
    }

    void openLine() {
        const Result<QList<Error>> opened = line->open(cable.device());
        ASSERT_TRUE(opened) << ErrorText(opened.error()).toStdString();
        ASSERT_TRUE(opened->isEmpty()) << ErrorText(opened->value(0)).toStdString();
        ASSERT_TRUE(line->isOpen());
    }
    // Everything the line receives until it holds count bytes (or 3 s passed).
    QByteArray takeUntil(int count) {
        QByteArray got;
        WaitFor([&] {
            got += line->takeAll();
            return got.size() >= count;
        });
        return got;
    }
    Error openError(SerialLine& other, const QString& device) {
        const Result<QList<Error>> r = other.open(device);
        EXPECT_FALSE(other.isOpen());
        return r ? Error{} : r.error();
    }

    End cable;
    std::unique_ptr<SerialLine> line;
    int readyReads = 0, bytesWrittens = 0;
    QList<Error> failures;
};

using Lines = ::testing::Types<ScriptedFarEnd, RealFarEnd>;
TYPED_TEST_SUITE(SerialLineContract, Lines);

TYPED_TEST(SerialLineContract, BytesArriveInOrderAndAreTakenOnce) {
    this->openLine();
    const QByteArray bytes = AllByteValues();
    // In pieces, as a receiver's answers come: each piece announced, none lost or doubled.
    this->cable.write(bytes.left(3));
    this->cable.write(bytes.mid(3, 38));
    this->cable.write(bytes.mid(41));
    // Announced when nothing has taken them yet (bytes a take fetches from the device itself
    // are not announced again: the taker has them).
    EXPECT_TRUE(WaitFor([&] { return this->readyReads >= 1; }));
    EXPECT_EQ(this->takeUntil(bytes.size()), bytes);
    WaitFor([] { return false; }, 50);
    EXPECT_TRUE(this->line->takeAll().isEmpty());
    EXPECT_TRUE(this->failures.isEmpty()) << ErrorText(this->failures.value(0)).toStdString();
}

TYPED_TEST(SerialLineContract, SentBytesReachTheFarEndInOrder) {
    this->openLine();
    // A write's worth of 38-byte frames, queued at once: send() returns before they leave.
    QByteArray frames;
    for (int block = 0; block < 240; ++block)
        frames += AllByteValues().mid(block % 200, 38);
    for (int at = 0; at < frames.size(); at += 38)
        this->line->send(frames.mid(at, 38));
    EXPECT_TRUE(WaitFor([&] { return this->line->bytesToWrite() == 0; }, 15000));
    this->line->drain();
    EXPECT_TRUE(WaitFor([&] { return this->cable.received().size() >= frames.size(); }));
    EXPECT_EQ(this->cable.received(), frames);
    EXPECT_EQ(this->line->bytesToWrite(), 0);
    if (this->cable.realPort()) {
        EXPECT_GE(this->bytesWrittens, 1);
    }
    EXPECT_TRUE(this->failures.isEmpty()) << ErrorText(this->failures.value(0)).toStdString();
}

TYPED_TEST(SerialLineContract, ADrainedLineClosesWithEverythingSentAndThenIsQuiet) {
    this->openLine();
    const QByteArray request("\x03\x06\x09", 3);
    this->line->send(request);
    this->line->drain(); // what the device holds has left when close() returns
    this->line->close();
    EXPECT_FALSE(this->line->isOpen());
    EXPECT_TRUE(WaitFor([&] { return this->cable.received() == request; }));
    // Closed: nothing goes out, nothing comes in.
    this->line->send(QByteArray("late"));
    this->cable.write(QByteArray("\x11\x22", 2));
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(this->cable.received(), request);
    EXPECT_TRUE(this->line->takeAll().isEmpty());
    // And it opens again, without what came while it was closed.
    this->openLine();
    this->line->send(request);
    EXPECT_TRUE(WaitFor([&] { return this->cable.received() == request + request; }));
    this->cable.write(QByteArray("\x33", 1));
    EXPECT_EQ(this->takeUntil(1), QByteArray("\x33", 1));
    EXPECT_TRUE(this->failures.isEmpty()) << ErrorText(this->failures.value(0)).toStdString();
}

// A request leaves when it is sent, and what has come is there when it is taken, whether or not
// the owner's event loop ran in between: a fast read sends the moment the line is quiet.
TYPED_TEST(SerialLineContract, SendsAndTakesWithoutWaitingForTheEventLoop) {
    this->openLine();
    const QByteArray request("\x03\x06\x09", 3);
    this->line->send(request);
    EXPECT_TRUE(WaitWithoutEvents([&] { return this->cable.received() == request; }))
        << this->cable.received().toHex().toStdString();
    const QByteArray answer("\x03\x06\x09\x03\x03", 5);
    this->cable.write(answer);
    QByteArray got;
    EXPECT_TRUE(WaitWithoutEvents([&] {
        got += this->line->takeAll();
        return got.size() >= answer.size();
    }));
    EXPECT_EQ(got, answer);
    // Bytes taken so are not handed over again once the event loop runs.
    WaitFor([] { return false; }, 100);
    EXPECT_TRUE(this->line->takeAll().isEmpty());
    EXPECT_TRUE(this->failures.isEmpty()) << ErrorText(this->failures.value(0)).toStdString();
}

TYPED_TEST(SerialLineContract, APulledCableFailsTheLineOnce) {
    this->openLine();
    this->cable.write(QByteArray("\x01\x02", 2));
    EXPECT_EQ(this->takeUntil(2), QByteArray("\x01\x02", 2));
    this->cable.hangUp();
    ASSERT_TRUE(WaitFor([&] { return !this->failures.isEmpty(); }));
    EXPECT_EQ(this->failures.first().number, kErrLine);
    // Sending into the lost line changes nothing; the failure is told once.
    this->line->send(QByteArray("\x03\x06\x09", 3));
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(this->failures.size(), 1);
    this->line->close();
    EXPECT_FALSE(this->line->isOpen());
}

TYPED_TEST(SerialLineContract, PortsThatCannotBeOpenedAreErrors) {
    if (!this->cable.realPort()) GTEST_SKIP() << "the scripted line opens any name it is given";
    auto other = this->cable.makeLine();
    const QString missing = this->cable.missingDevice();
    Error error = this->openError(*other, missing);
    EXPECT_EQ(ErrorText(error),
              QStringLiteral("Error 8002: Invalid port number: there is no port %1.").arg(missing));
    EXPECT_EQ(this->openError(*other, QString()).number, kErrPortNotFound);

    // A plain file exists but is no port.
    TempDir dir;
    const std::string plain = dir.file("plain.txt");
    WriteBytes(plain, "not a port");
    const QString path = QString::fromStdString(plain);
    EXPECT_EQ(
        ErrorText(this->openError(*other, path)),
        QStringLiteral("Error 8010: Could not open %1: it is not a serial device.").arg(path));
}

TYPED_TEST(SerialLineContract, APortHeldByAnotherLineIsInUse) {
    if (!this->cable.realPort()) GTEST_SKIP() << "the scripted line opens any name it is given";
    if (const std::string why = this->cable.sharedOpenReason(); !why.empty()) GTEST_SKIP() << why;
    this->openLine();
    auto other = this->cable.makeLine();
    const Error error = this->openError(*other, this->cable.device());
    EXPECT_EQ(ErrorText(error),
              QStringLiteral("Error 8005: Port already open: %1 is in use by another program.")
                  .arg(this->cable.device()));
    // The first line is untouched by the attempt; once it closes, the port is free.
    this->cable.write(QByteArray("\x44", 1));
    EXPECT_EQ(this->takeUntil(1), QByteArray("\x44", 1));
    this->line->close();
    EXPECT_TRUE(other->open(this->cable.device()));
    other->close();
}

#ifndef _WIN32
TEST(PtyLine, TakesTheCloneSettingsWithoutANoteOnLowLatency) {
    PtyFarEnd pty;
    if (!pty.unavailable().empty()) GTEST_SKIP() << pty.unavailable();
    QtSerialLine line;
    ASSERT_TRUE(line.open(pty.device()));
    const termios t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
    EXPECT_FALSE(t.c_lflag & ICANON); // bytes as they come, not lines
    // A pseudo-terminal never has a low-latency setting: nothing for the log, at the first
    // opening or a later one.
    EXPECT_TRUE(line.takeNotes().isEmpty()) << line.takeNotes().join(u'|').toStdString();
    line.close();
    ASSERT_TRUE(line.open(pty.device()));
    EXPECT_TRUE(line.takeNotes().isEmpty());
}

// A line whose far end goes away says what happened, not the system's stale "No error".
TEST(PtyLine, APulledCableSaysWhatHappened) {
    PtyFarEnd pty;
    if (!pty.unavailable().empty()) GTEST_SKIP() << pty.unavailable();
    QtSerialLine line;
    QList<Error> failures;
    QObject::connect(&line, &SerialLine::lineFailed, [&](const Error& e) { failures.append(e); });
    ASSERT_TRUE(line.open(pty.device()));
    pty.hangUp();
    ASSERT_TRUE(WaitFor([&] { return !failures.isEmpty(); }));
    const std::string text = ErrorText(failures.first()).toStdString();
    EXPECT_NE(text.find("The port " + pty.device().toStdString() +
                        " failed: the program at the other end"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("No error"), std::string::npos) << text;
}

struct AdviceCase {
    const char* what;
    DeviceAccess access;
    std::vector<std::string> says, doesNotSay;
};

class PermissionAdviceTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(PermissionAdviceTest, NamesAGroupOnlyWhenItHasAccess) {
    const std::string text = PermissionAdvice(GetParam().access).toStdString();
    for (const std::string& part : GetParam().says)
        EXPECT_NE(text.find(part), std::string::npos) << part << " missing in:\n" << text;
    for (const std::string& part : GetParam().doesNotSay)
        EXPECT_EQ(text.find(part), std::string::npos) << part << " in:\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PermissionAdviceTest,
    ::testing::Values(
        AdviceCase{"crw-rw---- root dialout: join the group",
                   {"/dev/ttyUSB0", "root", "dialout", true, 0x0403, 0x6001},
                   {"Add your user to the group \"dialout\" that owns the device",
                    "sudo usermod -aG dialout $USER"},
                   {"udev", "only its owner"}},
        AdviceCase{"crw-rw---- root uucp: the group that owns it, whatever its name",
                   {"/dev/ttyS0", "root", "uucp", true, -1, -1},
                   {"group \"uucp\"", "usermod -aG uucp"},
                   {"udev"}},
        AdviceCase{"crw------- root root with known ids: the udev rule with them",
                   {"/dev/ttyUSB0", "root", "root", false, 0x0403, 0x6001},
                   {"allows only its owner (root)",
                    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
                    "GROUP=\"dialout\", MODE=\"0660\"",
                    "/etc/udev/rules.d/", "unplug the cable", "usermod -aG dialout"},
                   {"group \"root\"", "-aG root", "VVVV"}},
        AdviceCase{"crw------- with unknown ids: how to find them",
                   {"/dev/ttyS4", "root", "root", false, -1, -1},
                   {"ATTRS{idVendor}==\"VVVV\", ATTRS{idProduct}==\"PPPP\"", "lsusb"},
                   {"-aG root"}},
        AdviceCase{"crw-r----- root dialout: the group may read but not write",
                   {"/dev/ttyACM0", "root", "dialout", false, 0x067b, 0x2303},
                   {"allows only its owner", "ATTRS{idVendor}==\"067b\""},
                   {"that owns the device"}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });
#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
