// A main window on scripted seams, and ways to reach its controls by their names.
#pragma once

#include "editor/grid_view.h"
#include "shell/main_window.h"
#include "shell/status_line.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "workspace/twips.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace de120::test {

inline QString SamplePath() {
    return QStringLiteral(DE120_TEST_DATA "/sample.120");
}

// A control of the window by its objectName ("mnuOpen", "Command1", "Label1"); a test that
// names one that is not there fails at once.
template <typename T = QWidget> T* Control(QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control named %s", name);
    return found;
}
inline QAction* Action(QObject& window, const char* name) {
    return Control<QAction>(window, name);
}
inline QMenu* Menu(QObject& window, const char* name) {
    return Control<QMenu>(window, name);
}
// The status line and the status window's text.
inline QString StatusLine(QObject& window) {
    return Control<QLabel>(window, "Label1")->text();
}
inline QString StatusLog(QObject& window) {
    return Control<QPlainTextEdit>(window, "Text1")->toPlainText();
}

// A widget's rectangle in its window's coordinates (the grid lies inside the tabs' widget).
inline QRect InWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// What the window tells a screen reader by itself: the announcer's text each time it is shown
// (the window must be shown for the announcer to be).
class Announcements : public QObject {
  public:
    explicit Announcements(QObject& window) : announcer_(Control<Announcer>(window, "Announcer")) {
        announcer_->installEventFilter(this);
    }
    QStringList told;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) told << announcer_->lastText();
        return false;
    }

  private:
    Announcer* announcer_;
};

// The state a completed clone read leaves: the image loaded, counting as saved, no file.
inline void LoadAsRead(MainWindow& window, const Image& image) {
    window.workspace().replaceImage(image);
}

// What the unsaved-changes question asks about: the image, with the grid's edits, compared with
// what was last opened, received or saved.
inline bool IsChanged(MainWindow& window) {
    return window.document().modified();
}

struct Shell {
    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> form;

    Shell() = default;
    explicit Shell(const QMap<QString, QString>& stored) { settings.values = stored; }

    MainWindow& make() {
        form = std::make_unique<MainWindow>(ui, files, settings);
        return *form;
    }
    // Open through the File command with the dialog answering path.
    void open(const QString& path) {
        files.openAnswers.push_back(path);
        form->openImage();
    }
    int px(double twips) const { return TwipsToPixels(twips, form->logicalDpiY()); }
};

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace de120::test
