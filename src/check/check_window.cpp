/*
 * Shows the findings of the channel check for the current tab in a dialog, applies the ticked
 * fixes and leads from a finding to its channel. refresh runs the check and rebuilds both
 * findings_ and the list; entry i of one belongs to entry i of the other, and fixChosen and
 * goToFinding rely on that. Edits reach refresh through a timer, a change of tab calls it directly
 * after the watched model has been replaced.
 */
#include "check/check_window.h"

#include "editor/grid_view.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace de120 {

namespace {

// A fix as the window names it; the mode or tag in it is the receiver's own.
QString FixText(const FindingFix& fix) {
    // An empty result means there is no fix; refresh takes it as the sign to give the row no check
    // box.
    switch (fix.kind) {
    case FindingFix::Kind::SetMode:
        return QCoreApplication::translate("CheckWindow", "Set mode to %1").arg(ToQt(fix.text));
    case FindingFix::Kind::SetTag:
        return fix.text.empty() ? QCoreApplication::translate("CheckWindow", "Clear the tag")
                                : QCoreApplication::translate("CheckWindow", "Set tag to %1")
                                      .arg(ToQt(fix.text));
    case FindingFix::Kind::SwapLimits:
        return QCoreApplication::translate("CheckWindow", "Swap the limits");
    case FindingFix::Kind::None:
        break;
    }
    return {};
}

} // namespace

QString FindingCount(std::size_t count) {
    // The count comes back in the translator's encoding, so it goes through FromTranslated and not
    // ToQt.
    return FromTranslated(FindingCountText(count, QtTranslator()));
}

namespace {

QString KindText(FindingKind kind) {
    switch (kind) {
    case FindingKind::UnusualMode:
        return QCoreApplication::translate("CheckWindow", "Mode");
    case FindingKind::ReversedSearchBand:
        return QCoreApplication::translate("CheckWindow", "Search band");
    case FindingKind::Duplicate:
        return QCoreApplication::translate("CheckWindow", "Duplicate");
    case FindingKind::TagCharacters:
        return QCoreApplication::translate("CheckWindow", "Tag");
    case FindingKind::MissingTag:
        return QCoreApplication::translate("CheckWindow", "No tag");
    }
    return {};
}

} // namespace

CheckWindow::CheckWindow(Workspace& workspace)
    : QDialog(workspace.window()), workspace_(workspace) {
    // InstallCheckCommands finds an open window by this name, so the two must stay the same.
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QCoreApplication::translate("CheckWindow", "Check Channels"));
    // The window deletes itself when closed, so no pointer to it should be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("CheckCount"));
    layout->addWidget(count_);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("CheckList"));
    list_->setAccessibleName(tr("Findings"));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(3);
    list_->setHeaderLabels({QCoreApplication::translate("CheckWindow", "Finding"),
                            QCoreApplication::translate("CheckWindow", "Kind"),
                            QCoreApplication::translate("CheckWindow", "Fix")});
    // The last section would otherwise stretch too and take space meant for the first column.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list_->setToolTip(
        QCoreApplication::translate("CheckWindow", "Double-click a finding to go to its channel"));
    layout->addWidget(list_, 1);
    auto* buttons = new QDialogButtonBox(this);
    fix_ = buttons->addButton(QCoreApplication::translate("CheckWindow", "&Fix"),
                              QDialogButtonBox::ActionRole);
    fix_->setObjectName(QStringLiteral("CheckFix"));
    fix_->setToolTip(QCoreApplication::translate(
        "CheckWindow", "Apply the fixes ticked, as one step Undo takes back"));
    auto* again = buttons->addButton(QCoreApplication::translate("CheckWindow", "Check &Again"),
                                     QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("CheckAgain"));
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CheckClose"));
    layout->addWidget(buttons);
    connect(fix_, &QPushButton::clicked, this, &CheckWindow::fixChosen);
    connect(again, &QPushButton::clicked, this, &CheckWindow::refresh);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { goToFinding(list_->indexOfTopLevelItem(item)); });
    // The signal comes for any change to an item, so the ticks are counted afresh. Rows without a
    // fix have no check state and read as unchecked.
    connect(list_, &QTreeWidget::itemChanged, this, [this] {
        bool any = false;
        for (int i = 0; i < list_->topLevelItemCount(); ++i)
            if (list_->topLevelItem(i)->checkState(2) == Qt::Checked) any = true;
        fix_->setEnabled(any);
    });
    // Every edit of the document shows in the grid's model: the list follows once the edit
    // is over. The model's signals end with it.
    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, &CheckWindow::refresh);
    // The current tab's: another tab made current is checked in its turn.
    watchCurrentGrid();
    connect(&workspace_, &Workspace::currentDocumentChanged, this, [this] {
        // The new tab's model is watched before the check runs, so later edits there are followed.
        watchCurrentGrid();
        refresh();
    });
    // Long findings wrap in the first column, which takes what the window grows by; the window
    // can be resized (the grip in its corner) and opens as wide as its findings need, within
    // the screen.
    list_->setWordWrap(true);
    list_->setUniformRowHeights(false);
    list_->setTextElideMode(Qt::ElideNone);
    setSizeGripEnabled(true);
    // The list must be filled before the size is chosen, because initialSize measures the
    // findings' texts.
    refresh();
    resize(initialSize());
}

void CheckWindow::watchCurrentGrid() {
    // Without this, edits in the tab left behind would go on starting the timer, and connections
    // would pile up with each change of tab.
    for (const QMetaObject::Connection& c : gridWatch_)
        disconnect(c);
    GridModel* model = workspace_.gridView().gridModel();
    // QTimer::start is overloaded; this picks the form without arguments, which can take signals
    // with any parameters.
    auto start = qOverload<>(&QTimer::start);
    gridWatch_ = {connect(model, &GridModel::gridReset, &refreshTimer_, start),
                  connect(model, &QAbstractItemModel::dataChanged, &refreshTimer_, start),
                  connect(model, &QAbstractItemModel::modelReset, &refreshTimer_, start)};
}

QSize CheckWindow::initialSize() const {
    int widest = 0;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        widest = std::max(widest,
                          list_->fontMetrics().horizontalAdvance(list_->topLevelItem(i)->text(0)));
    const int others = list_->header()->sectionSizeHint(1) + list_->header()->sectionSizeHint(2);
    // At least 640 wide: findings 700 wide with 150 for the other columns ask for 930. On a screen
    // with 1000 available, the next line cuts that to 900.
    QSize size(std::max(640, widest + others + 80), 420);
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 0.9);
    return size;
}

void CheckWindow::refresh() {
    const Translator translator = QtTranslator();
    findings_ = CheckChannels(workspace_.document().image(), translator);
    // Filling the list would emit itemChanged for the texts and ticks, each time recounting a
    // half-built list. The button is set once at the end instead.
    const QSignalBlocker blocker(list_);
    list_->clear();
    bool anyFix = false;
    for (const Finding& f : findings_) {
        auto* item = new QTreeWidgetItem(list_);
        const QString line = FromTranslated(f.line(translator));
        item->setText(0, line);
        item->setToolTip(0, line); // whole, where the column shows it wrapped or cut
        item->setText(1, KindText(f.kind));
        const QString fix = FixText(f.fix);
        if (!fix.isEmpty()) {
            item->setText(2, fix);
            // Each fix starts ticked, and since the list is rebuilt, a tick the user removed is
            // back after any refresh.
            item->setCheckState(2, Qt::Checked);
            anyFix = true;
        }
    }
    count_->setText(FindingCount(findings_.size()));
    fix_->setEnabled(anyFix);
}

void CheckWindow::fixChosen() {
    std::vector<Finding> chosen;
    // Row i stands for findings_[i]; the second bound keeps the index inside the vector.
    for (int i = 0; i < list_->topLevelItemCount() && i < static_cast<int>(findings_.size()); ++i)
        if (list_->topLevelItem(i)->checkState(2) == Qt::Checked)
            chosen.push_back(findings_[static_cast<std::size_t>(i)]);
    if (chosen.empty()) return;
    Document& document = workspace_.document();
    // All chosen fixes go into one edit call, which makes them the single undo step the button's
    // tooltip promises.
    document.edit("Fix Channels", [&chosen](Image& image) { ApplyFixes(chosen, image); });
    // Counts findings, not channels: a mode fix and a tag fix on the same channel make 2.
    const int fixed = static_cast<int>(chosen.size());
    workspace_.setStatus(
        QCoreApplication::translate("CheckWindow", "Fixed %n of the findings.", nullptr, fixed));
    // Rebuilds the list at once, without waiting for the timer, so that fixed findings do not stay
    // ticked.
    refresh();
}

void CheckWindow::goToFinding(int i) {
    // The index is -1 when the item is not a top-level one of the list.
    if (i < 0 || i >= static_cast<int>(findings_.size())) return;
    const Finding& f = findings_[static_cast<std::size_t>(i)];
    if (f.row < 1) return; // a search band: no channel to go to
    GridView& view = workspace_.gridView();
    view.setCurrentCell(f.row, 2);
    view.scrollToCell(f.row, 2);
    view.setFocus();
}

void InstallCheckCommands(Workspace& workspace) {
    workspace.addAction(MenuSlot::EditChannels, QStringLiteral("mnuCheckChannels"),
                        QCoreApplication::translate("CheckWindow", "C&heck Channels..."),
                        Needs::ImageLoaded, [&workspace] {
                            // The dialog is a child of the workspace's window, so findChild
                            // reaches it. An open window is checked again and brought forward, and
                            // no second one is made.
                            if (auto* open = workspace.window()->findChild<CheckWindow*>(
                                    QStringLiteral("CheckWindow"))) {
                                open->refresh();
                                open->raise();
                                open->activateWindow();
                                return;
                            }
                            // Nothing is deleted here: the parent window owns the dialog, and
                            // closing deletes it. show does not block, so the grid can be edited
                            // while the findings stay open.
                            auto* window = new CheckWindow(workspace);
                            window->show();
                        });
}

} // namespace de120
