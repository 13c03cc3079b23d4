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

    // Controls; each keeps its historic name as objectName: the lists "Combo1".."Combo14" in the
    // order of MiscOptions(), "Frame1" with "Option1" and "Option2", "Frame2" with the boxes
    // "Check1_0".."Check1_9", and "Command1", "Command2".
    QComboBox *scanResume = nullptr, *batterySave = nullptr, *searchWidth = nullptr,
              *attenuator = nullptr, *amAntenna = nullptr, *fmAntenna = nullptr, *keyBeep = nullptr,
              *sMeterBeep = nullptr, *sMeterSensitivity = nullptr, *lamp = nullptr,
              *smartSearch = nullptr, *keypadLock = nullptr, *fastStep = nullptr,
              *searchRange = nullptr;
    QGroupBox* scanModeBox = nullptr;    // "Scan Mode"
    QRadioButton* scanBank = nullptr;    // "Bank"
    QRadioButton* scanAll = nullptr;     // "All"
    QGroupBox* linkedBandsBox = nullptr; // "Linked Scan Bands"
    std::array<QCheckBox*, kLinkedBandCount> linkedBands{};
    QPushButton* okButton = nullptr;     // "&OK"
    QPushButton* cancelButton = nullptr; // "&Cancel"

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
