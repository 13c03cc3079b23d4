/*
 * Runs the compare command from the menu to the window. The command picks the other side, an open
 * document or a file read for it, and ShowCompare ties the resulting window to the workspace's
 * signals. In the window, refresh() compares the two sides' images, keeps the result in
 * differences_ and has fill() rebuild the table, whose rows carry the numbers that carryRow()
 * later turns back into a channel or a setting. A carry edits one document and refreshes again.
 * The window listens to documents it does not own, so a listener has to be removed before its
 * document goes.
 */
#include "compare/compare_commands.h"

#include "editor/grid_view.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "workspace/list_table.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace de120 {

namespace {

// Opens the window on its two sides and keeps it with the window's tabs.
void ShowCompare(Workspace& workspace, CompareSide left, CompareSide right) {
    // Kept apart from the side, which is moved into the window, for the channelChosen handler
    // below.
    Document* shown = left.document;
    const bool file = right.document == nullptr;
    auto* window = new CompareWindow(std::move(left), std::move(right), workspace.window());
    // Nothing else owns the window for its own lifetime, so closing it is what deletes it; the
    // connections that have it as sender or receiver end with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &CompareWindow::channelChosen, &workspace,
                     [&workspace, shown](int row) {
                         // The comparison comes first: shown is followed only once it is known to
                         // be the workspace's current document. A double-click while another tab
                         // is in front, or during a transfer, does nothing.
                         if (&workspace.document() != shown || shown->transferring()) return;
                         workspace.gridView().goToRow(row);
                         workspace.gridView().setFocus();
                     });
    // A side's tab closing closes the window.
    QObject::connect(
        &workspace, &Workspace::documentClosing, window,
        [window](Document& document, GridView&) { window->documentClosing(document); });
    // Only with a file on the right. A window on two open images stays when the user changes tabs,
    // and closes when the tab of either side does.
    if (file) {
        // Closed with the window, and when the image it compares is replaced.
        QObject::connect(&workspace, &Workspace::imageReplaced, window, &QWidget::close);
        // It compares the image of the tab it was opened from.
        QObject::connect(&workspace, &Workspace::currentDocumentChanged, window, &QWidget::close);
    }
    window->show();
}

void CompareWithFile(Workspace& workspace) {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Compare", "Compare With");
    request.filters = ImageOpenFilters();
    request.filterIndex = 1;
    const std::optional<QString> chosen = workspace.fileChooser().GetOpenFileName(request);
    // A cancelled file dialog ends the command without a message; a file that cannot be read ends
    // it with the error and no window.
    if (!chosen || chosen->isEmpty()) return;
    const Result<Image> other = ReadImageFile(PathToCore(*chosen));
    if (!other) {
        ShowError(workspace.ui(), other.error());
        return;
    }
    // The current image as the grid shows it now, and as it changes; it can take what the file
    // holds.
    ShowCompare(workspace,
                {QCoreApplication::translate("Compare", "This image"), &workspace.document()},
                {QFileInfo(*chosen).fileName(), nullptr, *other});
}

void CompareWith(Workspace& workspace) {
    // Documents without a loaded image are left out, as is the current one, so the choice dialog
    // appears only when there is something to choose; otherwise the file dialog comes at once.
    std::vector<Document*> others;
    for (Document* d : workspace.documents())
        if (d != &workspace.document() && d->loaded()) others.push_back(d);
    if (others.empty()) {
        CompareWithFile(workspace);
        return;
    }
    // Another open image, or a file.
    QStringList names;
    // Same order as others, so the row chosen in the dialog is an index into both lists.
    for (Document* d : others)
        names << workspace.documentName(*d);
    CompareChoiceDialog choice(names, workspace.window());
    if (choice.exec() != QDialog::Accepted) return;
    const int chosen = choice.chosen();
    // -1 is the dialog's "An image file..." entry; the upper bound guards the index into others.
    if (chosen < 0 || chosen >= static_cast<int>(others.size())) {
        CompareWithFile(workspace);
        return;
    }
    Document& current = workspace.document();
    ShowCompare(workspace, {workspace.documentName(current), &current},
                {names[chosen], others[static_cast<std::size_t>(chosen)]});
}

} // namespace

void InstallCompareCommands(Workspace& workspace) {
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuCompare"),
                        QCoreApplication::translate("Compare", "Co&mpare With..."),
                        Needs::ImageLoaded, [&workspace] { CompareWith(workspace); });
}

namespace {
// Each table row keeps two numbers on its first item: the channel's grid row under Qt::UserRole
// and this one. At most one of them is above 0, and both are 0 on the "Identical" and "Other
// bytes" rows.
constexpr int kSettingRole = Qt::UserRole + 1; // the setting's index + 1 (0: none)
} // namespace

CompareChoiceDialog::CompareChoiceDialog(const QStringList& openImages, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CompareChoice"));
    setWindowTitle(QCoreApplication::translate("Compare", "Compare With"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("CompareChoiceList"));
    list_->addItems(openImages);
    // Has to stay the last entry: chosen() takes the last row for the file.
    list_->addItem(QCoreApplication::translate("Compare", "An image file..."));
    list_->setCurrentRow(0);
    auto* label =
        new QLabel(QCoreApplication::translate("Compare", "Compare this image &with:"), this);
    label->setBuddy(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking an entry, or Enter on it where the platform activates items that way,
    // accepts it without the OK button.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    list_->setFocus();
}

// With two open images the list has three entries: rows 0 and 1 are below 2 and returned as they
// are, row 2 gives -1. No current row is -1 already.
int CompareChoiceDialog::chosen() const {
    const int row = list_->currentRow();
    return row < list_->count() - 1 ? row : -1;
}

CompareWindow::CompareWindow(const ImageDifferences& d, const QString& otherName, QWidget* parent)
    : QDialog(parent) {
    // Both sides_ are still without a document, so build() makes no carry controls and into_ stays
    // null. No listener is added either: this window shows the differences it was given and does
    // not follow any image.
    build(QCoreApplication::translate("Compare", "This image"), otherName);
    differences_ = d;
    fill(d);
}

CompareWindow::CompareWindow(CompareSide left, CompareSide right, QWidget* parent)
    : QDialog(parent) {
    sides_[0] = std::move(left);
    sides_[1] = std::move(right);
    // The same document on both sides has nothing to carry.
    if (sides_[0].document == sides_[1].document) sides_[1].document = nullptr;
    // The sides have to be set before this, as build() makes the carry controls from them, and the
    // table has to exist before refresh() fills it.
    build(sides_[0].name, sides_[1].name);
    // A change of either document compares the whole images again, whichever rows changed. The
    // listener holds this window, so it must be removed before the window is gone.
    for (int i = 0; i < 2; ++i)
        if (Document* d = sides_[i].document)
            listeners_[i] = d->addListener([this](RowSpan) { refresh(); });
    refresh();
}

// A document still held here must be alive. One that closed earlier was already dropped by
// documentClosing(), so its listener is not removed twice.
CompareWindow::~CompareWindow() {
    for (int i = 0; i < 2; ++i)
        if (sides_[i].document) sides_[i].document->removeListener(listeners_[i]);
}

void CompareWindow::build(const QString& leftName, const QString& rightName) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QCoreApplication::translate("Compare", "Compare With ") + rightName);

    table_ = MakeListTable({QString(), leftName, rightName}, this);
    table_->setObjectName(QStringLiteral("CompareTable"));
    // The two images side by side, sharing what the labels leave of the width.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("CompareSummary"));

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // The number is on the first column's item, whichever cell was clicked; 0 means the row is
        // no channel, and nothing is selected in the grid.
        const int row = table_->item(r, 0)->data(Qt::UserRole).toInt();
        if (row > 0) emit channelChosen(row);
    });

    auto* close = new QPushButton(QCoreApplication::translate("Compare", "&Close"), this);
    close->setObjectName(QStringLiteral("CompareClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    // Without a document on either side into_ and the two buttons stay null, which updateButtons()
    // and carry() test through into_.
    if (sides_[0].document || sides_[1].document) {
        // Carrying across: into which side, the chosen row's difference or every one.
        into_ = new QComboBox(this);
        into_->setObjectName(QStringLiteral("CompareInto"));
        // The side's number goes with the entry because its place in the box can differ: if only
        // the right side is a document, side 1 is entry 0.
        for (int i = 0; i < 2; ++i)
            if (sides_[i].document) into_->addItem(sides_[i].name, i);
        auto* intoLabel = new QLabel(QCoreApplication::translate("Compare", "&Into:"), this);
        intoLabel->setBuddy(into_);
        carryRow_ = new QPushButton(QCoreApplication::translate("Compare", "Carry &Row"), this);
        carryRow_->setObjectName(QStringLiteral("CompareCarryRow"));
        carryAll_ = new QPushButton(QCoreApplication::translate("Compare", "Carry &All"), this);
        carryAll_->setObjectName(QStringLiteral("CompareCarryAll"));
        // Push buttons in a QDialog are auto-default, so Enter could otherwise press one and
        // change an image.
        for (QPushButton* b : {carryRow_, carryAll_})
            b->setAutoDefault(false);
        connect(carryRow_, &QPushButton::clicked, this, [this] { carryRow(table_->currentRow()); });
        connect(carryAll_, &QPushButton::clicked, this, &CompareWindow::carryAll);
        connect(table_, &QTableWidget::currentCellChanged, this, &CompareWindow::updateButtons);
        buttons->addWidget(intoLabel);
        buttons->addWidget(into_);
        buttons->addWidget(carryRow_);
        buttons->addWidget(carryAll_);
    }
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    resize(760, 440);
}

// Rebuilds all rows from d. differences_ must already hold the same differences, since
// updateButtons() reads it and carryRow() looks settings up in it by the index stored here.
void CompareWindow::fill(const ImageDifferences& d) {
    // Read before the rows are cleared, which loses it. With row 5 the last and current, carrying
    // it leaves five rows and min(5, 4) puts the keyboard on row 4.
    const int current = table_->currentRow();
    table_->setRowCount(0);
    auto add = [this](const QString& what, const QString& left, const QString& right,
                      int channelRow, int setting) {
        const int r = table_->rowCount();
        table_->insertRow(r);
        auto* first = new QTableWidgetItem(what);
        first->setData(Qt::UserRole, channelRow);
        first->setData(kSettingRole, setting);
        table_->setItem(r, 0, first);
        table_->setItem(r, 1, new QTableWidgetItem(left));
        table_->setItem(r, 2, new QTableWidgetItem(right));
    };
    if (d.identical())
        add(QCoreApplication::translate("Compare", "Identical"), QString(), QString(), 0, 0);
    for (const ChannelDifference& c : d.channels)
        add(ToQt(RowLabel(c.row)), FromTranslated(c.left), FromTranslated(c.right), c.row, 0);
    // Stored as index + 1, leaving 0 for rows that are no setting; carryRow() takes the 1 off
    // again.
    for (std::size_t i = 0; i < d.settings.size(); ++i) {
        const SettingDifference& s = d.settings[i];
        add(FromTranslated(s.label), FromTranslated(s.left), FromTranslated(s.right), 0,
            static_cast<int>(i) + 1);
    }
    if (!d.otherBytes.empty()) {
        // Bytes are no side's: the offsets take the width of both.
        add(QCoreApplication::translate("Compare", "Other bytes"),
            FromTranslated(OtherBytesText(d.otherBytes, QtTranslator())), QString(), 0, 0);
        table_->setSpan(table_->rowCount() - 1, 1, 1, 2);
    }
    summary_->setText(FromTranslated(DifferenceSummary(d, QtTranslator())));
    // The keyboard stays about where it was.
    if (current >= 0 && table_->rowCount() > 0)
        table_->setCurrentCell(std::min(current, table_->rowCount() - 1), 0);
    // Needed even when the current row stays the same, because Carry All depends on the new
    // differences.
    updateButtons();
}

// Returns a copy, so carry() can hold one side's image unchanged while it edits the other's
// document.
Image CompareWindow::sideImage(int side) const {
    const CompareSide& s = sides_[side];
    return s.document ? s.document->image() : s.image;
}

void CompareWindow::refresh() {
    differences_ = CompareImages(sideImage(0), sideImage(1), QtTranslator());
    fill(differences_);
}

void CompareWindow::updateButtons() {
    if (!into_) return;
    const bool target = into_->count() > 0;
    const int r = table_->currentRow();
    const QTableWidgetItem* item = r >= 0 ? table_->item(r, 0) : nullptr;
    // "Other bytes" and "Identical" have 0 under both roles, so Carry Row is disabled on them.
    const bool carriable =
        item && (item->data(Qt::UserRole).toInt() > 0 || item->data(kSettingRole).toInt() > 0);
    carryRow_->setEnabled(target && carriable);
    // Other bytes alone do not enable it: CarryDifferences() carries channels and settings only.
    carryAll_->setEnabled(target &&
                          (!differences_.channels.empty() || !differences_.settings.empty()));
}

// Runs change as one edit of the side chosen in the box, with the opposite side as its source: for
// side 1 that is 1 - 1, side 0. The table is compared anew afterwards, so carried rows drop out of
// it.
void CompareWindow::carry(const std::function<void(const Image& from, Image& to)>& change) {
    if (!into_ || into_->currentIndex() < 0) return;
    const int side = into_->currentData().toInt();
    Document* target = sides_[side].document;
    // The box keeps its entry after documentClosing() has cleared the side, so the pointer is
    // tested as well. A document in a transfer is not edited.
    if (!target || target->transferring()) return;
    const Image from = sideImage(1 - side);
    target->edit(kCarryDifferencesStep, [&](Image& mem) { change(from, mem); });
    refresh();
}

// r may be -1, as it is when the table has no current row; that and a row past the end do nothing.
void CompareWindow::carryRow(int r) {
    const QTableWidgetItem* item = r >= 0 && r < table_->rowCount() ? table_->item(r, 0) : nullptr;
    if (!item) return;
    const int channel = item->data(Qt::UserRole).toInt();
    const int setting = item->data(kSettingRole).toInt();
    if (channel > 0) {
        carry([channel](const Image& from, Image& to) { CarryChannel(channel, from, to); });
    } else if (setting > 0 && setting <= static_cast<int>(differences_.settings.size())) {
        // A copy, because refresh() replaces differences_ and the change must not refer into it.
        const SettingDifference which =
            differences_.settings[static_cast<std::size_t>(setting - 1)];
        carry([which](const Image& from, Image& to) { CarrySetting(which, from, to); });
    }
}

void CompareWindow::carryAll() {
    // Copied for the same reason as the setting in carryRow().
    const ImageDifferences all = differences_;
    carry([all](const Image& from, Image& to) { CarryDifferences(all, from, to); });
}

void CompareWindow::documentClosing(const Document& document) {
    for (int i = 0; i < 2; ++i)
        if (sides_[i].document == &document) {
            // The listener goes while the document still exists, then the pointer, so that the
            // destructor that follows close() leaves the document alone. The constructor keeps one
            // document from being on both sides, so at most one side matches.
            sides_[i].document->removeListener(listeners_[i]);
            sides_[i].document = nullptr;
            close();
        }
}

} // namespace de120
