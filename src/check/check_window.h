// Edit Channels > "Check Channels...": the channel check's findings in a window of their own,
// worst first. Double-clicking a finding goes to its channel; Fix applies the fixes ticked (one
// undo step). The list follows every change of the document.
#pragma once

#include "check/channel_check.h"

#include <QDialog>
#include <QTimer>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace de120 {

class Workspace;

class CheckWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CheckWindow(Workspace& workspace);

    // Runs the check again on the document as it stands.
    void refresh();
    // Applies the fixes ticked, as one undo step "Fix Channels".
    void fixChosen();
    // Goes to the channel of finding i in the grid.
    void goToFinding(int i);

    QTreeWidget& list() { return *list_; }
    const std::vector<Finding>& findings() const { return findings_; }

  private:
    // Refreshes after the edits of the current tab's grid.
    void watchCurrentGrid();
    // As wide as the longest finding needs beside the other columns, within the screen.
    QSize initialSize() const;
    Workspace& workspace_;
    std::vector<Finding> findings_;
    QTreeWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* fix_ = nullptr;
    QTimer refreshTimer_;
    std::vector<QMetaObject::Connection> gridWatch_; // the current tab's grid model
};

void InstallCheckCommands(Workspace& workspace);

// "3 findings." / "1 finding." / "No findings." in the user's language.
QString FindingCount(std::size_t count);

} // namespace de120
