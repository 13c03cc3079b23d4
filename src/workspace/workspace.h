// What a feature may use of the main window: the document, the grid view, the seams for message
// boxes, file dialogs and settings, the status line and log, and a place in the menus. Each
// feature folder installs its own actions and dialogs through this interface and never sees the
// window itself.
#pragma once

#include "document/document.h"
#include "qtcore/settings_store.h"
#include "workspace/file_chooser.h"
#include "workspace/ui.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace de120 {

class GridView;

// Where a feature's menu entries go. The File menu has its groups between separators.
enum class MenuSlot {
    FileNew,       // File, before Open
    FileExchange,  // File, after Save As: the CSV exchange
    FilePrint,     // File, before Exit: printing
    EditChannels,  // Edit Channels
    View,          // View
    Settings,      // Settings
    RadioSettings, // DE120 Settings
    Transfer,      // Transfer
    Help,          // Help, before About
};

// The groups of buttons on the window's left side, from the top; a gap parts each group from the
// next.
enum class SidePlace {
    RowMoves, // Move up, Move down
    RowEdits, // Delete
    Tools,    // a feature's own buttons
};

// When an entry can be chosen, besides never during a transfer.
enum class Needs {
    Nothing,     // also before an image is loaded
    ImageLoaded, // only once an image has been opened or received
};

class Workspace : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~Workspace() override = default;

    // The current tab's document and grid view (another tab may become current between two
    // commands: currentDocumentChanged).
    virtual Document& document() = 0;
    virtual GridView& gridView() = 0;
    // Every open tab's document, in the tab bar's order, and the name its tab shows.
    virtual std::vector<Document*> documents() = 0;
    virtual QString documentName(const Document& document) = 0;
    // The grid view of an open document's tab.
    virtual GridView& gridViewOf(const Document& document) = 0;
    // The parent for a feature's dialogs.
    virtual QWidget* window() = 0;
    virtual Ui& ui() = 0;
    virtual FileChooser& fileChooser() = 0;
    virtual SettingsStore& settings() = 0;

    // The status line, and the status window's log.
    virtual void setStatus(const QString& text) = 0;
    virtual void appendLog(const QString& line) = 0;
    virtual void clearLog() = 0;
    // The status line's widget, for something shown beside it (a transfer's progress).
    virtual QWidget& statusLine() = 0;
    // Tells a screen reader a text once, such as the end of a transfer: what the status line
    // says when it changes at every step is not read aloud.
    virtual void announce(const QString& text) = 0;

    // Adds an entry (objectName, text) to a menu place; choosing it runs command, after which the
    // unsaved-changes mark is checked again. The window enables it as needs and its mode say.
    virtual QAction* addAction(MenuSlot slot, const QString& objectName, const QString& text,
                               Needs needs, std::function<void()> command) = 0;
    virtual QMenu& menu(MenuSlot slot) = 0;
    // Puts a button on the window's left side in its group, at order within it (lower first).
    virtual void addSideButton(QPushButton* button, SidePlace place, int order) = 0;
    // Puts a bar (a find bar) across the top of the grid, over the grid's full width; the grid
    // makes room for it while it is shown.
    virtual void addAboveGrid(QWidget* bar) = 0;

    // The unsaved-changes question, when there are changes: Yes saves (Save, or Save As when the
    // image has no file yet), No discards. True when the caller may go on: nothing to ask, No, or
    // the changes were written. False when the user cancelled or the save did not happen.
    virtual bool saveOrDiscardChanges() = 0;
    // Opens an image file as File > Open does once a file was chosen: the unsaved-changes
    // question first; a file that cannot be read is reported and leaves everything as it was.
    virtual void openImageFile(const QString& path) = 0;
    // An image from outside a file (a completed clone read, File > New) in a new tab, or in the
    // current one when that holds nothing to keep: the grid is built, it counts as saved and
    // every command becomes available. It belongs to no file: the caption is the base title +
    // " - " + untitledName ("read from COM 5 at 14:02"), and Save asks for a name.
    virtual void replaceImage(const Image& image, const QString& untitledName = QString()) = 0;

    // A clone transfer runs on the current tab: its grid, and every menu while it is the tab
    // shown, are unavailable until it ends (the document says whether one runs). The other tabs
    // stay as they are.
    virtual void beginTransfer() = 0;
    virtual void endTransfer() = 0;
    // A transfer runs on one of the tabs: there is one cable, so no second one begins.
    virtual bool transferRunning() = 0;

  signals:
    // After the current tab's image was replaced as a whole and the grid rebuilt (Open, clone
    // read).
    void imageReplaced();
    // A tab was opened, with its document and grid view (before it becomes current).
    void documentAdded(Document& document, GridView& view);
    // Another tab became current: document() and gridView() are now its own. Features that keep
    // a document or a view follow it here.
    void currentDocumentChanged();
    // A tab is about to close; its document and view go once this returns.
    void documentClosing(Document& document, GridView& view);
    // The window is closing for good (the close was not cancelled).
    void closing();
};

} // namespace de120
