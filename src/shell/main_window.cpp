#include "shell/main_window.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "grid/grid_view.h"
#include "shell/feature_commands.h"
#include "shell/port_dialog.h"
#include "shell/about_dialog.h"
#include "shell/qt_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace de120 {

namespace {

const QString kChangedPrompt =
    QStringLiteral("The DE120 data has changed.\r\nDo you want to save the changes?");

bool AllZero(const Image& image) {
    return std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; });
}

// A stored number ("9990", "9990.5"); nothing when the text is not one.
std::optional<double> StoredNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// "True"/"False" as written, or a number (non-zero is true) as a first start's default.
std::optional<bool> StoredBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (auto n = StoredNumber(t)) return *n != 0;
    return std::nullopt;
}

QFont StatusFont() {
    QFont font(QStringLiteral("Fixedsys"));
    if (!QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

void SetMenuEnabled(QMenu* menu, bool on) {
    menu->menuAction()->setEnabled(on);
    menu->setEnabled(on);
}

} // namespace

MainWindow::MainWindow(Ui& ui, FileChooser& files, SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent), ui_(ui), files_(files), settings_(settings) {
    setObjectName(QStringLiteral("Form1"));
    if (QScreen* s = screen()) dpi_ = s->logicalDotsPerInchY();
    if (dpi_ <= 0) dpi_ = 96.0;

    modifiedCheck_ = new QTimer(this);
    modifiedCheck_->setSingleShot(true);
    modifiedCheck_->setInterval(0);
    connect(modifiedCheck_, &QTimer::timeout, this, &MainWindow::updateModifiedMark);

    createControls();
    createMenus();
    resize(px(9855), px(6360));
    startUp();
    InstallGridEditing(*this);
}

MainWindow::~MainWindow() {
    // The grid view listens to grid_; it goes before the members it refers to.
    delete takeCentralWidget();
}

int MainWindow::px(double t) const {
    return TwipsToPixels(t, dpi_);
}

double MainWindow::twips(int pixels) const {
    return PixelsToTwips(pixels, dpi_);
}

void MainWindow::createControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    gridView_ = new GridView(grid_, central);
    gridView_->setObjectName(QStringLiteral("MSFlexGrid1"));
    gridView_->setGeometry(px(1575), px(180), px(8205), px(3975));
    MSFlexGrid1 = gridView_;
    connect(gridView_->gridModel(), &QAbstractItemModel::dataChanged, modifiedCheck_,
            qOverload<>(&QTimer::start));
    connect(gridView_->gridModel(), &QAbstractItemModel::headerDataChanged, modifiedCheck_,
            qOverload<>(&QTimer::start));

    Command2 = new QPushButton(QStringLiteral("Move"), central);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    Command2->setGeometry(px(135), px(315), px(1320), px(375));
    Command2->setToolTip(QStringLiteral("Move the selected rows up"));

    Command1 = new QPushButton(QStringLiteral("Move"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    Command1->setGeometry(px(135), px(855), px(1320), px(375));
    Command1->setToolTip(QStringLiteral("Move the selected rows down"));

    Command3 = new QPushButton(QStringLiteral("Delete"), central);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(px(135), px(2115), px(1320), px(375));
    Command3->setToolTip(QStringLiteral("Delete the selected rows"));

    Text1 = new QPlainTextEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setGeometry(px(1620), px(4275), px(8205), px(1725));
    Text1->hide();

    Label1 = new QLabel(central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(StatusFont());
    Label1->setGeometry(px(45), px(6075), px(10545), px(330));
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [&](const char* name, const char* text) {
        QMenu* m = bar->addMenu(QString::fromLatin1(text));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        return m;
    };
    auto entry = [&](QMenu* m, const char* name, const char* text) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [&](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    mnuFile = menu("mnuFile", "&File");
    mnuOpen = entry(mnuFile, "mnuOpen", "&Open");
    mnuSaveOnly = entry(mnuFile, "mnuSaveOnly", "&Save");
    mnuSave = entry(mnuFile, "mnuSave", "Save &As...");
    separator(mnuFile, "mnuSep1");
    mnuImport = entry(mnuFile, "mnuImport", "&Import From .CSV...");
    mnuExport = entry(mnuFile, "mnuExport", "&Export To .CSV...");
    separator(mnuFile, "mnusepa");
    mnuPrint = entry(mnuFile, "mnuPrint", "&Print");
    mnuExportPdf = entry(mnuFile, "mnuExportPdf", "Export To P&DF...");
    separator(mnuFile, "mnusepq");
    mnuexit = entry(mnuFile, "mnuexit", "E&xit");

    mnuEdit = menu("mnuEdit", "&Edit Channels");
    mnuCut = entry(mnuEdit, "mnuCut", "Cu&t");
    mnuCopy = entry(mnuEdit, "mnuCopy", "&Copy");
    mnuPaste = entry(mnuEdit, "mnuPaste", "&Paste");
    mnuUndo = entry(mnuEdit, "mnuUndo", "&Undo");
    mnuRedo = entry(mnuEdit, "mnuRedo", "&Redo");
    mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(false);

    mnuOptions = menu("mnuOptions", "&Settings");
    mnuPort = entry(mnuOptions, "mnuPort", "&Port...");
    mnuShwDbg = entry(mnuOptions, "mnuShwDbg", "&Show Status Window");
    mnuShwDbg->setCheckable(true);
    mnuShwDbg->setChecked(true);

    mnuDE120Settings = menu("mnuDE120Settings", "&DE120 Settings");
    mnuMiscSettings = entry(mnuDE120Settings, "mnuMiscSettings", "&Set Mode Settings...");
    mnuSearchBandMem = entry(mnuDE120Settings, "mnuSearchBandMem", "&Search Band Memories");

    mnuTransfer = menu("mnuTransfer", "&Transfer");
    mnuRead = entry(mnuTransfer, "mnuRead", "&Read from VR-120");
    mnuWrite = entry(mnuTransfer, "mnuWrite", "&Write To VR-120");
    mnuforce = entry(mnuTransfer, "mnuforce", "&Force Timeout");
    // Kept for the transfer's own use; not offered to the user.
    mnuforce->setEnabled(false);
    mnuforce->setVisible(false);

    mnuHelp = menu("mnuHelp", "&Help");
    mnuabout = entry(mnuHelp, "mnuabout", "&About...");

    // Each command, then a re-check of the unsaved-changes mark once the event loop runs again
    // (the settings dialogs change the image in place, outside the grid).
    auto on = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            command();
            modifiedCheck_->start();
        });
    };
    on(mnuOpen, [this] { openImage(); });
    on(mnuSaveOnly, [this] { saveImage(); });
    on(mnuSave, [this] { saveImageAs(); });
    on(mnuImport, [this] { ImportCsvCommand(*this); });
    on(mnuExport, [this] { ExportCsvCommand(*this); });
    on(mnuPrint, [this] { PrintCommand(*this); });
    on(mnuExportPdf, [this] { ExportPdfCommand(*this); });
    connect(mnuexit, &QAction::triggered, this, [this] { close(); });
    on(mnuPort, [this] {
        PortDialog dialog(settings_, this);
        dialog.exec();
    });
    connect(mnuShwDbg, &QAction::triggered, this,
            [this](bool checked) { showStatusWindow(checked); });
    on(mnuMiscSettings, [this] { MiscSettingsCommand(*this); });
    on(mnuSearchBandMem, [this] { SearchBandCommand(*this); });
    on(mnuRead, [this] { ReadCommand(*this); });
    on(mnuWrite, [this] { WriteCommand(*this); });
    connect(mnuabout, &QAction::triggered, this, [this] {
        AboutDialog dialog(this);
        dialog.exec();
    });
}

void MainWindow::startUp() {
    // 1. Title.
    BaseTitle =
        QStringLiteral("VR-120 Norvane v%1.%2").arg(DE120_VERSION_MAJOR).arg(DE120_VERSION_MINOR);
    setCaption(BaseTitle);
    // 2, 3. Read-only status window, grid disabled.
    Text1->setReadOnly(true);
    MSFlexGrid1->setEnabled(false);
    // 4. The nothing-loaded state.
    SetMenuEnabled(mnuFile, true);
    SetMenuEnabled(mnuTransfer, true);
    SetMenuEnabled(mnuDE120Settings, false);
    for (QAction* a :
         {mnuSaveOnly, mnuSave, mnuImport, mnuExport, mnuPrint, mnuExportPdf, mnuWrite})
        a->setEnabled(false);
    // 5. The status window follows "DebugWin" and is shown when it is on.
    if (auto on = StoredBool(settings_.get(QStringLiteral("DebugWin"), QStringLiteral("1"))))
        mnuShwDbg->setChecked(*on);
    Text1->setVisible(mnuShwDbg->isChecked());
    // 6. Start folder.
    StartFolder = settings_.get(QStringLiteral("FilePath"), QString());
    if (!StartFolder.isEmpty()) QDir::setCurrent(StartFolder); // a missing folder is skipped
    // 7, 8. Status line and the empty grid.
    Label1->clear();
    ResetGrid(grid_);
    // 9. Window state.
    if (auto state =
            StoredNumber(settings_.get(QStringLiteral("WindowState"), QStringLiteral("0")))) {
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
        auto restore = [&](const char* key, double def, auto apply) {
            if (auto v =
                    StoredNumber(settings_.get(QString::fromLatin1(key), QString::number(def))))
                apply(*v);
        };
        // Positions are of the whole desktop; the defaults centre on the primary screen.
        restore("Top", twips(desk.top()) + (twips(desk.height()) - twips(height())) / 2,
                [&](double v) { move(x(), px(v)); });
        restore("Height", 7050, [&](double v) {
            if (px(v) > 0) resize(width(), px(v));
        });
        restore("Left", twips(desk.left()) + (twips(desk.width()) - twips(width())) / 2,
                [&](double v) { move(px(v), y()); });
        restore("Width", 9990, [&](double v) {
            if (px(v) > 0) resize(px(v), height());
        });
        // A position off every screen (a monitor since removed) is brought back on screen.
        const QPoint probe(x() + std::min(width(), 100) / 2, y() + 10);
        if (!QGuiApplication::screenAt(probe) && screen) {
            const QRect avail = screen->availableGeometry();
            move(avail.left() + std::max(0, (avail.width() - width()) / 2),
                 avail.top() + std::max(0, (avail.height() - height()) / 2));
        }
    }
    layoutControls();
}

void MainWindow::layoutControls() {
    if (windowState() & Qt::WindowMinimized) return;
    const double H = twips(height()), W = twips(width());
    const int gridH = px(H - (mnuShwDbg->isChecked() ? 3200 : 1300));
    const int gridW = px(W - 1800);
    if (gridH > 0) MSFlexGrid1->resize(MSFlexGrid1->width(), gridH);
    if (gridW > 0) MSFlexGrid1->resize(gridW, MSFlexGrid1->height());
    const int labelTop = px(H - 1000);
    if (W > 0 && labelTop >= 0) Label1->setGeometry(Label1->x(), labelTop, px(W), Label1->height());
    const int textTop = px(H - 2800);
    if (textTop >= 0)
        Text1->setGeometry(Text1->x(), textTop, MSFlexGrid1->width(), Text1->height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
}

bool MainWindow::event(QEvent* event) {
    // Coming back from a dialog that edited the image in place: re-check the mark.
    if (event->type() == QEvent::WindowActivate) modifiedCheck_->start();
    return QMainWindow::event(event);
}

bool MainWindow::dataLoaded() const {
    return mnuSaveOnly->isEnabled();
}

void MainWindow::SaveDE120Data() {
    de120::SaveDE120Data(grid_, mem(), dataLoaded());
}

void MainWindow::ParseDE120Data() {
    de120::ParseDE120Data(grid_, mem());
    emit imageReplaced();
    modifiedCheck_->start();
}

void MainWindow::SetChangeCheck() {
    savedImage_ = mem();
    modifiedCheck_->start();
}

bool MainWindow::imageDiffersFromSaved(const Image& image) const {
    return !AllZero(image) && image != savedImage_;
}

bool MainWindow::IsDataChanged() {
    SaveDE120Data();
    return imageDiffersFromSaved(mem());
}

MsgResult MainWindow::AskToSaveChanges() {
    if (!IsDataChanged()) return MsgResult::No;
    return ui_.MsgBox(kChangedPrompt, QStringLiteral("DE120 Norvane"), MsgButtons::YesNoCancel,
                      MsgIcon::Exclamation);
}

void MainWindow::EnableGui() {
    transferRunning_ = false;
    MSFlexGrid1->setEnabled(true);
    for (QMenu* m : {mnuFile, mnuEdit, mnuOptions, mnuDE120Settings, mnuTransfer, mnuHelp})
        SetMenuEnabled(m, true);
    for (QAction* a :
         {mnuSaveOnly, mnuSave, mnuImport, mnuExport, mnuPrint, mnuExportPdf, mnuWrite})
        a->setEnabled(true);
}

void MainWindow::DisableGui() {
    if (!transferRunning()) imageBeforeTransfer_ = mem();
    transferRunning_ = true;
    MSFlexGrid1->setEnabled(false);
    for (QMenu* m : {mnuFile, mnuEdit, mnuOptions, mnuDE120Settings, mnuTransfer, mnuHelp})
        SetMenuEnabled(m, false);
}

void MainWindow::setCaption(const QString& text) {
    caption_ = text;
#ifdef Q_OS_MACOS
    // There the mark is the dot in the close button.
    setWindowTitle(caption_ + QStringLiteral("[*]"));
    setWindowModified(markedModified_);
#else
    setWindowTitle(markedModified_ ? QStringLiteral("*") + caption_ : caption_);
#endif
}

bool MainWindow::transferRunning() const {
    // Over when EnableGui ran, or when the menus were given back some other way.
    return transferRunning_ && !mnuFile->menuAction()->isEnabled();
}

Image MainWindow::pendingImage() const {
    Image pending = transferRunning() ? imageBeforeTransfer_ : DE120Mem();
    de120::SaveDE120Data(grid_, pending, dataLoaded());
    return pending;
}

void MainWindow::updateModifiedMark() {
    const bool modified = imageDiffersFromSaved(pendingImage());
    if (modified == markedModified_) return;
    markedModified_ = modified;
    setCaption(caption_);
}

void MainWindow::openImage() {
    SaveDE120Data();
    switch (AskToSaveChanges()) {
    case MsgResult::Yes:
        saveImage();
        // A write that failed leaves the changes only here: do not put them at risk.
        if (lastSaveOutcome_ == SaveOutcome::Failed) return;
        break;
    case MsgResult::Cancel:
        return;
    default:
        break;
    }
    FileDialogRequest request;
    request.title = QStringLiteral("Open File");
    request.filters = {
        {QStringLiteral("VR-120 Files (*.120 *.tk1)"), QStringLiteral("*.120;*.tk1")},
        {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.initialDir = StartFolder;
    const std::optional<QString> chosen = files_.GetOpenFileName(request);
    if (!chosen || chosen->isEmpty()) return;

    // Read first: a file that cannot be read leaves the image, grid, file and caption as they were.
    Image loaded = mem();
    if (FileResult r = ReadImageFile(loaded, PathToCore(*chosen)); !r) {
        ShowErrorText(ui_, PathFromCore(r.error.Text()));
        return;
    }
    CurrentFilePath = *chosen;
    setCaption(BaseTitle + QStringLiteral(" - ") + CurrentFilePath);
    mem() = loaded;
    ParseDE120Data();
    SetChangeCheck();
    EnableGui();
    MSFlexGrid1->setEnabled(true);
}

void MainWindow::recordSaved() {
    if (saveSource_) {
        savedImage_ = *saveSource_;
        modifiedCheck_->start();
    } else {
        SetChangeCheck();
    }
}

void MainWindow::saveImage() {
    if (!saveSource_) SaveDE120Data();
    if (CurrentFilePath.isEmpty()) {
        saveImageAs();
        return;
    }
    if (FileResult r = WriteImageFile(imageToSave(), PathToCore(CurrentFilePath)); !r) {
        ShowErrorText(ui_, PathFromCore(r.error.Text()));
        lastSaveOutcome_ = SaveOutcome::Failed;
        return;
    }
    recordSaved();
    lastSaveOutcome_ = SaveOutcome::Saved;
}

void MainWindow::saveImageAs() {
    FileDialogRequest request;
    request.title = QStringLiteral("Save File As..");
    request.filters = {{QStringLiteral("VR-120 Files (*.120)"), QStringLiteral("*.120")},
                       {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    request.filterIndex = 1;
    request.hideReadOnly = true;
    // Answering No to the overwrite question starts afresh with a new dialog.
    for (;;) {
        if (!saveSource_) SaveDE120Data();
        const std::optional<QString> chosen = files_.GetSaveFileName(request);
        if (!chosen || chosen->isEmpty()) {
            lastSaveOutcome_ = SaveOutcome::Cancelled;
            return;
        }
        const std::string name = AddExtensionIfNoDot(PathToCore(*chosen), ".120");
        const QString shown = PathFromCore(name);
        if (FileExists(name)) {
            const MsgResult answer = ui_.MsgBox(
                shown + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                QStringLiteral("Save As"), MsgButtons::YesNoCancel, MsgIcon::Exclamation);
            if (answer == MsgResult::No) continue;
            if (answer != MsgResult::Yes) {
                SaveCancelled = true;
                lastSaveOutcome_ = SaveOutcome::Cancelled;
                return;
            }
        }
        if (FileResult r = WriteImageFile(imageToSave(), name); !r) {
            ShowErrorText(ui_, PathFromCore(r.error.Text()));
            lastSaveOutcome_ = SaveOutcome::Failed;
            return;
        }
        CurrentFilePath = shown;
        setCaption(BaseTitle + QStringLiteral(" - ") + CurrentFilePath);
        recordSaved();
        lastSaveOutcome_ = SaveOutcome::Saved;
        return;
    }
}

void MainWindow::setStatus(const QString& text) {
    Label1->setText(text);
}

void MainWindow::appendLog(const QString& line) {
    Text1->appendPlainText(line);
}

void MainWindow::clearLog() {
    Text1->clear();
}

void MainWindow::showStatusWindow(bool checked) {
    Text1->setVisible(checked);
    settings_.set(QStringLiteral("DebugWin"),
                  checked ? QStringLiteral("True") : QStringLiteral("False"));
    layoutControls();
}

void MainWindow::writeWindowSettings() {
    settings_.set(QStringLiteral("FilePath"), QDir::currentPath());
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) return;
    const bool maximised = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    settings_.set(QStringLiteral("WindowState"),
                  maximised ? QStringLiteral("2") : QStringLiteral("0"));
    if (maximised) return;
    auto store = [&](const char* key, int pixels) {
        settings_.set(QString::fromLatin1(key), QString::number(qRound(twips(pixels))));
    };
    store("Width", width());
    store("Height", height());
    store("Left", x());
    store("Top", y());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    writeWindowSettings();
    // During a transfer the image may be half received: the question and the save are about
    // the data as it was when the transfer began, with the grid's channels, never the half image.
    const bool transfer = transferRunning();
    const Image asked = transfer ? pendingImage() : Image{}; // what the question is about
    if (transfer ? imageDiffersFromSaved(asked) : IsDataChanged()) {
        const MsgResult answer = ui_.MsgBox(kChangedPrompt, QStringLiteral("DE120 Norvane"),
                                            MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MsgResult::Yes) {
            SaveCancelled = false;
            if (transfer) {
                // The transfer goes on while the boxes are open and may end meanwhile; the save
                // writes the data asked about and leaves the transfer's image alone.
                saveSource_ = &asked;
                saveImage();
                saveSource_ = nullptr;
            } else {
                saveImage();
            }
            if (SaveCancelled || lastSaveOutcome_ != SaveOutcome::Saved) {
                // Not written (a prompt cancelled, the dialog closed, or an error): stay open.
                SaveCancelled = false;
                event->ignore();
                return;
            }
        }
    }
    event->accept();
    emit closing();
}

} // namespace de120
