// What the screenshot tools share: settings kept in memory, a few mistakes for the channel check
// to find, and a window saved as a PNG once it is on the screen.
#pragma once

#include "document/document.h"
#include "image/channel_codec.h"
#include "qtcore/settings_store.h"
#include "settings/limit_search.h"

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

// A few mistakes for the check to find: an airband channel as NFM, a tag the receiver cannot
// show, and search bands over the airband, the 2 m band and marine VHF.
inline void PlantMistakes(Document& document) {
    document.edit("Plant", [](Image& im) {
        SetMode(im, 1, 0, "NFM");
        SetMemTag(im, 0, 6, "cb#1");
        const char* limits[][2] = {{"118", "137"}, {"144", "146"}, {"156", "162.025"}};
        for (int r = 0; r < 3; ++r) {
            WriteLimitFreq(im, LimitOffset(LimitLeftIndex(r)), limits[r][0]);
            WriteLimitFreq(im, LimitOffset(LimitRightIndex(r)), limits[r][1]);
        }
    });
}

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
