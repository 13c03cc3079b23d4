// Test doubles for Gantrel's interfaces. They write what happens, in order, into one journal,
// so a test can check the exact sequence of copies, registration commands, pauses and boxes.
#pragma once

#include "installer/installer_core.h"
#include "installer/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <deque>
#include <vector>

namespace gantrel::test {

using Journal = QStringList;

// The disk, with every copy and delete journalled; chosen names can be made to fail.
class RecordingFiles : public Files {
  public:
    explicit RecordingFiles(Journal& journal) : journal_(journal) {}
    QSet<QString> failCopyOf, failRemoveOf; // file names (not paths) whose operation fails

    bool FileExists(const QString& path) override { return disk_.FileExists(path); }
    OpResult Copy(const QString& from, const QString& to) override {
        journal_ << QStringLiteral("copy %1 -> %2").arg(from, to);
        if (failCopyOf.contains(QFileInfo(from).fileName()))
            return OpResult::Failed(QStringLiteral("Access denied"));
        return disk_.Copy(from, to);
    }
    OpResult Remove(const QString& path) override {
        journal_ << QStringLiteral("delete %1").arg(path);
        if (failRemoveOf.contains(QFileInfo(path).fileName()))
            return OpResult::Failed(QStringLiteral("The file is in use"));
        return disk_.Remove(path);
    }
    bool SameFile(const QString& copy, const QString& installed) override {
        return disk_.SameFile(copy, installed);
    }

  private:
    Journal& journal_;
    DiskFiles disk_;
};

// Records each start as "start <program> | <arg> | <arg>...", starting nothing.
class RecordingStarter : public ProcessStarter {
  public:
    explicit RecordingStarter(Journal& journal) : journal_(journal) {}
    bool fail = false;  // the program cannot start
    int exitStatus = 0; // what a started program returns
    struct Started {
        QString program;
        QStringList arguments;
    };
    std::vector<Started> started;

    OpResult Run(const QString& program, const QStringList& arguments) override {
        journal_ << QStringLiteral("start ") +
                        QStringList(QStringList{program} + arguments).join(" | ");
        if (fail) return OpResult::Failed(QStringLiteral("No such file or directory"));
        started.push_back({program, arguments});
        if (exitStatus != 0)
            return OpResult::FailedAfterRun(
                QStringLiteral("it returned status %1").arg(exitStatus));
        return OpResult::Ok();
    }

  private:
    Journal& journal_;
};

// Message boxes answered from a queue (Yes when it runs dry), status texts and pauses, all
// journalled; nothing waits.
class ScriptedUi : public MessageBoxes, public StatusLine, public Pauser {
  public:
    explicit ScriptedUi(Journal& journal) : journal_(journal) {}
    struct Shown {
        QString text, title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    std::vector<Shown> shown;
    std::deque<MsgResult> answers;

    MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                     MsgIcon icon) override {
        shown.push_back({text, title, buttons, icon});
        journal_ << QStringLiteral("box %1: %2").arg(title, text);
        if (buttons == MsgButtons::Ok) return MsgResult::Ok;
        if (answers.empty()) return MsgResult::Yes;
        const MsgResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SetStatus(const QString& text) override { journal_ << QStringLiteral("status ") + text; }
    void pause(double seconds) override { journal_ << QStringLiteral("pause %1").arg(seconds); }

  private:
    Journal& journal_;
};

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace gantrel::test
