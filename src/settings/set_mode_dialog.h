// The set-mode dialog "Settings": the fourteen option lists, the Scan Mode choice and the ten
// Linked Scan Bands boxes, read from the image on opening and written into it by OK.
#pragma once

#include "image/image.h"
#include "settings/misc_settings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace de120 {

class SetModeDialog : public QDialog {
    Q_OBJECT
  public:
    // Works on mem in place; mem outlives the dialog.
    explicit SetModeDialog(Image& mem, QWidget* parent = nullptr);

    // Writes every control into the image.
    void writeToImage();

    // Controls, with their names as objectName. Check1(k) is named "Check1_k".
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr,
              *Combo5 = nullptr, *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr,
              *Combo9 = nullptr, *Combo10 = nullptr, *Combo11 = nullptr, *Combo12 = nullptr,
              *Combo13 = nullptr, *Combo14 = nullptr;
    QGroupBox* Frame1 = nullptr;     // "Scan Mode"
    QRadioButton* Option1 = nullptr; // "Bank"
    QRadioButton* Option2 = nullptr; // "All"
    QGroupBox* Frame2 = nullptr;     // "Linked Scan Bands"
    std::array<QCheckBox*, kLinkedBandCount> Check1{};
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

  private:
    void acceptChanges();
    MiscSettings settingsFromControls() const;
    // Shows the Scan Mode and Key Beep of s (they stand for the same bit).
    void showScanModeAndKeyBeep(const MiscSettings& s);

    Image& mem_;
    MiscSettings opened_; // as read at opening; keeps values beyond a list
    std::array<QComboBox*, kMiscOptionCount> combos_{};
};

} // namespace de120
