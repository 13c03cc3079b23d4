// Test doubles for the Ui, FileChooser and SettingsStore seams.
#pragma once

#include "qtcore/settings_store.h"
#include "workspace/file_chooser.h"
#include "workspace/ui.h"

#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace de120::test {

// Answers message boxes from a queue and records every box shown.
class ScriptedUi : public Ui {
  public:
    struct Shown {
        QString text, title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    std::deque<MsgResult> answers; // next answers; when empty, the default below is used
    MsgResult defaultAnswer = MsgResult::Ok;
    std::vector<Shown> shown;
    // Runs while a box is "open", as a real modal box runs the event loop meanwhile.
    std::function<void(const QString& text)> whileShown;

    MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons,
                     MsgIcon icon) override {
        if (whileShown) whileShown(text);
        shown.push_back({text, title, buttons, icon});
        if (answers.empty()) return defaultAnswer;
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    void answer(std::initializer_list<MsgResult> list) { answers.insert(answers.end(), list); }
    QStringList texts() const {
        QStringList out;
        for (const auto& s : shown)
            out << s.text;
        return out;
    }
};

// Answers file dialogs from a queue (nothing = cancelled) and records every request.
class ScriptedFileChooser : public FileChooser {
  public:
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::deque<int> saveFilterAnswers; // the filter chosen in each save dialog (default: as shown)

    std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override {
        openRequests.push_back(request);
        return next(openAnswers);
    }
    std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        if (request.selectedFilter) {
            *request.selectedFilter = request.filterIndex;
            if (!saveFilterAnswers.empty()) {
                *request.selectedFilter = saveFilterAnswers.front();
                saveFilterAnswers.pop_front();
            }
        }
        return next(saveAnswers);
    }

  private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& q) {
        if (q.empty()) return std::nullopt;
        QString answer = q.front().value_or(QString());
        const bool chosen = q.front().has_value();
        q.pop_front();
        return chosen ? std::optional<QString>(answer) : std::nullopt;
    }
};

// Settings kept in memory for one test.
class MemorySettingsStore : public SettingsStore {
  public:
    QMap<QString, QString> values;
    QString get(const QString& key, const QString& def) const override {
        return values.value(key, def);
    }
    void set(const QString& key, const QString& value) override { values[key] = value; }
};

} // namespace de120::test
