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

    // Controls. Text1(i) and Combo1(i) are named "Text1_i" and "Combo1_i"; the row labels
    // "Label1_r" for row r (0..8).
    std::array<QLineEdit*, kLimitRecordCount> Text1{};
    std::array<QComboBox*, kLimitRecordCount> Combo1{};
    std::array<QLabel*, kLimitRowCount> Label1{};
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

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
