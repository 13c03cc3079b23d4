// The Edit Channels entries that work on many rows at once: "Sort Channels...", "Find..." (the
// find bar over the grid), "Set Mode", "Set Pref", "Clear Tags" and "Fill Series...". Each runs
// a command of grid/bulk_edit.h as one undo step through GridEditing.
#pragma once

#include "grid/bulk_edit.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace de120 {

class GridEditing;
class Ui;
class Workspace;

void InstallBulkEditing(Workspace& workspace);

// Sort Channels: the key and the direction.
class SortDialog : public QDialog {
    Q_OBJECT
  public:
    SortDialog(RowSpan rows, QWidget* parent = nullptr);
    SortKey key() const;
    bool descending() const;
    QComboBox* keys() const { return keys_; }
    QCheckBox* descendingBox() const { return descending_; }

  private:
    QComboBox* keys_;
    QCheckBox* descending_;
};

// Fill Series: start, step, count, tag prefix and mode. OK is refused with a message while the
// series cannot be written; plan() is then the series to write.
class FillSeriesDialog : public QDialog {
    Q_OBJECT
  public:
    FillSeriesDialog(Ui& ui, int firstRow, QWidget* parent = nullptr);
    const SeriesPlan& plan() const { return plan_; }
    QString mode() const;
    void accept() override;

    QLineEdit *start, *step, *prefix;
    QSpinBox* count;
    QComboBox* modes;

  private:
    Ui& ui_;
    int firstRow_;
    SeriesPlan plan_;
};

// The find bar: a text matched against tags or frequencies, the next and previous match, and
// "N of M".
class FindBar : public QWidget {
    Q_OBJECT
  public:
    FindBar(Workspace& workspace, QWidget* parent = nullptr);
    void open(); // shows the bar and puts the keyboard focus in its text
    void next(bool forward);
    QLineEdit* text() const { return text_; }
    QLabel* count() const { return count_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void search();
    // Finds the matches of the text; false (and "0 of 0" shown) when there are none.
    bool findMatches();
    void goTo(int index);
    Workspace& workspace_;
    QLineEdit* text_;
    QLabel* count_;
    std::vector<int> matches_;
    QString foundIn_; // what the matches are: "tags", "frequencies", "tags and frequencies"
};

} // namespace de120
