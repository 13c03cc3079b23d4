// What the screenshot tools share: settings kept in memory, and a window saved as a PNG once it
// is on the screen.
#pragma once

#include "workspace/settings_store.h"

#include <QMap>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace de120::shots {

// Settings kept in memory: no user's settings are read or changed. The window opens 11500 twips
// wide and heightTwips high.
class ScratchSettings : public SettingsStore {
  public:
    explicit ScratchSettings(int heightTwips = 8000)
        : values{{QStringLiteral("Width"), QStringLiteral("11500")},
                 {QStringLiteral("Height"), QString::number(heightTwips)}} {}
    QString get(const QString& key, const QString& def) const override {
        return values.value(key, def);
    }
    void set(const QString& key, const QString& value) override { values[key] = value; }
    QMap<QString, QString> values;
};

// Shows w, waits until it is drawn and saves it to path; says which file it wrote.
inline bool Save(QWidget& w, const QString& path) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    QTest::qWait(200);
    const bool ok = w.grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
                 qPrintable(path));
    return ok;
}

} // namespace de120::shots
