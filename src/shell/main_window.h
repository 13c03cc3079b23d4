// The main window: the channel grid, the menus, the status window and the status line. It owns
// the document and offers the features a Workspace; each feature folder installs its own menu
// entries and dialogs through it.
#pragma once

#include "base/result.h"
#include "document/document.h"
#include "qtcore/settings_keys.h"
#include "qtcore/settings_store.h"
#include "workspace/file_chooser.h"
#include "workspace/ui.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QTimer;

namespace de120 {

class Announcer;
class StatusLineLabel;
class GridView;
enum class SidePlace;
class Workspace;
enum class MenuSlot;
enum class Needs;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The seams are owned by the caller and outlive the window.
    MainWindow(Ui& ui, FileChooser& files, SettingsStore& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Nothing loaded yet (only Open, Read and Exit make sense), an image loaded, or a clone
    // transfer running (every menu and the grid unavailable). Follows from the document.
    enum class Mode { Empty, Loaded, Transferring };
    Mode mode() const;

    Document& document() { return document_; }
    Workspace& workspace();
    GridView& gridView() const { return *gridView_; }

    // How a save ended: written, given up in a dialog or question, or failed with its message
    // shown.
    enum class SaveOutcome { Saved, Cancelled, Failed };

    // File, Open: the unsaved-changes question first, then the Open dialog.
    void openImage();
    // File, Open of a named file (the command line, a dropped file, Recent Files, a backup): the
    // unsaved-changes question first, then the read; a failure is shown in the error form and
    // leaves everything as it was. True when the image was loaded.
    bool openFile(const QString& path);
    // File, Recent Files: the images last opened or saved, newest first (at most 8).
    QStringList recentFiles() const;
    static constexpr int kRecentFilesKept = settings::kRecentFile.count;
    // The status line's text until something is loaded.
    static QString firstStartStatus();
    // File, Save: to the current file, or Save As when there is none.
    SaveOutcome saveImage();
    // File, Save As: asks for a name (".120" added when it has no dot) and whether to replace
    // an existing file.
    SaveOutcome saveImageAs();
    // The unsaved-changes question when there are changes; true when the caller may go on.
    bool saveOrDiscardChanges();

    // The image file's name as shown in the title; empty when there is none.
    QString currentFilePath() const;
    // Where Open and Save As start: the folder last used for images (an image opened or saved
    // as, kept as "FilePath" from one run to the next), else the user's documents folder.
    QString startFolder() const;
    // "VR-120 Norvane v1.0"
    const QString& baseTitle() const { return baseTitle_; }
    // The caption without the unsaved-changes mark: the base title, or it + " - " + the file.
    QString caption() const { return caption_; }

    void setStatus(const QString& text);
    void appendLog(const QString& line);
    void clearLog();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class WindowWorkspace;
    friend class WindowWorkspace;

    // An entry a feature added, and when it may be chosen.
    struct FeatureAction {
        QAction* action;
        Needs needs;
    };

    int px(double twips) const;
    double twips(int pixels) const;
    void createControls();
    void createMenus();
    void installFeatures();
    void startUp();
    void addSideButton(QPushButton* button, SidePlace place, int order);
    void applyMode();
    QMenu& menuFor(MenuSlot slot);
    QAction* addFeatureAction(MenuSlot slot, const QString& objectName, const QString& text,
                              Needs needs, std::function<void()> command);
    void runCommand(const std::function<void()>& command);
    void returnFocusToGrid();
    // The log's height for a number of its lines, and the height it takes beside the grid.
    int logHeight(int lines) const;
    void fitLogHeight();
    void scheduleModifiedCheck();
    void updateModifiedMark();
    void setCaption(const QString& text);
    void showImageFile(const QString& path);
    // The image belongs to no file (a clone read, File > New, a backup's copy): Save asks for a
    // name; the caption is the base title + " - " + name.
    void showUntitled(const QString& name);
    // The image replaces the document's as a whole; the grid is rebuilt and it counts as saved.
    void loadImage(const Image& image);
    // Writes image (the document's own when none is given) to the current file or a new one.
    // file: the file to write instead of the current one.
    SaveOutcome save(const std::optional<Image>& image,
                     const std::optional<std::string>& file = std::nullopt);
    SaveOutcome saveAs(const std::optional<Image>& image);
    Image imageToSave(const std::optional<Image>& image);
    // Every save writes through here: an existing file's bytes are kept as a backup first.
    // Nothing when the user called the save off (no backup could be made).
    std::optional<Status> writeImage(const Image& bytes, const std::string& path);
    void recordSaved(const Image& image);
    // Says on the status line, and to a screen reader, that the image went into path.
    void reportSaved(const std::string& path);
    void showStatusWindow(bool shown);
    // A transfer's or command's final status text goes at the next edit or file command; the
    // first-start hint stays until something is loaded.
    void clearFinalStatus();
    void rememberRecent(const QString& path);
    void setRecentFiles(const QStringList& paths);
    void rebuildRecentMenu();
    void openRecent(const QString& path);
    void openDropped(const QString& path);
    bool readImageFile(const QString& path);
    void writeWindowSettings();

    Ui& ui_;
    FileChooser& files_;
    SettingsStore& settings_;
    Document document_;
    WindowWorkspace* workspace_ = nullptr;

    QString baseTitle_;
    QString startFolder_; // the "FilePath" setting as read at start-up
    QString imageFolder_; // the folder last used for images; at first the "FilePath" setting
    QString caption_;
    bool markedModified_ = false;
    bool replacingImage_ = false; // the grid is being rebuilt from an image, not edited
    bool otherFileAsked_ = false; // Save into a file that is not a .120/.tk1 was agreed to
    double dpi_ = 96.0;

    struct SideButton {
        SidePlace place;
        int order;
        QPushButton* button;
    };
    std::vector<SideButton> sideButtons_;    // in their order down the side
    QVBoxLayout* sideColumn_ = nullptr;      // the side buttons
    QVBoxLayout* gridColumn_ = nullptr;      // a bar over the grid, the grid, the status window
    GridView* gridView_ = nullptr;           // MSFlexGrid1
    QString lastLogged_;                     // the log's last line
    QWidget* aboveGrid_ = nullptr;           // a feature's bar over the grid (the find bar)
    QPlainTextEdit* statusWindow_ = nullptr; // Text1
    StatusLineLabel* statusLine_ = nullptr;  // Label1
    Announcer* announcer_ = nullptr;         // tells a screen reader a status once
    QTimer* modifiedCheck_ = nullptr;        // coalesces re-checks of the unsaved-changes mark
    std::vector<QMenu*> menus_;              // the top-level menus, in menu-bar order
    QMenu *fileMenu_ = nullptr, *editMenu_ = nullptr, *viewMenu_ = nullptr,
          *settingsMenu_ = nullptr, *radioMenu_ = nullptr, *transferMenu_ = nullptr,
          *helpMenu_ = nullptr;
    QAction *exchangeEnd_ = nullptr, *printEnd_ = nullptr; // the File menu's separators
    QMenu* recentMenu_ = nullptr;
    QAction *saveAction_ = nullptr, *saveAsAction_ = nullptr, *statusWindowAction_ = nullptr;
    std::vector<FeatureAction> featureActions_;
};

} // namespace de120
