// Transfer > "Test Cable...": the cable test (cable_check.h) on the port the transfers use,
// with what is known of the adapter, its known trouble, and the verdict in one box.
#pragma once

#include "transfer/serial_line.h"

#include <QObject>

namespace de120 {

class Workspace;

void InstallCableTest(Workspace& workspace);

class CableTestCommand : public QObject {
    Q_OBJECT
  public:
    explicit CableTestCommand(Workspace& workspace);
    static CableTestCommand* Of(Workspace& workspace);

    // Where the test's line comes from (the platform's unless a test replaces it).
    void setLineFactory(SerialLineFactory factory) { lineFactory_ = std::move(factory); }
    void testCable();
    bool running() const { return running_; }

  signals:
    void finished(); // the result has been shown

  private:
    Workspace& workspace_;
    SerialLineFactory lineFactory_;
    bool running_ = false;
};

} // namespace de120
