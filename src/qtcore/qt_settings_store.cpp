/*
 * Keeps each setting as text in one QSettings, where get and set put the same "Settings/" before
 * the key and so meet on one entry.
 */
#include "qtcore/qt_settings_store.h"

namespace de120 {

QtSettingsStore::QtSettingsStore() : settings_(QStringLiteral("DE120"), QStringLiteral("DE120")) {}

QString QtSettingsStore::get(const QString& key, const QString& def) const {
    return settings_.value(QStringLiteral("Settings/") + key, def).toString();
}

void QtSettingsStore::set(const QString& key, const QString& value) {
    settings_.setValue(QStringLiteral("Settings/") + key, value);
}

} // namespace de120
