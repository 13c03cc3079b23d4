// The main window: menus, the channel grid, the row buttons, the status window and status line.
// Other folders' commands work through this interface (see feature_commands.h).
#pragma once

#include "grid/grid_data.h"
#include "image/image.h"
#include "shell/file_chooser.h"
#include "shell/settings_store.h"
#include "shell/ui.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace de120 {

class GridView;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The seams are owned by the caller and outlive the window.
    MainWindow(Ui& ui, FileChooser& files, SettingsStore& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The record and its view.
    Image& mem() { return DE120Mem(); }
    GridData& grid() { return grid_; }

    Ui& ui() { return ui_; }
    FileChooser& fileChooser() { return files_; }
    SettingsStore& settings() { return settings_; }

    // Grid <-> image, change tracking and GUI states.
    bool dataLoaded() const; // mnuSaveOnly enabled
    void SaveDE120Data();    // grid into the image, while data is loaded
    void ParseDE120Data();   // image into the grid; emits imageReplaced()
    void SetChangeCheck();   // the image as it is now counts as saved
    bool IsDataChanged();    // SaveDE120Data, then compare with the saved copy
    // The unsaved-changes prompt (Yes/No/Cancel), shown only when IsDataChanged().
    // Returns Yes, No or Cancel; No when there was nothing to ask.
    MsgResult AskToSaveChanges();
    void EnableGui();
    void DisableGui();

    // The File commands (also run by the prompts of other commands).
    void openImage();
    void saveImage();
    void saveImageAs();

    // How the last Save or Save As ended: written, cancelled in a dialog or prompt, or failed
    // with an error already shown. A prompt that runs Save goes on only when it was not Failed.
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome lastSaveOutcome() const { return lastSaveOutcome_; }

    // The caption without the unsaved-changes mark: BaseTitle, or BaseTitle + " - " + file.
    QString caption() const { return caption_; }
    // The grid view (the same widget as MSFlexGrid1), with cell rectangles for the editors.
    GridView* gridView() const { return gridView_; }

    // Status line (Label1) and status window log (Text1).
    void setStatus(const QString& text);
    void appendLog(const QString& line);
    void clearLog();

    // Runs the layout of the window's controls for its current size.
    void layoutControls();

    // Members shared with other commands.
    QString CurrentFilePath; // path of the image file last opened or saved
    QString BaseTitle;       // "VR-120 Norvane v1.0"
    QString StartFolder;     // the "FilePath" setting as read at start-up
    bool SaveCancelled = false;

    // Controls, with their names as objectName.
    QTableView* MSFlexGrid1 = nullptr;
    QPushButton* Command1 = nullptr; // Move down
    QPushButton* Command2 = nullptr; // Move up
    QPushButton* Command3 = nullptr; // Delete
    QPlainTextEdit* Text1 = nullptr; // status window
    QLabel* Label1 = nullptr;        // status line

    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuOptions = nullptr,
          *mnuDE120Settings = nullptr, *mnuTransfer = nullptr, *mnuHelp = nullptr;
    QAction *mnuOpen = nullptr, *mnuSaveOnly = nullptr, *mnuSave = nullptr, *mnuImport = nullptr,
            *mnuExport = nullptr, *mnuPrint = nullptr, *mnuExportPdf = nullptr, *mnuexit = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuUndo = nullptr,
            *mnuRedo = nullptr;
    QAction *mnuPort = nullptr, *mnuShwDbg = nullptr;
    QAction *mnuMiscSettings = nullptr, *mnuSearchBandMem = nullptr;
    QAction *mnuRead = nullptr, *mnuWrite = nullptr, *mnuforce = nullptr;
    QAction* mnuabout = nullptr;

  signals:
    // After the image was replaced as a whole and the grid rebuilt (Open, clone read).
    void imageReplaced();
    // The window is closing for good (the close was not cancelled).
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    Ui& ui_;
    FileChooser& files_;
    SettingsStore& settings_;
    GridData grid_;
    Image savedImage_{}; // the image as it last counted as saved
    // (the shell adds its own private members here)
    GridView* gridView_ = nullptr;
    QTimer* modifiedCheck_ = nullptr; // coalesces re-checks of the unsaved-changes mark
    QString caption_;
    bool markedModified_ = false;
    SaveOutcome lastSaveOutcome_ = SaveOutcome::Cancelled;
    double dpi_ = 96.0;
    // Between DisableGui and EnableGui the image may be filling from the receiver; what the user
    // has is then the image as it was at DisableGui with the grid written over it.
    bool transferRunning_ = false;
    Image imageBeforeTransfer_{};
    bool transferRunning() const;
    Image pendingImage() const; // what a save would write now, without touching the image
    // While set, Save and Save As write this image as it is and leave the grid and the live
    // image alone: a close during a transfer saves what its question was about, even when the
    // transfer ends (and replaces the image) while the question or a dialog is open.
    const Image* saveSource_ = nullptr;
    const Image& imageToSave() const { return saveSource_ ? *saveSource_ : DE120Mem(); }
    void recordSaved(); // the image just written counts as saved

    int px(double twips) const;
    double twips(int pixels) const;
    void createControls();
    void createMenus();
    void startUp();
    void setCaption(const QString& text);
    void updateModifiedMark();
    bool imageDiffersFromSaved(const Image& image) const;
    void writeWindowSettings();
    void showStatusWindow(bool checked);
};

} // namespace de120
