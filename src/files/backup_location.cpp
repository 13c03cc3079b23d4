#include "files/backup_location.h"

#include "workspace/qt_text.h"
#include "workspace/settings_keys.h"
#include "workspace/settings_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStandardPaths>

namespace de120 {

namespace {

LocalTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

} // namespace

QString BackupFolder(const SettingsStore& settings) {
    const QString chosen = settings::kBackupFolder.read(settings).trimmed();
    if (!chosen.isEmpty()) return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

BackupStore MakeBackupStore(const SettingsStore& settings) {
    return BackupStore(PathToCore(BackupFolder(settings)), Now,
                       settings::kBackupKeep.read(settings));
}

} // namespace de120
