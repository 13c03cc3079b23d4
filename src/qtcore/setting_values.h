// The per-user settings read and written as the values they stand for. The stored texts stay
// those the settings have always held: a flag is "True" or "False", a number its decimal text.
// The settings themselves, each key with its type and default, are declared in settings_keys.h.
#pragma once

#include "qtcore/settings_store.h"

#include <optional>

namespace de120 {

// A flag: "True" or "False" in any case; a number counts as its truth (non-zero is true), as a
// first start's defaults are written. Any other text is no flag.
std::optional<bool> ParseFlag(const QString& text);
// A decimal number ("9990", "9990.5"), whatever the locale; nothing when the text is not one.
std::optional<double> ParseNumber(const QString& text);

// A text kept as it is given; the default when the key is missing.
struct TextSetting {
    const char* key;
    const char* defaultValue;
    QString read(const SettingsStore& store) const;
    void write(SettingsStore& store, const QString& value) const;
    QString name() const { return QString::fromLatin1(key); }
};

struct FlagSetting {
    const char* key;
    bool defaultValue;
    // The stored flag; the default when the key is missing or holds no flag.
    bool read(const SettingsStore& store) const;
    void write(SettingsStore& store, bool on) const;
};

// A whole count; the default when the key is missing, holds no whole number or one below zero.
struct CountSetting {
    const char* key;
    int defaultValue;
    int read(const SettingsStore& store) const;
    void write(SettingsStore& store, int value) const;
};

struct NumberSetting {
    const char* key;
    double defaultValue;
    // The stored number, the default when the key is missing, nothing when it holds no number.
    std::optional<double> read(const SettingsStore& store) const {
        return read(store, defaultValue);
    }
    // The same with a default worked out at the time (a window's place from the screen's size).
    std::optional<double> read(const SettingsStore& store, double def) const;
    // Stored as the whole number nearest to value.
    void write(SettingsStore& store, double value) const;
};

// A row of numbered texts ("RecentFile1".."RecentFile4"), each empty when missing.
struct NumberedTextSetting {
    const char* prefix;
    int count;
    QString read(const SettingsStore& store, int n) const;
    void write(SettingsStore& store, int n, const QString& value) const;
};

} // namespace de120
