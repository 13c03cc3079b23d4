/*
 * Turns typed settings into the texts a SettingsStore holds, and back. The flag and number readers
 * hand their default to the store as text, so a missing key is parsed just like a stored value. A
 * text that does not parse gives the default for flags and counts, but nothing for a
 * NumberSetting.
 */
#include "qtcore/setting_values.h"

#include <QLocale>
#include <cmath>

namespace de120 {

std::optional<bool> ParseFlag(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    // So "-1" and "0.5" are true, and "0" and "0.0" are false.
    if (auto n = ParseNumber(t)) return *n != 0;
    return std::nullopt;
}

std::optional<double> ParseNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    // The conversion accepts "inf" and "nan" as numbers; they are turned away here, so callers get
    // only finite values.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString TextSetting::read(const SettingsStore& store) const {
    return store.get(name(), QString::fromLatin1(defaultValue));
}

void TextSetting::write(SettingsStore& store, const QString& value) const {
    store.set(name(), value);
}

bool FlagSetting::read(const SettingsStore& store) const {
    const QString def = defaultValue ? QStringLiteral("True") : QStringLiteral("False");
    return ParseFlag(store.get(QString::fromLatin1(key), def)).value_or(defaultValue);
}

void FlagSetting::write(SettingsStore& store, bool on) const {
    store.set(QString::fromLatin1(key), on ? QStringLiteral("True") : QStringLiteral("False"));
}

int CountSetting::read(const SettingsStore& store) const {
    bool ok = false;
    const int n = store.get(QString::fromLatin1(key), QString::number(defaultValue)).toInt(&ok);
    // "12.5" and "-3" both give the default: the first fails toInt, the second the range check.
    return ok && n >= 0 ? n : defaultValue;
}

void CountSetting::write(SettingsStore& store, int value) const {
    store.set(QString::fromLatin1(key), QString::number(value));
}

std::optional<double> NumberSetting::read(const SettingsStore& store, double def) const {
    // Seventeen significant digits bring a double back exactly, so the default survives its trip
    // through text.
    return ParseNumber(store.get(QString::fromLatin1(key), QString::number(def, 'g', 17)));
}

void NumberSetting::write(SettingsStore& store, double value) const {
    // Halves round away from zero: 9990.5 is stored as "9991", -0.5 as "-1".
    store.set(QString::fromLatin1(key), QString::number(std::llround(value)));
}

QString NumberedTextSetting::read(const SettingsStore& store, int n) const {
    return store.get(QString::fromLatin1(prefix) + QString::number(n), QString());
}

void NumberedTextSetting::write(SettingsStore& store, int n, const QString& value) const {
    store.set(QString::fromLatin1(prefix) + QString::number(n), value);
}

} // namespace de120
