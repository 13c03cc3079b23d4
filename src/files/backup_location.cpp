#include "files/backup_location.h"

#include "qtcore/qt_text.h"
#include "qtcore/settings_keys.h"
#include "qtcore/settings_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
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

QString DefaultBackupFolder() {
    // The application data folder is named after the organisation and then the application;
    // both are "DE120", and one of them is enough (".../DE120/backups").
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString organisation = QCoreApplication::organizationName();
    const QFileInfo dataFolder(data);
    QString base = data;
    if (!organisation.isEmpty() && organisation == QCoreApplication::applicationName() &&
        dataFolder.fileName() == organisation &&
        QFileInfo(dataFolder.path()).fileName() == organisation)
        base = dataFolder.path();
    const QString folder = base + QStringLiteral("/backups");
    // Backups kept in the doubled folder by earlier versions stay where they are and go on
    // being kept there.
    const QString earlier = data + QStringLiteral("/backups");
    if (earlier != folder && QFileInfo(earlier).isDir() && !QFileInfo::exists(folder))
        return earlier;
    return folder;
}

QString BackupFolder(const SettingsStore& settings) {
    const QString chosen = settings::kBackupFolder.read(settings).trimmed();
    if (!chosen.isEmpty()) return chosen;
    return DefaultBackupFolder();
}

BackupStore MakeBackupStore(const SettingsStore& settings) {
    return BackupStore(PathToCore(BackupFolder(settings)), Now,
                       settings::kBackupKeep.read(settings));
}

} // namespace de120
