/*
 * Offers the channels of the current tab's chosen rows for copying into another open image, with a
 * preview that is worked out again after every choice. The menu entry's object keeps a list of the
 * other tabs' documents, refreshed whenever tabs are added, switched, replaced or closed, and
 * hands a copy of it to a modal dialog. The dialog reads the source channels once, on
 * construction, and plans against the target without changing it. Only accepting makes the copy,
 * and the plan it returns then replaces the preview, so the lines for the log and status must be
 * read after that.
 */
#include "editor/channel_copy_dialog.h"

#include "document/carry_channels.h"
#include "editor/grid_view.h"
#include "grid/bulk_edit.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "qtcore/translations.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace de120 {

namespace {

// Fixes the translation context for this file. Literals passed in are wrapped in QT_TRANSLATE_NOOP
// at the call, because the translation tools cannot see through this helper; without the mark a
// text would stay untranslated.
QString Tr(const char* text) {
    return QCoreApplication::translate("ChannelCopyDialog", text);
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines)
        shown << FromTranslated(line);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

// The source document is not kept: its records are read here, and later plans and the copy itself
// use those. Signals are connected after the boxes are filled, since adding the first item to a
// combo box already changes its index and would run replan() before plan_ and copy_ exist.
ChannelCopyDialog::ChannelCopyDialog(const Document& source, const QString& sourceName,
                                     RowSpan rows, std::vector<OpenImage> targets, QWidget* parent)
    : QDialog(parent), channels_(ReadChannelRecords(source.image(), rows)), sourceName_(sourceName),
      images_(std::move(targets)) {
    setObjectName(QStringLiteral("frmCopyChannels"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "Copy Channels To")));
    int inUse = 0;
    for (const ChannelRecord& channel : channels_)
        inUse += ChannelRecordInUse(channel) ? 1 : 0;
    // translate() fills %n itself and picks the plural form from inUse. The three remaining places
    // are filled by one arg() call, so a percent sign in an image's name is not taken for a
    // placeholder.
    auto* from =
        new QLabel(QCoreApplication::translate("ChannelCopyDialog",
                                               "%1 to %2 of %3: %n channels in use", nullptr, inUse)
                       .arg(ToQt(RowLabel(rows.first)), ToQt(RowLabel(rows.last)), sourceName),
                   this);
    from->setObjectName(QStringLiteral("lblCopyFrom"));

    targets_ = new QComboBox(this);
    targets_->setObjectName(QStringLiteral("cboCopyTarget"));
    for (const OpenImage& image : images_)
        targets_->addItem(image.name);
    first_ = new QComboBox(this);
    first_->setObjectName(QStringLiteral("cboCopyFirst"));
    // This entry takes index 0, so that each following index equals its channel row: index 5 is
    // row 5. options() relies on this and passes the index on as the row.
    first_->addItem(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "The first empty channel")));
    for (int row = 1; row <= kLastChannelRow; ++row)
        first_->addItem(ToQt(RowLabel(row)));

    auto* held = new QGroupBox(
        Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "A frequency the image holds already")), this);
    held->setObjectName(QStringLiteral("fraCopyHeld"));
    skip_ = new QRadioButton(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "&Skip it")), held);
    skip_->setObjectName(QStringLiteral("optCopySkip"));
    keep_ = new QRadioButton(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "&Keep it as well")), held);
    keep_->setObjectName(QStringLiteral("optCopyKeep"));
    replace_ =
        new QRadioButton(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "&Replace that channel")), held);
    replace_->setObjectName(QStringLiteral("optCopyReplace"));
    // The three buttons exclude each other because they share the group box as parent. One is
    // checked from the start, so a choice always exists.
    skip_->setChecked(true);
    auto* heldLayout = new QVBoxLayout(held);
    for (QRadioButton* b : {skip_, keep_, replace_})
        heldLayout->addWidget(b);

    plan_ = new QLabel(this);
    plan_->setObjectName(QStringLiteral("lblCopyPlan"));
    plan_->setWordWrap(true);
    // Image names appear in these lines; plain text keeps one that looks like markup from being
    // rendered as such.
    plan_->setTextFormat(Qt::PlainText);
    plan_->setMinimumWidth(plan_->fontMetrics().averageCharWidth() * 72);

    auto* buttons = new QDialogButtonBox(this);
    copy_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "&Copy")),
                               QDialogButtonBox::AcceptRole);
    copy_->setObjectName(QStringLiteral("cmdCopy"));
    copy_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    // accept() is virtual, so this runs the dialog's own override, which makes the copy before
    // closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "&Into:")), targets_);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "&First channel:")), first_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(from);
    layout->addLayout(form);
    layout->addWidget(held);
    layout->addWidget(plan_);
    layout->addWidget(buttons);

    // The plan follows every choice, and a screen reader hears it with the button.
    connect(targets_, &QComboBox::currentIndexChanged, this, &ChannelCopyDialog::replan);
    connect(first_, &QComboBox::currentIndexChanged, this, &ChannelCopyDialog::replan);
    for (QRadioButton* b : {skip_, keep_, replace_})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, one off and one on; reacting to the one
            // switched on plans once per change.
            if (on) replan();
        });
    targets_->setFocus();
    replan();
}

// The box and images_ are filled in the same order, so the index serves both. With no images the
// index is -1 and the result is null, which callers must check.
Document* ChannelCopyDialog::target() const {
    const int i = targets_->currentIndex();
    return i >= 0 && i < static_cast<int>(images_.size())
               ? images_[static_cast<std::size_t>(i)].document
               : nullptr;
}

ChannelCopyOptions ChannelCopyDialog::options() const {
    ChannelCopyOptions options;
    // Row 0 stands for the first empty channel; both index 0 and the -1 of an empty selection give
    // it.
    options.firstRow = first_->currentIndex() > 0 ? first_->currentIndex() : 0;
    options.held = keep_->isChecked()      ? HeldFrequency::Keep
                   : replace_->isChecked() ? HeldFrequency::Replace
                                           : HeldFrequency::Skip;
    return options;
}

// Without a target the plan is empty, and an empty plan disables Copy. The false passed to the
// summary asks for the wording of a copy still to come; doneLines() passes true.
void ChannelCopyDialog::replan() {
    const Document* into = target();
    planned_ = into ? PlanChannelCopy(into->image(), channels_, options()) : ChannelCopyPlan{};
    const QString lines = Lines(ChannelCopySummaryLines(
        planned_, sourceName_.toUtf8().toStdString(), false, QtTranslator()));
    plan_->setText(lines);
    copy_->setEnabled(into && !planned_.channels.empty());
    copy_->setAccessibleDescription(lines);
}

QStringList ChannelCopyDialog::doneLines() const {
    QStringList lines;
    for (const std::string& line : ChannelCopySummaryLines(
             planned_, sourceName_.toUtf8().toStdString(), true, QtTranslator()))
        lines << FromTranslated(line);
    return lines;
}

void ChannelCopyDialog::accept() {
    Document* into = target();
    if (!into) return;
    // Overwrites the preview with what was really done, which doneLines() and plan() then report.
    planned_ = CopyChannelsInto(*into, channels_, options());
    if (planned_.channels.empty()) {
        replan(); // nothing to copy: the dialog stays and says why
        return;
    }
    QDialog::accept();
}

// ---- the entry

ChannelCopying::ChannelCopying(Workspace& workspace) : QObject(&workspace), workspace_(workspace) {
    setObjectName(QStringLiteral("ChannelCopying"));
    QMenu& menu = workspace.menu(MenuSlot::EditChannels);
    action_ =
        menu.addAction(QCoreApplication::translate("ChannelCopyDialog", "Copy Ch&annels To..."));
    action_->setObjectName(QStringLiteral("mnuCopyChannelsTo"));
    connect(action_, &QAction::triggered, this, &ChannelCopying::copyTo);
    // The window enables the menus by its mode; this entry also needs another image.
    connect(&menu, &QMenu::aboutToShow, this, &ChannelCopying::updateAction);
    connect(&workspace, &Workspace::imageReplaced, this, &ChannelCopying::updateAction);
    // The other images are the workspace's other tabs, by the names their tabs show.
    auto follow = [this] { followTabs(nullptr); };
    connect(&workspace, &Workspace::documentAdded, this, follow);
    connect(&workspace, &Workspace::currentDocumentChanged, this, follow);
    connect(&workspace, &Workspace::imageReplaced, this, follow);
    // The closing document may still be in the workspace's list, so it is named to be left out;
    // otherwise others_ would keep a pointer to a document about to go.
    connect(&workspace, &Workspace::documentClosing, this,
            [this](Document& closing, GridView&) { followTabs(&closing); });
    followTabs(nullptr);
}

void ChannelCopying::followTabs(const Document* closing) {
    std::vector<OpenImage> images;
    for (Document* document : workspace_.documents())
        if (document != closing) images.push_back({workspace_.documentName(*document), document});
    setOtherImages(std::move(images));
}

// Drops null entries and the current document, so callers may pass the full tab list, as
// followTabs() does. The pointers are not owned.
void ChannelCopying::setOtherImages(std::vector<OpenImage> images) {
    std::erase_if(images, [this](const OpenImage& image) {
        return !image.document || image.document == &workspace_.document();
    });
    others_ = std::move(images);
    updateAction();
}

void ChannelCopying::updateAction() {
    const Document& current = workspace_.document();
    action_->setEnabled(!others_.empty() && current.loaded() && !current.transferring() &&
                        workspace_.gridView().isEnabled());
}

void ChannelCopying::copyTo() {
    followTabs(nullptr); // the names as the tabs show them now (a Save As renames one)
    // followTabs() has just renewed the entry's state, so this check is current and also covers a
    // direct call.
    if (!action_->isEnabled()) return;
    GridView& view = workspace_.gridView();
    view.closeEditor();
    const Document& source = workspace_.document();
    const RowSpan rows = BlockOrBank(source.rows(), view.rowSelection());
    // An image without a file path has no file name to show, so a phrase takes its place.
    const QString name = source.path().empty()
                             ? Tr(QT_TRANSLATE_NOOP("ChannelCopyDialog", "the current image"))
                             : QFileInfo(PathFromCore(source.path())).fileName();
    ChannelCopyDialog dialog(source, name, rows, others_, workspace_.window());
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList lines = dialog.doneLines();
    // The log gets one entry per line, while the status line takes them joined into one text.
    for (const QString& line : lines)
        workspace_.appendLog(line);
    workspace_.setStatus(JoinSentences(lines));
}

void InstallChannelCopying(Workspace& workspace) {
    // The workspace becomes the parent in the constructor and deletes the object with itself.
    new ChannelCopying(workspace);
}

} // namespace de120
