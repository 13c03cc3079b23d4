// The Transfer menu: "&Read from VR-120", "&Write To VR-120" and the "Fast Read" option.
#pragma once

#include "image/image.h"
#include "transfer/serial_line.h"

#include <QObject>

#include <optional>

namespace de120 {

class Workspace;

void InstallTransferCommands(Workspace& workspace);

// While a transfer runs on one of the tabs, a second one is refused with a plain message (there
// is one cable). True when it was refused.
bool RefuseSecondTransfer(Workspace& workspace);

// The Transfer menu's commands on one workspace.
class TransferCommands : public QObject {
    Q_OBJECT
  public:
    explicit TransferCommands(Workspace& workspace);

    // The commands installed on a workspace, or nullptr.
    static TransferCommands* Of(Workspace& workspace);

    // Where the lines of later transfers come from (QSerialPort unless a test replaces it).
    void setLineFactory(SerialLineFactory factory) { lineFactory_ = std::move(factory); }

    void read();
    void write();
    // Transfer > "Verify VR-120...": reads the receiver and compares with the current image.
    void verify();
    bool running() const;
    // Transfer > Fast Read: the reads pace the receiver at the wire's pace ("FastRead").
    bool fastRead() const;

  private:
    // Runs a clone read; with expected, a verify of the receiver against it.
    void startRead(const std::optional<Image>& expected);
    void startWrite(const Image& image);
    // After a completed write: the question whether to verify it now.
    void askVerify(const Image& sent);
    void showVerifyResult(const Image& expected, const Image& received);

    Workspace& workspace_;
    SerialLineFactory lineFactory_;
};

} // namespace de120
