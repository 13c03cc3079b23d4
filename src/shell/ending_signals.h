// The requests from outside to end the program (POSIX: SIGHUP, SIGINT, SIGQUIT, SIGTERM, as a
// closed terminal, Ctrl+C, Ctrl+\ or a kill sends them; Windows: the console's Ctrl+C, close,
// logoff and shutdown events, when the program has a console), brought to the event loop as a
// signal, so the window ends as if closed once a save under way has finished. A second request
// while the first is handled ends the program at once; the temporary file of a save under way is
// removed first. One source per platform (ending_signals_posix.cpp, ending_signals_windows.cpp).
#pragma once

#include <QObject>

namespace de120 {

class EndingSignals : public QObject {
    Q_OBJECT
  public:
    // Installs the handlers; one object at a time. A signal ignored when the program started
    // (nohup's SIGHUP) stays ignored.
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;

    // The window has done what a request asks for (the console event handler of Windows waits
    // for it, since the system ends the program once the handler returns).
    void handled();

  signals:
    // A request to end has come; emitted in the event loop.
    void endRequested();

  private:
    void deliver();
};

} // namespace de120
