// What the start-up timings share: the wall clock the timing script also reads, and a watch for
// the first paint of a widget.
#pragma once

#include <QEvent>
#include <QObject>

#include <chrono>

inline long long NowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// Notes the end of the first paint of the widget it filters.
class PaintWatch : public QObject {
  public:
    long long paintedNs = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool r = QObject::eventFilter(o, e);
        if (e->type() == QEvent::Paint && paintedNs == 0) paintedNs = NowNs();
        return r;
    }
};
