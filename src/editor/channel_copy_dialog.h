// Edit Channels > "Copy Channels To...": the chosen rows (or the current bank) of the current
// image copied into another open image at a chosen first channel, a frequency that image holds
// already skipped, kept as well or written over, as one undo step there. The dialog shows what
// will happen before anything changes.
#pragma once

#include "grid/channel_copy.h"

#include <QDialog>
#include <QString>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace de120 {

class Document;
class Workspace;

// An open image a copy can go to, by the name its window or tab shows.
struct OpenImage {
    QString name;
    Document* document = nullptr;
};

class ChannelCopyDialog : public QDialog {
    Q_OBJECT
  public:
    // source's channels of rows, carried into one of targets (none of them source).
    ChannelCopyDialog(const Document& source, const QString& sourceName, RowSpan rows,
                      std::vector<OpenImage> targets, QWidget* parent = nullptr);

    QComboBox* targetBox() const { return targets_; }
    QComboBox* firstChannelBox() const { return first_; }
    QRadioButton* skipButton() const { return skip_; }
    QRadioButton* keepButton() const { return keep_; }
    QRadioButton* replaceButton() const { return replace_; }
    QLabel* planLabel() const { return plan_; }
    QPushButton* copyButton() const { return copy_; }

    Document* target() const;
    ChannelCopyOptions options() const;
    // What the copy would do now, and once accepted, what it did.
    const ChannelCopyPlan& plan() const { return planned_; }
    // The copy's summary, worded for the status line and the log (after accept()).
    QStringList doneLines() const;

    // Makes the copy into the chosen image, as one undo step there.
    void accept() override;

  private:
    void replan();

    std::vector<ChannelRecord> channels_;
    QString sourceName_;
    std::vector<OpenImage> images_;
    QComboBox *targets_, *first_;
    QRadioButton *skip_, *keep_, *replace_;
    QLabel* plan_;
    QPushButton* copy_;
    ChannelCopyPlan planned_;
};

// The Edit Channels entry and its dialog. It follows the workspace's tabs for the other open
// images (setOtherImages also takes them as given); the entry is disabled while there is none.
class ChannelCopying : public QObject {
    Q_OBJECT
  public:
    explicit ChannelCopying(Workspace& workspace);
    // The open images besides the current one (the window calls it whenever that changes).
    void setOtherImages(std::vector<OpenImage> images);
    const std::vector<OpenImage>& otherImages() const { return others_; }
    QAction* action() const { return action_; }
    // Opens the dialog for the chosen rows (or the current bank).
    void copyTo();

  private:
    void updateAction();
    // The other tabs' images, closing left out (a tab about to close).
    void followTabs(const Document* closing);

    Workspace& workspace_;
    QAction* action_ = nullptr;
    std::vector<OpenImage> others_;
};

void InstallChannelCopying(Workspace& workspace);

} // namespace de120
