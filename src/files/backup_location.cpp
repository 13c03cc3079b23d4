#include "files/backup_location.h"

#include "workspace/qt_text.h"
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
    const QString chosen = settings.get(QStringLiteral("BackupFolder"), QString()).trimmed();
    if (!chosen.isEmpty()) return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

BackupStore MakeBackupStore(const SettingsStore& settings) {
    bool ok = false;
    int keep = settings.get(QStringLiteral("BackupKeep"), QStringLiteral("100")).toInt(&ok);
    if (!ok || keep < 0) keep = 100;
    return BackupStore(PathToCore(BackupFolder(settings)), Now, keep);
}

} // namespace de120
