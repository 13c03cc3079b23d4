// The per-user settings read and written as the values they stand for. The stored texts stay
// those the settings have always held: a flag is "True" or "False", a number its decimal text.
#pragma once

#include "workspace/settings_store.h"

#include <optional>

namespace de120 {

// A flag: "True" or "False" in any case; a number counts as its truth (non-zero is true), as a
// first start's defaults are written. Any other text is no flag.
std::optional<bool> ParseFlag(const QString& text);
// A decimal number ("9990", "9990.5"), whatever the locale; nothing when the text is not one.
std::optional<double> ParseNumber(const QString& text);

struct FlagSetting {
    const char* key;
    bool defaultValue;
    // The stored flag; the default when the key is missing or holds no flag.
    bool read(const SettingsStore& store) const;
    void write(SettingsStore& store, bool on) const;
};

struct NumberSetting {
    const char* key;
    // The stored number, def when the key is missing, nothing when it holds no number.
    std::optional<double> read(const SettingsStore& store, double def) const;
    // Stored as the whole number nearest to value.
    void write(SettingsStore& store, double value) const;
};

} // namespace de120
