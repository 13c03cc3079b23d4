// The main window: the open images in tabs (each tab one document with its own grid view), the
// menus, the status window and the status line. It owns the documents and offers the features a
// Workspace, whose document is the current tab's; each feature folder installs its own menu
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

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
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

    // The current tab's document and grid view.
    Document& document() { return *current_->document; }
    const Document& document() const { return *current_->document; }
    Workspace& workspace();
    GridView& gridView() const { return *gridView_; }

    // ---- tabs: there is always one, with nothing loaded when no image is open

    int tabCount() const;
    // The index of the current tab, in the order the tab bar shows them.
    int currentTab() const;
    void setCurrentTab(int index);
    Document& documentAt(int index);
    GridView& gridViewAt(int index);
    // The tab bar's widget (objectName "tabImages").
    QTabWidget& tabs() const { return *tabWidget_; }
    // File, Close Tab: the unsaved-changes question for that tab alone first. A tab whose
    // transfer runs stays. The last tab closed leaves an empty one. True when it was closed.
    bool closeTab(int index);

    // How a save ended: written, given up in a dialog or question, or failed with its message
    // shown.
    enum class SaveOutcome { Saved, Cancelled, Failed };

    // File, Open: the Open dialog, then as openFile.
    void openImage();
    // File, Open of a named file (the command line, a dropped file, Recent Files, a backup): an
    // image already open in a tab is shown; otherwise it is read into a new tab, or into the
    // current one when that holds nothing to keep (nothing loaded, or an untouched new image).
    // A failure is shown in the error form and leaves every tab as it was. True when the image
    // was loaded or shown.
    bool openFile(const QString& path);
    // At start (Settings > Reopen Images at Start): the image files open at the last close, each
    // at the current cell it was left at, the tab then shown shown again. A file gone since is
    // skipped, as one that cannot be read, with a line in the log.
    void reopenImages();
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
    // The unsaved-changes question about the current tab when it has changes; true when the
    // caller may go on.
    bool saveOrDiscardChanges();
    // The question closing the window asks once: one unsaved tab is asked about as above,
    // several are listed with Save All, Discard and Cancel. True when the window may close.
    bool saveOrDiscardAllChanges();

    // The image file's name as shown in the title; empty when there is none.
    QString currentFilePath() const;
    // Where Open and Save As start: the folder last used for images (an image opened or saved
    // as, kept as "FilePath" from one run to the next), else the user's documents folder.
    QString startFolder() const;
    // "VR-120 Norvane v1.0"
    const QString& baseTitle() const { return baseTitle_; }
    // The caption without the unsaved-changes mark: the base title, or it + " - " + the file.
    QString caption() const;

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

    // One open image: its document and grid view, and what the caption and tab show of it.
    struct Tab {
        std::unique_ptr<Document> document;
        GridView* view = nullptr;
        QString untitledName;        // the caption's name when the image has no file
        bool markedModified = false; // the mark shown on the caption and tab
        bool otherFileAsked = false; // Save into a file that is not a .120/.tk1 was agreed to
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
    void showCaption();
    // The tab's text, tooltip and accessible name ("radio.120, modified").
    void showTabName(Tab& tab);
    // The file's name, the untitled image's, or "no image".
    QString tabName(const Tab& tab) const;
    Tab& addTab();
    Tab* tabAt(int index) const;
    int indexOf(const Tab& tab) const;
    void currentTabChanged();
    // The tab an image from outside a file goes into: the current one when it holds nothing to
    // keep, else a new one, which becomes current.
    Tab& tabForNewImage();
    bool holdsNothingToKeep(const Tab& tab) const;
    // The tab holding the image file path, if any.
    Tab* tabOfFile(const QString& path) const;
    void stepTab(int by);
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
    // The image files open now, for reopenImages at the next start.
    void rememberOpenImages();

    Ui& ui_;
    FileChooser& files_;
    SettingsStore& settings_;
    std::vector<std::unique_ptr<Tab>> tabs_; // in the order they were opened
    Tab* current_ = nullptr;
    Tab* transferTab_ = nullptr;      // the tab whose transfer runs
    Tab* endedTransferTab_ = nullptr; // the tab whose transfer ended last
    WindowWorkspace* workspace_ = nullptr;

    QString baseTitle_;
    QString startFolder_; // the "FilePath" setting as read at start-up
    QString imageFolder_; // the folder last used for images; at first the "FilePath" setting
    bool replacingImage_ = false; // the grid is being rebuilt from an image, not edited
    double dpi_ = 96.0;

    struct SideButton {
        SidePlace place;
        int order;
        QPushButton* button;
    };
    std::vector<SideButton> sideButtons_;    // in their order down the side
    QVBoxLayout* sideColumn_ = nullptr;      // the side buttons
    QVBoxLayout* gridColumn_ = nullptr;      // a bar over the grid, the grid, the status window
    QTabWidget* tabWidget_ = nullptr;        // the open images
    GridView* gridView_ = nullptr;           // MSFlexGrid1, the current tab's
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
    QAction *saveAction_ = nullptr, *saveAsAction_ = nullptr, *statusWindowAction_ = nullptr,
            *closeTabAction_ = nullptr;
    std::vector<FeatureAction> featureActions_;
};

} // namespace de120
