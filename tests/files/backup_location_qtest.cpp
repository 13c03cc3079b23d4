// Where the backups go without a setting: the organisation's data folder once, not the
// organisation's and then the application's of the same name; a folder earlier versions kept
// backups in goes on being used while the new one does not exist.
#include "files/backup_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace de120;

class BackupLocationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("DE120"));
        QCoreApplication::setApplicationName(QStringLiteral("DE120"));
        data_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(data_.endsWith(QStringLiteral("/DE120/DE120")));
        organisation_ = QFileInfo(data_).path();
        cleanup();
    }
    void cleanup() {
        QDir(data_ + QStringLiteral("/backups")).removeRecursively();
        QDir(organisation_ + QStringLiteral("/backups")).removeRecursively();
        QCoreApplication::setApplicationName(QStringLiteral("DE120"));
    }

    void theOrganisationsFolderOnce() {
        QCOMPARE(DefaultBackupFolder(), organisation_ + QStringLiteral("/backups"));
    }

    void theEarlierFolderWhileOnlyItExists() {
        QVERIFY(QDir().mkpath(data_ + QStringLiteral("/backups")));
        QCOMPARE(DefaultBackupFolder(), data_ + QStringLiteral("/backups"));
        QVERIFY(QDir().mkpath(organisation_ + QStringLiteral("/backups")));
        QCOMPARE(DefaultBackupFolder(), organisation_ + QStringLiteral("/backups"));
    }

    void anApplicationOfAnotherNameKeepsItsOwnFolder() {
        QCoreApplication::setApplicationName(QStringLiteral("Other"));
        const QString other = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(DefaultBackupFolder(), other + QStringLiteral("/backups"));
    }

  private:
    QString data_, organisation_;
};

QTEST_MAIN(BackupLocationTest)
#include "backup_location_qtest.moc"
