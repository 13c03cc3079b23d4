// The Transfer menu: "&Read from VR-120", "&Write To VR-120" and the "Fast Read" option.
#pragma once

#include "transfer/serial_line.h"

#include <QObject>

namespace de120 {

class Workspace;

void InstallTransferCommands(Workspace& workspace);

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
    bool running() const;
    // Transfer > Fast Read: the reads pace the receiver at the wire's pace ("FastRead").
    bool fastRead() const;

  private:
    void startRead();
    void startWrite();

    Workspace& workspace_;
    SerialLineFactory lineFactory_;
};

} // namespace de120
