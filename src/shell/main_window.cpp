#include "shell/main_window.h"

#include "base/sentences.h"
#include "editor/grid_view.h"
#include "files/backup_commands.h"
#include "files/blank_image.h"
#include "files/csv_commands.h"
#include "files/file_error.h"
#include "files/image_file.h"
#include "files/not_an_image.h"
#include "files/open_checks.h"
#include "files/same_file.h"
#include "qtcore/qt_text.h"
#include "qtcore/setting_values.h"
#include "shell/about_dialog.h"
#include "shell/features.h"
#include "shell/port_dialog.h"
#include "shell/status_line.h"
#include "workspace/drawn_icons.h"
#include "workspace/twips.h"
#include "workspace/workspace.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace de120 {

namespace {

// "VR-120 2027-01-03.120", or "VR-120 2027-01-03 (2).120" and on where folder has that file.
QString SuggestedImageName(const QString& folder, const QDate& day) {
    const QString base = QStringLiteral("VR-120 ") + day.toString(Qt::ISODate);
    QString name = base + QStringLiteral(".120");
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)) && n < 1000; ++n)
        name = base + QStringLiteral(" (%1).120").arg(n);
    return name;
}

QString ChangedPrompt() {
    return MainWindow::tr("The DE120 data has changed.\r\nDo you want to save the changes?");
}

// The window's settings. The status window is shown unless turned off; the window's place and
// size are twips.

QFont StatusFont() {
    QFont font(QStringLiteral("Fixedsys"));
    if (!QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

// The first standard binding of key, or fallback where the platform has none (Save As and Quit
// on Windows).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys.append(fallback);
    return keys;
}

// The local file of a drag with exactly one, or nothing.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    return urls.front().toLocalFile();
}

void SetMenuEnabled(QMenu* menu, bool on) {
    menu->menuAction()->setEnabled(on);
    menu->setEnabled(on);
}

} // namespace

// What the features see of the window.
class MainWindow::WindowWorkspace : public Workspace {
  public:
    explicit WindowWorkspace(MainWindow& window) : Workspace(&window), w_(window) {
        setObjectName(QStringLiteral("Workspace"));
    }
    Document& document() override { return w_.document(); }
    GridView& gridView() override { return *w_.gridView_; }
    std::vector<Document*> documents() override {
        std::vector<Document*> all;
        for (int i = 0; i < w_.tabCount(); ++i)
            all.push_back(&w_.documentAt(i));
        return all;
    }
    GridView& gridViewOf(const Document& document) override {
        for (const auto& tab : w_.tabs_)
            if (tab->document.get() == &document) return *tab->view;
        return *w_.gridView_;
    }
    QString documentName(const Document& document) override {
        for (const auto& tab : w_.tabs_)
            if (tab->document.get() == &document) return w_.tabName(*tab);
        return {};
    }
    QWidget* window() override { return &w_; }
    Ui& ui() override { return w_.ui_; }
    FileChooser& fileChooser() override { return w_.files_; }
    SettingsStore& settings() override { return w_.settings_; }
    void setStatus(const QString& text) override { w_.setStatus(text); }
    void appendLog(const QString& line) override { w_.appendLog(line); }
    void clearLog() override { w_.clearLog(); }
    QWidget& statusLine() override { return *w_.statusLine_; }
    void announce(const QString& text) override { w_.announcer_->announce(text); }
    QAction* addAction(MenuSlot slot, const QString& objectName, const QString& text, Needs needs,
                       std::function<void()> command) override {
        return w_.addFeatureAction(slot, objectName, text, needs, std::move(command));
    }
    QMenu& menu(MenuSlot slot) override { return w_.menuFor(slot); }
    void addSideButton(QPushButton* button, SidePlace place, int order) override {
        w_.addSideButton(button, place, order);
    }
    void addAboveGrid(QWidget* bar) override {
        w_.aboveGrid_ = bar;
        w_.gridColumn_->insertWidget(0, bar);
    }
    bool saveOrDiscardChanges() override { return w_.saveOrDiscardChanges(); }
    void openImageFile(const QString& path) override { w_.openFile(path); }
    void replaceImage(const Image& image, const QString& untitledName) override {
        // A read's image goes into the tab it was started from when that holds nothing to keep
        // (the empty one), also when another tab is shown by now.
        Tab* ended = std::exchange(w_.endedTransferTab_, nullptr);
        if (ended && ended != w_.current_ && w_.holdsNothingToKeep(*ended))
            w_.setCurrentTab(w_.indexOf(*ended));
        w_.tabForNewImage();
        w_.showUntitled(untitledName);
        w_.loadImage(image);
    }
    void beginTransfer() override {
        w_.transferTab_ = w_.current_;
        w_.document().beginTransfer();
        w_.applyMode();
    }
    void endTransfer() override {
        // The tab the transfer began on, also when another is current by now.
        Tab* tab = w_.transferTab_ ? w_.transferTab_ : w_.current_;
        w_.transferTab_ = nullptr;
        w_.endedTransferTab_ = tab;
        tab->document->endTransfer();
        w_.applyMode();
        w_.scheduleModifiedCheck();
    }
    bool transferRunning() override { return w_.transferTab_ != nullptr; }

  private:
    MainWindow& w_;
};

MainWindow::MainWindow(Ui& ui, FileChooser& files, SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent), ui_(ui), files_(files), settings_(settings) {
    setObjectName(QStringLiteral("Form1"));
    if (QScreen* s = screen()) dpi_ = s->logicalDotsPerInchY();
    if (dpi_ <= 0) dpi_ = 96.0;

    modifiedCheck_ = new QTimer(this);
    modifiedCheck_->setSingleShot(true);
    modifiedCheck_->setInterval(0);
    connect(modifiedCheck_, &QTimer::timeout, this, &MainWindow::updateModifiedMark);

    workspace_ = new WindowWorkspace(*this);
    createControls();
    createMenus();
    resize(px(9855), px(6360));
    installFeatures();
    startUp();
}

MainWindow::~MainWindow() {
    // The window stops watching the tab bar and the central widget first: the widgets send events
    // while they are taken down, and the filter must not ask a half-destroyed tab widget about
    // them.
    tabWidget_->tabBar()->removeEventFilter(this);
    centralWidget()->removeEventFilter(this);
    // The grid view listens to the document's grid; it goes before the members it refers to.
    delete takeCentralWidget();
    // So do the windows and docks the features made (a compare window listens to the tabs'
    // documents): they go while the documents are still there.
    QList<QPointer<QWidget>> children;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        children.append(child);
    for (const QPointer<QWidget>& child : children)
        delete child.data();
}

Workspace& MainWindow::workspace() {
    return *workspace_;
}

MainWindow::Mode MainWindow::mode() const {
    if (document().transferring()) return Mode::Transferring;
    return document().loaded() ? Mode::Loaded : Mode::Empty;
}

int MainWindow::tabCount() const {
    return tabWidget_->count();
}

int MainWindow::currentTab() const {
    return indexOf(*current_);
}

void MainWindow::setCurrentTab(int index) {
    if (index >= 0 && index < tabCount()) tabWidget_->setCurrentIndex(index);
}

Document& MainWindow::documentAt(int index) {
    Tab* tab = tabAt(index);
    return tab ? *tab->document : document();
}

GridView& MainWindow::gridViewAt(int index) {
    Tab* tab = tabAt(index);
    return tab ? *tab->view : gridView();
}

MainWindow::Tab* MainWindow::tabAt(int index) const {
    QWidget* page = tabWidget_->widget(index);
    for (const auto& tab : tabs_)
        if (page && tab->view == page) return tab.get();
    return nullptr;
}

int MainWindow::indexOf(const Tab& tab) const {
    return tabWidget_->indexOf(tab.view);
}

MainWindow::Tab& MainWindow::addTab() {
    tabs_.push_back(std::make_unique<Tab>());
    Tab& tab = *tabs_.back();
    tab.document = std::make_unique<Document>();
    Document& document = *tab.document;
    // Every change of the document (an edit, undo, redo, an import) checks the mark again.
    document.addListener([this](RowSpan) { modifiedCheck_->start(); });
    tab.view = new GridView(document);
    tab.view->setObjectName(QStringLiteral("MSFlexGrid1"));
    tab.view->setEnabled(false);
    connect(tab.view->gridModel(), &QAbstractItemModel::dataChanged, modifiedCheck_,
            qOverload<>(&QTimer::start));
    // An edit of a cell clears a final status text (a rebuild from an image is no edit).
    connect(tab.view->gridModel(), &QAbstractItemModel::dataChanged, this, [this, &document] {
        if (!replacingImage_ && !document.transferring() && &document == &this->document())
            clearFinalStatus();
    });
    connect(tab.view->gridModel(), &QAbstractItemModel::headerDataChanged, modifiedCheck_,
            qOverload<>(&QTimer::start));
    const int index = tabWidget_->addTab(tab.view, QString());
    // The close button in the window's language (Qt's own text is not everywhere translated).
    QTabBar* bar = tabWidget_->tabBar();
    const auto side = QTabBar::ButtonPosition(
        bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    if (QWidget* close = bar->tabButton(index, side)) {
        close->setToolTip(tr("Close Tab"));
        close->setAccessibleName(tr("Close Tab"));
    }
    showTabName(tab);
    emit workspace_->documentAdded(document, *tab.view);
    return tab;
}

void MainWindow::currentTabChanged() {
    Tab* tab = tabAt(tabWidget_->currentIndex());
    if (!tab || tab == current_) return;
    current_ = tab;
    gridView_ = tab->view;
    showCaption();
    applyMode();
    emit workspace_->currentDocumentChanged();
    fitLogHeight();
}

bool MainWindow::holdsNothingToKeep(const Tab& tab) const {
    const Document& document = *tab.document;
    if (document.transferring() || !document.path().empty()) return false;
    if (!document.loaded()) return true;
    // A new image as File > New made it, untouched.
    return !document.modified() && document.image() == BlankImage();
}

MainWindow::Tab& MainWindow::tabForNewImage() {
    if (holdsNothingToKeep(*current_)) return *current_;
    Tab& tab = addTab();
    setCurrentTab(indexOf(tab));
    return tab;
}

MainWindow::Tab* MainWindow::tabOfFile(const QString& path) const {
    const std::string file = PathToCore(path);
    for (const auto& tab : tabs_) {
        const std::string& open = tab->document->path();
        if (!open.empty() && (open == file || IsSameFile(open, file))) return tab.get();
    }
    return nullptr;
}

void MainWindow::stepTab(int by) {
    const int count = tabCount();
    if (count > 1) setCurrentTab((currentTab() + by + count) % count);
}

bool MainWindow::closeTab(int index) {
    Tab* tab = tabAt(index);
    if (!tab) return false;
    if (tab->document->transferring()) {
        ui_.MsgBox(tr("%1 is in a transfer with the VR-120. Close its tab once the transfer has "
                      "ended.")
                       .arg(tabName(*tab)),
                   tr("Close Tab"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // The question is asked about the tab shown.
    setCurrentTab(index);
    if (!saveOrDiscardChanges()) return false;
    // The last tab leaves an empty one in its place.
    if (tabCount() == 1) setCurrentTab(indexOf(addTab()));
    emit workspace_->documentClosing(*tab->document, *tab->view);
    tabWidget_->removeTab(indexOf(*tab));
    delete tab->view;
    if (endedTransferTab_ == tab) endedTransferTab_ = nullptr;
    std::erase_if(tabs_, [tab](const auto& t) { return t.get() == tab; });
    applyMode();
    scheduleModifiedCheck();
    return true;
}

QString MainWindow::tabName(const Tab& tab) const {
    const std::string& path = tab.document->path();
    if (!path.empty()) return QFileInfo(PathFromCore(path)).fileName();
    if (!tab.untitledName.isEmpty()) return tab.untitledName;
    return tab.document->loaded() ? tr("untitled") : tr("no image");
}

void MainWindow::showTabName(Tab& tab) {
    const int index = indexOf(tab);
    if (index < 0) return;
    const QString name = tabName(tab);
    QString shown = tab.markedModified ? QStringLiteral("*") + name : name;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    tabWidget_->setTabText(index, shown);
    const std::string& path = tab.document->path();
    tabWidget_->setTabToolTip(index,
                              path.empty() ? name : QDir::toNativeSeparators(PathFromCore(path)));
    tabWidget_->tabBar()->setAccessibleTabName(
        index, tab.markedModified ? tr("%1, modified").arg(name) : name);
}

int MainWindow::px(double t) const {
    return TwipsToPixels(t, dpi_);
}

double MainWindow::twips(int pixels) const {
    return PixelsToTwips(pixels, dpi_);
}

void MainWindow::createControls() {
    // The side buttons on the left, the grid with the status window under it, and the status
    // line across the bottom; the grid takes what the window grows by.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    sideColumn_ = new QVBoxLayout;
    sideColumn_->addStretch(1);
    body->addLayout(sideColumn_);
    gridColumn_ = new QVBoxLayout;
    body->addLayout(gridColumn_, 1);

    // The open images, one grid a tab; the tab bar shows once there are two.
    tabWidget_ = new QTabWidget(central);
    tabWidget_->setObjectName(QStringLiteral("tabImages"));
    tabWidget_->setDocumentMode(true);
    tabWidget_->setTabBarAutoHide(true);
    tabWidget_->setMovable(true);
    tabWidget_->setTabsClosable(true);
    tabWidget_->setAccessibleName(tr("Open images"));
    tabWidget_->tabBar()->setObjectName(QStringLiteral("tabImagesBar"));
    // Tabs are reached by keys (Ctrl+Tab), not by the Tab key's round of the window.
    tabWidget_->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabWidget_->tabBar()->installEventFilter(this);
    // The tab bar's scroll buttons in the window's language, as its close buttons (addTab).
    for (auto* scroll : tabWidget_->tabBar()->findChildren<QToolButton*>()) {
        const bool left = scroll->objectName() == QLatin1String("ScrollLeftButton");
        if (!left && scroll->objectName() != QLatin1String("ScrollRightButton")) continue;
        const QString name = left ? tr("Scroll Left") : tr("Scroll Right");
        scroll->setToolTip(name);
        scroll->setAccessibleName(name);
    }
    gridColumn_->addWidget(tabWidget_, 1);
    current_ = &addTab();
    gridView_ = current_->view;
    connect(tabWidget_, &QTabWidget::currentChanged, this, &MainWindow::currentTabChanged);
    connect(tabWidget_, &QTabWidget::tabCloseRequested, this,
            [this](int index) { runCommand([this, index] { closeTab(index); }); });

    statusWindow_ = new QPlainTextEdit(central);
    statusWindow_->setObjectName(QStringLiteral("Text1"));
    statusWindow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Six lines of the log.
    statusWindow_->setFixedHeight(logHeight(6));
    statusWindow_->hide();
    statusWindow_->setAccessibleName(tr("Log"));
    gridColumn_->addWidget(statusWindow_);
    // The log gives up its height before the grid does (fitLogHeight).
    central->installEventFilter(this);

    statusLine_ = new StatusLineLabel(central);
    statusLine_->setObjectName(QStringLiteral("Label1"));
    statusLine_->setFont(StatusFont());
    // Its accessible name is its text (no name of its own), so each new text is sent as a
    // change of name; the texts a screen reader speaks by themselves go through the announcer.
    statusLine_->setAccessibleDescription(tr("Status line"));
    outer->addWidget(statusLine_);
    announcer_ = new Announcer(central);
}

void MainWindow::addSideButton(QPushButton* button, SidePlace place, int order) {
    sideButtons_.push_back({place, order, button});
    button->setEnabled(mode() != Mode::Empty);
    std::stable_sort(sideButtons_.begin(), sideButtons_.end(), [](const auto& a, const auto& b) {
        return std::pair(a.place, a.order) < std::pair(b.place, b.order);
    });
    // Laid out afresh in order, a gap between groups, the free room below the last.
    // (Deleting a layout item leaves its widget alone.)
    while (QLayoutItem* item = sideColumn_->takeAt(0))
        delete item;
    for (std::size_t i = 0; i < sideButtons_.size(); ++i) {
        if (i > 0 && sideButtons_[i].place != sideButtons_[i - 1].place)
            sideColumn_->addSpacing(button->sizeHint().height());
        sideColumn_->addWidget(sideButtons_[i].button);
    }
    sideColumn_->addStretch(1);
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [&](const char* name, const char* text) {
        QMenu* m = bar->addMenu(tr(text));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        menus_.push_back(m);
        return m;
    };
    auto entry = [&](QMenu* m, const char* name, const char* text) {
        QAction* a = m->addAction(tr(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [&](QMenu* m, const char* name) {
        QAction* s = m->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };

    fileMenu_ = menu("mnuFile", QT_TR_NOOP("&File"));
    QAction* open = entry(fileMenu_, "mnuOpen", QT_TR_NOOP("&Open"));
    saveAction_ = entry(fileMenu_, "mnuSaveOnly", QT_TR_NOOP("&Save"));
    saveAsAction_ = entry(fileMenu_, "mnuSave", QT_TR_NOOP("Save &As..."));
    closeTabAction_ = entry(fileMenu_, "mnuCloseTab", QT_TR_NOOP("C&lose Tab"));
    separator(fileMenu_, "mnuSep1");
    exchangeEnd_ = separator(fileMenu_, "mnusepa");
    printEnd_ = separator(fileMenu_, "mnusepq");
    recentMenu_ = fileMenu_->addMenu(tr("Recent &Files"));
    recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("mnuRecentAction"));
    separator(fileMenu_, "mnusepr");
    QAction* exit = entry(fileMenu_, "mnuexit", QT_TR_NOOP("E&xit"));
    open->setShortcuts(QKeySequence::keyBindings(QKeySequence::Open));
    saveAction_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Save));
    saveAsAction_->setShortcuts(
        StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    exit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // Ctrl+W; Ctrl+F4 on Windows.
    closeTabAction_->setShortcuts(
        StandardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    open->setIcon(DrawnIcon(DrawnIconKind::Open));
    saveAction_->setIcon(DrawnIcon(DrawnIconKind::Save));

    editMenu_ = menu("mnuEdit", QT_TR_NOOP("&Edit Channels"));
    viewMenu_ = menu("mnuView", QT_TR_NOOP("&View"));

    settingsMenu_ = menu("mnuOptions", QT_TR_NOOP("&Settings"));
    QAction* port = entry(settingsMenu_, "mnuPort", QT_TR_NOOP("&Port..."));
    statusWindowAction_ = entry(settingsMenu_, "mnuShwDbg", QT_TR_NOOP("&Show Status Window"));
    statusWindowAction_->setCheckable(true);
    statusWindowAction_->setChecked(true);
    QAction* reopen =
        entry(settingsMenu_, "mnuReopenImages", QT_TR_NOOP("Reopen &Images at Start"));
    reopen->setCheckable(true);
    reopen->setChecked(settings::kReopenImages.read(settings_));
    connect(reopen, &QAction::toggled, this,
            [this](bool on) { settings::kReopenImages.write(settings_, on); });
    viewMenu_->addAction(statusWindowAction_); // also where desktop programs have it

    radioMenu_ = menu("mnuDE120Settings", QT_TR_NOOP("&DE120 Settings"));
    transferMenu_ = menu("mnuTransfer", QT_TR_NOOP("&Transfer"));
    helpMenu_ = menu("mnuHelp", QT_TR_NOOP("&Help"));
    QAction* about = entry(helpMenu_, "mnuabout", QT_TR_NOOP("&About..."));

    auto on = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    };
    on(open, [this] { openImage(); });
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::rebuildRecentMenu);
    on(saveAction_, [this] { saveImage(); });
    on(saveAsAction_, [this] { saveImageAs(); });
    on(closeTabAction_, [this] { closeTab(currentTab()); });
    connect(exit, &QAction::triggered, this, [this] { close(); });
    on(port, [this] {
        PortDialog dialog(settings_, this);
        dialog.exec();
    });
    connect(statusWindowAction_, &QAction::triggered, this,
            [this](bool checked) { showStatusWindow(checked); });
    connect(about, &QAction::triggered, this, [this] {
        AboutDialog dialog(this);
        dialog.exec();
    });
}

void MainWindow::installFeatures() {
    InstallFeatures(*workspace_);
    // The tabs' keys at the end of the View menu, after the features' entries.
    QAction* separator = viewMenu_->addSeparator();
    separator->setObjectName(QStringLiteral("mnuSepTabs"));
    QAction* nextTab = viewMenu_->addAction(tr("&Next Tab"));
    nextTab->setObjectName(QStringLiteral("mnuNextTab"));
    nextTab->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    QAction* previousTab = viewMenu_->addAction(tr("&Previous Tab"));
    previousTab->setObjectName(QStringLiteral("mnuPreviousTab"));
    previousTab->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                               QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // Also while the menus are unavailable (a transfer runs on the tab shown).
    addAction(nextTab);
    addAction(previousTab);
    connect(nextTab, &QAction::triggered, this, [this] { stepTab(1); });
    connect(previousTab, &QAction::triggered, this, [this] { stepTab(-1); });
}

QMenu& MainWindow::menuFor(MenuSlot slot) {
    switch (slot) {
    case MenuSlot::FileExchange:
    case MenuSlot::FilePrint:
        return *fileMenu_;
    case MenuSlot::FileNew:
        return *fileMenu_;
    case MenuSlot::EditChannels:
        return *editMenu_;
    case MenuSlot::View:
        return *viewMenu_;
    case MenuSlot::Settings:
        return *settingsMenu_;
    case MenuSlot::RadioSettings:
        return *radioMenu_;
    case MenuSlot::Transfer:
        return *transferMenu_;
    case MenuSlot::Help:
        break;
    }
    return *helpMenu_;
}

QAction* MainWindow::addFeatureAction(MenuSlot slot, const QString& objectName, const QString& text,
                                      Needs needs, std::function<void()> command) {
    QMenu& menu = menuFor(slot);
    auto* action = new QAction(text, &menu);
    action->setObjectName(objectName);
    QAction* before = slot == MenuSlot::FileExchange ? exchangeEnd_
                      : slot == MenuSlot::FilePrint  ? printEnd_
                      : slot == MenuSlot::FileNew || slot == MenuSlot::Help
                          ? menu.actions().value(0) // before Open, before About
                          : nullptr;
    menu.insertAction(before, action);
    if (command)
        connect(action, &QAction::triggered, this,
                [this, command = std::move(command)] { runCommand(command); });
    featureActions_.push_back({action, needs});
    action->setEnabled(needs == Needs::Nothing || mode() != Mode::Empty);
    return action;
}

// Each command, then a re-check of the unsaved-changes mark once the event loop runs again
// (the settings dialogs change the image in place, outside the grid).
void MainWindow::runCommand(const std::function<void()>& command) {
    clearFinalStatus();
    command();
    returnFocusToGrid();
    scheduleModifiedCheck();
}

// After a command, its dialogs, an import or a transfer the keyboard is the grid's again, at its
// current cell: a disabled grid (a transfer, nothing loaded) had passed the focus on to the next
// button. The bar over the grid (the find bar), an open cell editor and another window (the
// channel check) keep it.
void MainWindow::returnFocusToGrid() {
    if (!gridView_->isEnabled() || !gridView_->isVisible()) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != this) return;
    if (focus && (focus == gridView_ || gridView_->isAncestorOf(focus))) return;
    if (focus && aboveGrid_ && aboveGrid_->isAncestorOf(focus)) return;
    gridView_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::scheduleModifiedCheck() {
    modifiedCheck_->start();
}

void MainWindow::startUp() {
    // 1. Title.
    baseTitle_ =
        QStringLiteral("VR-120 Norvane v%1.%2").arg(DE120_VERSION_MAJOR).arg(DE120_VERSION_MINOR);
    showCaption();
    // 2, 3, 4. Read-only status window; the nothing-loaded state, grid disabled.
    statusWindow_->setReadOnly(true);
    applyMode();
    // 5. The status window follows "DebugWin" and is shown when it is on.
    statusWindowAction_->setChecked(settings::kDebugWin.read(settings_));
    statusWindow_->setVisible(statusWindowAction_->isChecked());
    // The layout's minimum (8 rows of the grid) holds before the stored size is applied.
    layout()->activate();
    // 6. Start folder.
    startFolder_ = settings::kFilePath.read(settings_);
    if (!startFolder_.isEmpty()) QDir::setCurrent(startFolder_); // a missing folder is skipped
    imageFolder_ = startFolder_;
    // 7, 8. Status line (how to begin); the document starts with the empty grid.
    statusLine_->setText(firstStartStatus());
    rebuildRecentMenu();
    setAcceptDrops(true);
    // 9. Window state.
    if (auto state = settings::kWindowState.read(settings_)) {
        if (*state == 2)
            setWindowState(Qt::WindowMaximized);
        else if (*state == 1)
            setWindowState(Qt::WindowMinimized);
        else if (*state == 0)
            setWindowState(Qt::WindowNoState);
    }
    // 10. Position and size in the normal state, each default worked out just before its step.
    if (windowState() == Qt::WindowNoState) {
        QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        auto restore = [&](const NumberSetting& setting, double def, auto apply) {
            if (auto v = setting.read(settings_, def)) apply(*v);
        };
        // The size first, so that the default position centres the window by its real size.
        // The default height is 7050 twips, or more when 16 rows of the grid need more.
        restore(settings::kWindowHeight,
                std::max(settings::kWindowHeight.defaultValue, twips(sizeHint().height())),
                [&](double v) {
                    if (px(v) > 0) resize(width(), px(v));
                });
        // Never wider than the screen (a width stored by a window a long text once widened).
        restore(settings::kWindowWidth, settings::kWindowWidth.defaultValue, [&](double v) {
            if (px(v) > 0)
                resize(screen ? std::min(px(v), screen->availableGeometry().width()) : px(v),
                       height());
        });
        // Positions are of the whole desktop; the defaults centre on the primary screen.
        restore(settings::kWindowTop,
                twips(desk.top()) + (twips(desk.height()) - twips(height())) / 2,
                [&](double v) { move(x(), px(v)); });
        restore(settings::kWindowLeft,
                twips(desk.left()) + (twips(desk.width()) - twips(width())) / 2,
                [&](double v) { move(px(v), y()); });
        // A position off every screen (a monitor since removed) is brought back on screen.
        const QPoint probe(x() + std::min(width(), 100) / 2, y() + 10);
        QScreen* on = QGuiApplication::screenAt(probe);
        if (!on && screen) {
            on = screen;
            const QRect avail = screen->availableGeometry();
            move(avail.left() + std::max(0, (avail.width() - width()) / 2),
                 avail.top() + std::max(0, (avail.height() - height()) / 2));
        }
        // A size kept from another screen or scale (a window saved at 192 dpi comes back in
        // twice the pixels) is made to fit the screen it comes back on, and the window is
        // placed wholly inside that screen's available area.
        if (on) {
            const QRect avail = on->availableGeometry();
            const QSize least = layout() ? layout()->totalMinimumSize() : minimumSize();
            resize(size().boundedTo(avail.size()).expandedTo(least));
            move(
                std::clamp(x(), avail.left(), std::max(avail.left(), avail.right() + 1 - width())),
                std::clamp(y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - height())));
        }
    }
    // 11. The docks as they were left (the band map shown, where, how high).
    const QString docks = settings::kWindowDocks.read(settings_);
    if (!docks.isEmpty()) restoreState(QByteArray::fromBase64(docks.toLatin1()));
}

int MainWindow::logHeight(int lines) const {
    return lines * statusWindow_->fontMetrics().lineSpacing() + 2 * statusWindow_->frameWidth() +
           static_cast<int>(2 * statusWindow_->document()->documentMargin());
}

// The log has six lines while the grid has room for its 16 rows; as the room goes (a low
// window, the band map docked below) the log gives up lines first, down to two, and only then
// the grid its rows.
void MainWindow::fitLogHeight() {
    if (statusWindow_->isHidden()) return;
    const int spare =
        gridView_->height() + statusWindow_->height() - gridView_->sizeHint().height();
    const int h = std::clamp(spare, logHeight(2), logHeight(6));
    if (h != statusWindow_->height()) statusWindow_->setFixedHeight(h);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) fitLogHeight();
    // A middle click on a tab closes it.
    if (watched == tabWidget_->tabBar() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = tabWidget_->tabBar()->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::MiddleButton && index >= 0) {
            QTimer::singleShot(0, this,
                               [this, index] { runCommand([this, index] { closeTab(index); }); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
    // Coming back from a dialog that edited the image in place: re-check the mark.
    if (event->type() == QEvent::WindowActivate) scheduleModifiedCheck();
    return QMainWindow::event(event);
}

// What each mode offers. Before anything is loaded: File (Open, Exit), Transfer (Read) and the
// menus that do not need an image; with an image, everything; during a transfer, nothing.
void MainWindow::applyMode() {
    const Mode m = mode();
    const bool gridWasEnabled = gridView_->isEnabled();
    // Each tab's grid while its image is loaded and no transfer runs on it.
    for (const auto& tab : tabs_)
        tab->view->setEnabled(tab->document->loaded() && !tab->document->transferring());
    // The grid usable again (an image loaded, a transfer over): the keyboard is its own again.
    if (!gridWasEnabled && gridView_->isEnabled()) returnFocusToGrid();
    for (QMenu* menu : menus_)
        SetMenuEnabled(menu, m != Mode::Transferring && (menu != radioMenu_ || m != Mode::Empty));
    // Move and Delete: nothing to move before an image is there; usable during a transfer.
    for (const SideButton& side : sideButtons_)
        side.button->setEnabled(m != Mode::Empty);
    if (m == Mode::Transferring) return; // the entries keep their state inside closed menus
    const bool loaded = m == Mode::Loaded;
    saveAction_->setEnabled(loaded);
    saveAsAction_->setEnabled(loaded);
    closeTabAction_->setEnabled(loaded || tabCount() > 1);
    for (const FeatureAction& f : featureActions_)
        if (f.needs == Needs::ImageLoaded) f.action->setEnabled(loaded);
}

QString MainWindow::caption() const {
    const std::string& path = current_->document->path();
    if (!path.empty())
        return baseTitle_ + QStringLiteral(" - ") + QDir::toNativeSeparators(PathFromCore(path));
    if (!current_->untitledName.isEmpty())
        return baseTitle_ + QStringLiteral(" - ") + current_->untitledName;
    return baseTitle_;
}

void MainWindow::showCaption() {
    const QString before = windowTitle();
    const QString text = caption();
    const bool modified = current_->markedModified;
#ifdef Q_OS_MACOS
    // There the mark is the dot in the close button.
    setWindowTitle(text + QStringLiteral("[*]"));
    setWindowModified(modified);
#else
    setWindowTitle(modified ? QStringLiteral("*") + text : text);
#endif
    // A new title (another file, saved, changed) is told to a screen reader as the window's
    // new name.
    if (windowTitle() != before && QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void MainWindow::updateModifiedMark() {
    for (const auto& tab : tabs_) {
        const bool modified = tab->document->modified();
        if (modified == tab->markedModified) continue;
        tab->markedModified = modified;
        showTabName(*tab);
        if (tab.get() == current_) showCaption();
    }
}

QString MainWindow::startFolder() const {
    if (!imageFolder_.isEmpty() && QFileInfo(imageFolder_).isDir()) return imageFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString MainWindow::currentFilePath() const {
    return PathFromCore(document().path());
}

void MainWindow::showImageFile(const QString& path) {
    document().setPath(PathToCore(path));
    current_->untitledName.clear();
    current_->otherFileAsked = false;
    showCaption();
    showTabName(*current_);
    rememberRecent(path);
}

bool MainWindow::saveOrDiscardChanges() {
    // A transfer's blocks never reach the document before it ends: the question and the save
    // are about the data the user has, never a half-received image.
    const Image asked = document().image();
    if (!document().differsFromSaved(asked)) return true;
    // A read that ends while the question is open leaves the image untitled; the data asked
    // about still belongs to the file it was asked about.
    const std::string file = document().path();
    switch (ui_.MsgBox(ChangedPrompt(), tr("DE120 Norvane"), MsgButtons::YesNoCancel,
                       MsgIcon::Exclamation)) {
    case MsgResult::No:
        return true;
    case MsgResult::Yes:
        // The save writes the data asked about, also when a transfer ends (and replaces the
        // image) while a dialog of the save is open. Only a written file lets the caller go on:
        // a cancelled dialog or a failed write would leave the changes nowhere else.
        return save(asked, file) == SaveOutcome::Saved;
    default:
        return false;
    }
}

bool MainWindow::saveOrDiscardAllChanges() {
    // In the tab bar's order; a transfer's tab as the question about it alone would ask.
    std::vector<Tab*> unsaved;
    for (int i = 0; i < tabCount(); ++i) {
        Tab* tab = tabAt(i);
        Document& document = *tab->document;
        if (document.differsFromSaved(document.image())) unsaved.push_back(tab);
    }
    if (unsaved.empty()) return true;
    if (unsaved.size() == 1) {
        setCurrentTab(indexOf(*unsaved.front()));
        return saveOrDiscardChanges();
    }
    QStringList names;
    for (const Tab* tab : unsaved)
        names << tabName(*tab);
    const QString text = tr("The changes to these images are not saved:") +
                         QStringLiteral("\r\n\r\n") + names.join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n\r\n") + tr("Do you want to save them?");
    switch (ui_.MsgBox(text, tr("DE120 Norvane"), MsgButtons::SaveAllDiscardCancel,
                       MsgIcon::Exclamation)) {
    case MsgResult::No:
        return true;
    case MsgResult::Yes:
        // Each in its tab; a save given up or failed keeps the window open.
        for (Tab* tab : unsaved) {
            setCurrentTab(indexOf(*tab));
            const Image asked = document().image();
            if (save(asked, document().path()) != SaveOutcome::Saved) return false;
        }
        return true;
    default:
        return false;
    }
}

void MainWindow::openImage() {
    FileDialogRequest request;
    request.title = tr("Open File");
    request.filters = ImageOpenFilters();
    request.filterIndex = 1;
    request.initialDir = startFolder();
    const std::optional<QString> chosen = files_.GetOpenFileName(request);
    if (!chosen || chosen->isEmpty()) return;
    openFile(*chosen);
}

bool MainWindow::openFile(const QString& path) {
    // An image already open is shown, not opened twice.
    if (Tab* open = tabOfFile(path)) {
        setCurrentTab(indexOf(*open));
        rememberRecent(path);
        return true;
    }
    return readImageFile(path);
}

bool MainWindow::readImageFile(const QString& path) {
    // Read first: a file that cannot be read leaves the image, grid, file and caption as they were.
    const Result<Image> loaded = ReadImageFile(PathToCore(path));
    if (!loaded) {
        ShowError(ui_, loaded.error());
        return false;
    }
    // A file picked by mistake (a channel list, a document) is asked about; opened all the same,
    // it counts as unchanged until it is edited.
    const OpenCheck check = CheckOpenedFile(ui_, path, *loaded);
    if (check == OpenCheck::Refused) return false;
    tabForNewImage();
    // A backup opens as an untitled copy: only the backup store writes its folder.
    if (const std::optional<QString> copy = BackupCopyName(settings_, path)) {
        showUntitled(*copy);
    } else {
        showImageFile(path);
        imageFolder_ = QFileInfo(path).absolutePath();
    }
    loadImage(*loaded);
    if (check == OpenCheck::OpenAnyway) recordSaved(document().image());
    return true;
}

void MainWindow::loadImage(const Image& image) {
    replacingImage_ = true;
    document().load(image);
    replacingImage_ = false;
    if (statusLine_->text() == firstStartStatus()) setStatus(QString());
    applyMode();
    emit workspace_->imageReplaced();
    scheduleModifiedCheck();
}

void MainWindow::showUntitled(const QString& name) {
    document().setPath(std::string());
    current_->untitledName = name;
    current_->otherFileAsked = false;
    showCaption();
    showTabName(*current_);
}

QString MainWindow::firstStartStatus() {
    return tr("Open an image (File, Open) or read your VR-120 (Transfer, Read from VR-120).");
}

void MainWindow::clearFinalStatus() {
    if (statusLine_->text() != firstStartStatus()) statusLine_->clear();
}

QStringList MainWindow::recentFiles() const {
    QStringList paths;
    for (int n = 1; n <= kRecentFilesKept; ++n) {
        const QString p = settings::kRecentFile.read(settings_, n);
        if (!p.isEmpty() && !paths.contains(p)) paths.append(p);
    }
    return paths;
}

void MainWindow::setRecentFiles(const QStringList& paths) {
    for (int n = 1; n <= kRecentFilesKept; ++n)
        settings::kRecentFile.write(settings_, n, n <= paths.size() ? paths[n - 1] : QString());
    rebuildRecentMenu();
}

void MainWindow::rememberRecent(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList paths = recentFiles();
    paths.removeAll(full);
    paths.prepend(full);
    while (paths.size() > kRecentFilesKept)
        paths.removeLast();
    setRecentFiles(paths);
}

void MainWindow::rebuildRecentMenu() {
    recentMenu_->clear();
    const QStringList paths = recentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        QString shown = QDir::toNativeSeparators(paths[i]);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        const QString path = paths[i];
        connect(a, &QAction::triggered, this,
                [this, path] { runCommand([this, path] { openRecent(path); }); });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("mnuRecentClear"));
    clear->setEnabled(!paths.isEmpty());
    // Deferred: the menu is not to be rebuilt while it is handling this very entry.
    connect(clear, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { setRecentFiles({}); }); });
}

void MainWindow::openRecent(const QString& path) {
    if (!FileExists(PathToCore(path))) {
        QStringList paths = recentFiles();
        paths.removeAll(path);
        QTimer::singleShot(0, this, [this, paths] { setRecentFiles(paths); });
        const Error missing = FileErrorFrom(
            std::make_error_code(std::errc::no_such_file_or_directory), PathToCore(path));
        ShowErrorText(ui_,
                      JoinSentences(QStringList{ErrorText(missing),
                                                tr("It was removed from the Recent Files list")}));
        return;
    }
    openFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (mode() != Mode::Transferring && !DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty() || mode() == Mode::Transferring) return;
    event->acceptProposedAction();
    // The questions come once the drag has ended, not inside the drop.
    QTimer::singleShot(0, this, [this, path] { runCommand([this, path] { openDropped(path); }); });
}

void MainWindow::openDropped(const QString& path) {
    if (mode() == Mode::Transferring) return;
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0) {
        openFile(path);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    if (mode() == Mode::Empty) {
        ui_.MsgBox(tr("%1 is a channel list. Open an image or read your VR-120 first, "
                      "then import the list into it.")
                       .arg(name),
                   tr("Import CSV"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (ui_.MsgBox(tr("Import the channels of %1 into the image?").arg(name), tr("Import CSV"),
                   MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes)
        ImportCsvFile(*workspace_, path);
}

Image MainWindow::imageToSave(const std::optional<Image>& image) {
    if (image) return *image;
    return document().image();
}

std::optional<Status> MainWindow::writeImage(const Image& bytes, const std::string& path) {
    return WriteImageFileKeepingBackup(*workspace_, bytes, path);
}

void MainWindow::recordSaved(const Image& image) {
    document().markSaved(image);
    scheduleModifiedCheck();
}

MainWindow::SaveOutcome MainWindow::saveImage() {
    return save(std::nullopt);
}

MainWindow::SaveOutcome MainWindow::saveImageAs() {
    return saveAs(std::nullopt);
}

MainWindow::SaveOutcome MainWindow::save(const std::optional<Image>& image,
                                         const std::optional<std::string>& file) {
    const std::string path = file.value_or(document().path());
    if (path.empty()) return saveAs(image);
    // A file that is not an image file (a channel list opened anyway) is asked about once.
    if (!current_->otherFileAsked && !HasImageExtension(path)) {
        switch (AskSaveIntoOtherFile(ui_, PathFromCore(path))) {
        case MsgResult::Yes:
            current_->otherFileAsked = true;
            break;
        default:
            return saveAs(image);
        }
    }
    const Image bytes = imageToSave(image);
    const std::optional<Status> written = writeImage(bytes, path);
    if (!written) return SaveOutcome::Cancelled;
    if (!*written) {
        ShowError(ui_, written->error());
        return SaveOutcome::Failed;
    }
    recordSaved(bytes);
    reportSaved(path);
    return SaveOutcome::Saved;
}

MainWindow::SaveOutcome MainWindow::saveAs(const std::optional<Image>& image) {
    FileDialogRequest request;
    request.title = tr("Save File As..");
    request.filters = {{tr("VR-120 Files (*.120)"), QStringLiteral("*.120")},
                       {tr("All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.hideReadOnly = true;
    request.initialDir = startFolder();
    // An image without a file (a read, a backup's copy, a new one) is offered a name from the
    // receiver and the day.
    if (document().path().empty())
        request.suggestedName = SuggestedImageName(request.initialDir, QDate::currentDate());
    // Answering No to the overwrite question starts afresh with a new dialog.
    for (;;) {
        const std::optional<QString> chosen = files_.GetSaveFileName(request);
        if (!chosen || chosen->isEmpty()) return SaveOutcome::Cancelled;
        const std::string name = AddExtensionIfNoDot(PathToCore(*chosen), ".120");
        const QString shown = PathFromCore(name);
        if (InBackupFolder(settings_, shown)) {
            ui_.MsgBox(tr("The backups folder is kept by the program. Save the image "
                          "in another folder."),
                       tr("Save As"), MsgButtons::Ok, MsgIcon::Exclamation);
            continue;
        }
        if (FileExists(name)) {
            const MsgResult answer =
                ui_.MsgBox(tr("%1 already exists.\r\nDo you want to replace it?")
                               .arg(QDir::toNativeSeparators(shown)),
                           tr("Save As"), MsgButtons::YesNoCancel, MsgIcon::Exclamation);
            if (answer == MsgResult::No) continue;
            if (answer != MsgResult::Yes) return SaveOutcome::Cancelled;
        }
        const Image bytes = imageToSave(image);
        const std::optional<Status> written = writeImage(bytes, name);
        if (!written) return SaveOutcome::Cancelled;
        if (!*written) {
            ShowError(ui_, written->error());
            return SaveOutcome::Failed;
        }
        // The image shown takes the name only when it is what was written: a read that ended
        // while the dialog was open leaves its image untitled (the file holds the data asked
        // about).
        if (!image || document().image() == bytes) {
            showImageFile(shown);
            current_->otherFileAsked = true; // the name was chosen here
        }
        imageFolder_ = QFileInfo(shown).absolutePath();
        recordSaved(bytes);
        reportSaved(name);
        return SaveOutcome::Saved;
    }
}

void MainWindow::reportSaved(const std::string& path) {
    const QString text = tr("Saved to %1.").arg(QFileInfo(PathFromCore(path)).fileName());
    setStatus(text);
    announcer_->announce(text);
}

void MainWindow::setStatus(const QString& text) {
    statusLine_->setText(text);
    // A text the line shows cut is kept whole in the log (and in the line's tooltip).
    if (statusLine_->elided() && text != lastLogged_) appendLog(text);
}

void MainWindow::appendLog(const QString& line) {
    statusWindow_->appendPlainText(line);
    lastLogged_ = line;
}

void MainWindow::clearLog() {
    statusWindow_->clear();
    lastLogged_.clear();
}

void MainWindow::showStatusWindow(bool shown) {
    statusWindow_->setVisible(shown);
    if (shown) {
        // Measured against the room the grid has once the layout made room for it.
        layout()->activate();
        fitLogHeight();
    }
    settings::kDebugWin.write(settings_, shown);
}

void MainWindow::writeWindowSettings() {
    // Not the current folder: before any file was chosen that is wherever the program was
    // started from (on Windows its install folder).
    if (!imageFolder_.isEmpty()) settings::kFilePath.write(settings_, imageFolder_);
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) return;
    settings::kWindowDocks.write(settings_, QString::fromLatin1(saveState().toBase64()));
    const bool maximised = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    settings::kWindowState.write(settings_, maximised ? 2 : 0);
    if (maximised) return;
    auto store = [&](const NumberSetting& setting, int pixels) {
        setting.write(settings_, twips(pixels));
    };
    // A window made wider or taller than its screen is not started so again.
    QSize size = this->size();
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size());
    store(settings::kWindowWidth, size.width());
    store(settings::kWindowHeight, size.height());
    store(settings::kWindowLeft, x());
    store(settings::kWindowTop, y());
}

void MainWindow::rememberOpenImages() {
    // Written where it differs from what is kept, so that a window that never had a file open
    // leaves the settings as they were.
    auto keep = [this](const NumberedTextSetting& setting, int n, const QString& value) {
        if (setting.read(settings_, n) != value) setting.write(settings_, n, value);
    };
    const int kept = settings::kOpenImage.count;
    int n = 0, shown = 0;
    for (int i = 0; i < tabCount() && n < kept; ++i) {
        const Document& document = documentAt(i);
        if (document.path().empty()) continue; // an image without a file has nothing to open
        ++n;
        if (i == currentTab()) shown = n;
        const GridData& rows = document.rows();
        keep(settings::kOpenImage, n, QFileInfo(PathFromCore(document.path())).absoluteFilePath());
        keep(settings::kOpenImagePlace, n,
             QStringLiteral("%1 %2").arg(rows.currentRow).arg(rows.currentCol));
    }
    for (int rest = n + 1; rest <= kept; ++rest) {
        keep(settings::kOpenImage, rest, QString());
        keep(settings::kOpenImagePlace, rest, QString());
    }
    if (settings::kOpenImageShown.read(settings_) != shown)
        settings::kOpenImageShown.write(settings_, shown);
}

void MainWindow::reopenImages() {
    if (!settings::kReopenImages.read(settings_)) return;
    int shown = -1;
    for (int n = 1; n <= settings::kOpenImage.count; ++n) {
        const QString path = settings::kOpenImage.read(settings_, n);
        if (path.isEmpty()) continue;
        // Read first: a file gone or spoilt since is left out with a word in the log, not a box
        // in the way of the start.
        const Result<Image> readable = ReadImageFile(PathToCore(path));
        if (!readable) {
            appendLog(tr("Not opened again: %1").arg(ErrorText(readable.error())));
            continue;
        }
        if (!openFile(path)) continue;
        const QStringList place =
            settings::kOpenImagePlace.read(settings_, n).split(QLatin1Char(' '));
        bool rowOk = false, colOk = false;
        const int row = place.value(0).toInt(&rowOk), col = place.value(1).toInt(&colOk);
        if (rowOk && colOk && row >= 1 && row < kGridRows && col >= 0 && col <= ColPref) {
            gridView_->setCurrentCell(row, col);
            gridView_->scrollToCell(row, col);
        }
        if (n == settings::kOpenImageShown.read(settings_)) shown = currentTab();
    }
    if (shown >= 0) setCurrentTab(shown);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    writeWindowSettings();
    if (!saveOrDiscardAllChanges()) {
        event->ignore();
        return;
    }
    rememberOpenImages();
    event->accept();
    emit workspace_->closing();
}

} // namespace de120
