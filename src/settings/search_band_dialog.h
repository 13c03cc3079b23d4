// The dialog "Search Band Memories": nine rows of two limit frequencies, each with its mode,
// read from the image on opening and written into it by OK.
#pragma once

#include "image/image.h"
#include "settings/limit_search.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace de120 {

class SearchBandDialog : public QDialog {
    Q_OBJECT
  public:
    // Works on mem in place; mem outlives the dialog.
    explicit SearchBandDialog(Image& mem, QWidget* parent = nullptr);

    // Writes the records the user edited from the controls; the others keep their bytes.
    void writeToImage();

    // Controls, each with its historic name as objectName: limitEdits[i] "Text1_i",
    // modeBoxes[i] "Combo1_i", bandLabels[r] "Label1_r" for row r (0..8), okButton "Command1",
    // cancelButton "Command2".
    std::array<QLineEdit*, kLimitRecordCount> limitEdits{};
    std::array<QComboBox*, kLimitRecordCount> modeBoxes{};
    std::array<QLabel*, kLimitRowCount> bandLabels{};
    QPushButton* okButton = nullptr;     // "&OK"
    QPushButton* cancelButton = nullptr; // "&Cancel"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void acceptChanges();
    // Replaces the text of box i by its normalised form.
    void normaliseLimitBox(int i);

    Image& mem_;
    // What each record showed on opening, and which boxes the user has typed into.
    LimitRecords opened_;
    LimitEdits typed_{};
};

} // namespace de120
