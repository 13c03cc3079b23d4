// A main window on scripted seams, with the memory image zeroed first.
#pragma once

#include "grid/grid_view.h"
#include "shell/main_window.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace de120::test {

inline QString SamplePath() {
    return QStringLiteral(DE120_TEST_DATA "/sample.120");
}

struct Shell {
    ScriptedUi ui;
    ScriptedFileChooser files;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> form;

    Shell() = default;
    explicit Shell(const QMap<QString, QString>& stored) { settings.values = stored; }

    MainWindow& make() {
        DE120Mem().fill(0);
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
