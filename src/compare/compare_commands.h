// File > "Compare With...": the differences between the current image, as the grid shows it,
// and another image file, in a window; double-clicking a channel row selects it in the grid.
// The window also compares two open images. A side that is an open document can take a
// difference from the other side, one row's or all of them, as one undo step there; the
// differences follow both sides as they change.
#pragma once

#include "compare/image_compare.h"

#include "document/document.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace de120 {

class Workspace;

void InstallCompareCommands(Workspace& workspace);

// The undo step a carry across records.
inline constexpr const char* kCarryDifferencesStep = "Carry Differences";

// Compare With... while other images are open: which of them, or an image file. chosen() is the
// open image's index, or -1 for a file.
class CompareChoiceDialog : public QDialog {
    Q_OBJECT
  public:
    CompareChoiceDialog(const QStringList& openImages, QWidget* parent = nullptr);
    QListWidget* list() const { return list_; }
    int chosen() const;

  private:
    QListWidget* list_;
};

// One side of a compare: an open document (its image as it stands), or an image read from a
// file.
struct CompareSide {
    QString name; // how the side is headed
    Document* document = nullptr;
    Image image{}; // the side's image when it is no document
};

class CompareWindow : public QDialog {
    Q_OBJECT
  public:
    // differences as CompareImages words them with QtTranslator(); otherName: how the other
    // side is headed (its file name). Nothing is carried across.
    CompareWindow(const ImageDifferences& differences, const QString& otherName,
                  QWidget* parent = nullptr);
    // The two sides; each that is a document can take differences from the other.
    CompareWindow(CompareSide left, CompareSide right, QWidget* parent = nullptr);
    ~CompareWindow() override;

    QTableWidget& table() { return *table_; }
    // "12 channels and 2 settings differ", over the table.
    QLabel& summary() { return *summary_; }
    // Where carried differences go (the sides that are documents), and the two carry buttons.
    QComboBox* intoBox() const { return into_; }
    QPushButton* carryRowButton() const { return carryRow_; }
    QPushButton* carryAllButton() const { return carryAll_; }
    const ImageDifferences& differences() const { return differences_; }

    // Carries the difference of table row r (a channel or a setting), or every one, into the
    // side chosen in intoBox(), as one undo step there.
    void carryRow(int r);
    void carryAll();
    // A side's document is going away (its tab closes): the window closes.
    void documentClosing(const Document& document);

  signals:
    // A channel row was double-clicked: grid row 1..640.
    void channelChosen(int row);

  private:
    void build(const QString& leftName, const QString& rightName);
    void fill(const ImageDifferences& d);
    void refresh();
    void updateButtons();
    Image sideImage(int side) const;
    void carry(const std::function<void(const Image& from, Image& to)>& change);

    CompareSide sides_[2];
    int listeners_[2] = {0, 0};
    ImageDifferences differences_;
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QComboBox* into_ = nullptr;
    QPushButton *carryRow_ = nullptr, *carryAll_ = nullptr;
};

} // namespace de120
