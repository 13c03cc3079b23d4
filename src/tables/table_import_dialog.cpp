/*
 * Turns a table of radio channels, opened from a file or pasted, into channels of the open image,
 * through a dialog that previews the lines and what becomes of them. The source is read into
 * reading_, PlanImport makes plan_ from it with the ticks and typed tags, and the model draws the
 * preview through pointers to those dialog members. A new column or filter goes through reread,
 * which reads the source again; a new first channel, tick or tag needs just replan. The plan
 * reaches the image in accept, as one document edit, while a file in a layout with its own import
 * closes the dialog and goes to MergeIntoDocument. filling_ is set while code fills the widgets,
 * so their signals start no reading halfway.
 */
#include "tables/table_import_dialog.h"

#include "tables/list_file.h"
#include "tables/table_stream.h"

#include "check/channel_check.h"
#include "editor/grid_view.h"
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/csv_merge.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "qtcore/qt_text.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <unordered_map>

namespace de120 {

namespace {

// The fate picks the kind of answer and the line's outcome the reason within it: Filtered with
// TooFar and a km of 12.34 gives "left out: 12.3 km away".
QString FateText(const LineNote& note, const TableChannel& ch) {
    switch (note.fate) {
    case LineFate::Placed:
        // A negative km means that no distance was worked out, so the channel's label stands
        // alone.
        if (ch.km >= 0)
            return QCoreApplication::translate("TableImport", "%1 (%2 km)")
                .arg(ToQt(RowLabel(note.row)), QString::number(ch.km, 'f', 1));
        return ToQt(RowLabel(note.row));
    case LineFate::Filtered:
        // TooFar covers two cases: a line beyond the distance, and a line without a position,
        // which has no distance to compare and so cannot pass.
        if (ch.outcome == LineOutcome::TooFar)
            return ch.km >= 0
                       ? QCoreApplication::translate("TableImport", "left out: %1 km away")
                             .arg(QString::number(ch.km, 'f', 1))
                       : QCoreApplication::translate("TableImport", "left out: no position given");
        return QCoreApplication::translate("TableImport", "left out by the filter");
    case LineFate::NotChosen:
        return QCoreApplication::translate("TableImport", "left out");
    case LineFate::Mode:
        if (ch.outcome == LineOutcome::UnknownMode)
            return QCoreApplication::translate("TableImport", "skipped: mode %1 not known")
                .arg(ToQt(ch.sourceMode));
        return QCoreApplication::translate("TableImport", "skipped: %1 cannot be received")
            .arg(ToQt(ch.sourceMode));
    case LineFate::Frequency:
        switch (ch.outcome) {
        case LineOutcome::Blocked:
            return QCoreApplication::translate("TableImport", "skipped: in a blocked range");
        case LineOutcome::OutOfRange:
            return QCoreApplication::translate("TableImport", "skipped: above 1299.99975 MHz");
        // Whatever outcome is not named above is told as a missing frequency, so a new outcome
        // under this fate needs a case of its own.
        default:
            return QCoreApplication::translate("TableImport", "skipped: no frequency");
        }
    case LineFate::Duplicate:
        // For a duplicate, note.row is the channel that already holds the frequency, not one given
        // to this line.
        return QCoreApplication::translate("TableImport", "skipped: already in %1")
            .arg(ToQt(RowLabel(note.row)));
    case LineFate::NoRoom:
        return QCoreApplication::translate("TableImport", "skipped: no channel left");
    }
    return {};
}

// The point and distance count only while near is set, so values left over in a filter without it
// make no difference. Exact comparison of the doubles is enough, as the same text and spin box
// value read again give the same numbers.
bool SameFilter(const TableFilter& a, const TableFilter& b) {
    return a.column == b.column && a.values == b.values && a.near == b.near &&
           (!a.near ||
            (a.latitude == b.latitude && a.longitude == b.longitude && a.withinKm == b.withinKm));
}

// Decimal degrees as the point box takes them, the same in every locale ("40.02", "-105.27").
QString DegreesText(double degrees) {
    // Six decimals are written first and then the zeros taken off: 40.02 becomes "40.020000" and
    // then "40.02". The loop stops at the decimal point, so the zeros of a whole number such as
    // 100 stay.
    QString text = QString::number(degrees, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // A whole number is left with a bare point by the loop, "40." for 40, which goes here.
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

} // namespace

// The model keeps the pointers and copies nothing, so the caller must keep all four objects alive
// and call this again when the reading is replaced. The reset makes views drop their indexes into
// the old lines.
void TableImportModel::setContent(const TableReading* reading, const ImportPlan* plan,
                                  std::vector<bool>* chosen,
                                  std::vector<std::optional<std::string>>* tags) {
    beginResetModel();
    reading_ = reading;
    plan_ = plan;
    chosen_ = chosen;
    tags_ = tags;
    endResetModel();
}

// The lines are the same and only what is shown of them changes, so dataChanged is enough and
// keeps the current line and the scroll position, which a reset would lose. Without rows the last
// index would be row -1, hence the check.
void TableImportModel::planChanged() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// One row for each channel of the reading. A valid parent has no rows below it, as Qt expects of a
// flat table.
int TableImportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !reading_ ? 0 : static_cast<int>(reading_->channels.size());
}

int TableImportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Row r indexes four sequences side by side: the channels, the ticks, the typed tags and the
// plan's notes. The plan is checked for length because setReading installs a new reading before
// replan has made the plan for it, so views may ask while the notes still belong to the old one.
QVariant TableImportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !reading_) return {};
    const auto r = static_cast<std::size_t>(index.row());
    const TableChannel& ch = reading_->channels[r];
    // Relies on the ticks being as many as the channels, which setReading sees to before it hands
    // over the pointers.
    if (role == Qt::CheckStateRole && index.column() == Tick)
        return (*chosen_)[r] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole && index.column() == Goes && plan_ && r < plan_->notes.size()) {
        const LineNote& note = plan_->notes[r];
        // A line that gets no channel has its reason in gray; a placed one falls through to the
        // empty value below, which leaves the view's own color.
        if (note.fate != LineFate::Placed) return QColor(Qt::gray);
    }
    // The editor starts from the typed tag or the made one, not from the plan's, which may have
    // been altered to be unique.
    if (role == Qt::EditRole && index.column() == Tag) {
        if (tags_ && r < tags_->size() && (*tags_)[r]) return ToQt(*(*tags_)[r]);
        return ToQt(ch.tag);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Line:
        return ch.line;
    case Freq:
        return ToQt(ch.freq);
    case Mode:
        // Without a mode to set, the table's own word is shown, so the user can see what was not
        // understood or cannot be received.
        if (ch.mode.empty()) return ToQt(ch.sourceMode);
        // This case and the next tell the user that the mode was worked out and does not simply
        // repeat the table's.
        if (ch.modeSource == TableMode::Mixed)
            return QCoreApplication::translate("TableImport", "%1 (analog of %2)")
                .arg(ToQt(ch.mode), ToQt(ch.sourceMode));
        if (ch.modeSource == TableMode::None)
            return QCoreApplication::translate("TableImport", "%1 (band's mode)")
                .arg(ToQt(ch.mode));
        return ToQt(ch.mode);
    case Tag:
        // The tag the plan gives the line (made unique, or the user's), else the made one.
        if (plan_ && r < plan_->notes.size() && plan_->notes[r].fate == LineFate::Placed)
            return ToQt(plan_->notes[r].tag);
        if (tags_ && r < tags_->size() && (*tags_)[r]) return ToQt(*(*tags_)[r]);
        return ToQt(ch.tag);
    case Pref:
        // The receiver's words, as the grid shows them.
        return ch.pref ? QStringLiteral("On") : QStringLiteral("Off");
    case Goes:
        if (!plan_ || r >= plan_->notes.size()) return {};
        {
            QString text = FateText(plan_->notes[r], ch);
            // The note tells where the line goes but not whether a channel in use is lost there;
            // the planned channel with the same row does. The search runs through the planned
            // channels each time such a cell is drawn.
            if (plan_->notes[r].fate == LineFate::Placed)
                for (const PlannedChannel& p : plan_->channels)
                    if (p.row == plan_->notes[r].row && p.replacesInUse)
                        text += QCoreApplication::translate("TableImport",
                                                            " (replaces a channel in use)");
            return text;
        }
    default:
        return {};
    }
}

QVariant TableImportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order must follow the model's columns, with one entry for each. QT_TRANSLATE_NOOP just
    // marks the texts for extraction; they are translated below at each call, so the static array
    // holds no language.
    static const char* names[] = {"",
                                  QT_TRANSLATE_NOOP("TableImport", "Line"),
                                  QT_TRANSLATE_NOOP("TableImport", "Freq"),
                                  QT_TRANSLATE_NOOP("TableImport", "Mode"),
                                  QT_TRANSLATE_NOOP("TableImport", "Tag"),
                                  QT_TRANSLATE_NOOP("TableImport", "Pref"),
                                  QT_TRANSLATE_NOOP("TableImport", "Channel")};
    return section == 0 ? QString() : QCoreApplication::translate("TableImport", names[section]);
}

Qt::ItemFlags TableImportModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Tick) f |= Qt::ItemIsUserCheckable;
    if (index.column() == Tag) f |= Qt::ItemIsEditable;
    return f;
}

// Takes two edits, a typed tag and a tick, and writes both through to the dialog's vectors.
// choiceChanged then makes the dialog plan again, since one line's tick or tag can change the
// channel or tag of others.
bool TableImportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::EditRole && index.column() == Tag && tags_) {
        const auto r = static_cast<std::size_t>(index.row());
        if (r >= tags_->size()) return false;
        // What the receiver can show of the typed text, at most six characters.
        const QByteArray utf8 = value.toString().toUtf8();
        // One typed character may become several letters or none, so the limit of six counts what
        // comes out, not what was typed. Characters that cannot be shown are dropped and do not
        // use up a place.
        std::string shown;
        for (char c : DecodeTableBytes(
                 std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                 TableEncoding::Utf8))
            for (char t : TagLetters(c))
                if (ShowableTagCharacter(t) && shown.size() < 6) shown.push_back(t);
        // Spaces are cut after the limit, as the limit can leave one at the end: "AB CD E" is cut
        // to "AB CD " and then to "AB CD". Text with nothing left is still stored, as an empty
        // string, which differs from no typed tag: the made tag does not come back.
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        (*tags_)[r] = std::move(shown);
        emit dataChanged(index, index);
        emit choiceChanged();
        return true;
    }
    if (role != Qt::CheckStateRole || index.column() != Tick || !chosen_) return false;
    (*chosen_)[static_cast<std::size_t>(index.row())] =
        value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index);
    emit choiceChanged();
    return true;
}

// Builds the widgets first and connects them last, so filling the boxes here calls no handler. The
// widgets have the dialog or one of its rows as parent, and Qt deletes them with it.
TableImportDialog::TableImportDialog(Workspace& workspace)
    : QDialog(workspace.window()), workspace_(workspace) {
    setObjectName(QStringLiteral("TableImportDialog"));
    setWindowTitle(QCoreApplication::translate("TableImport", "Import Channels"));
    auto* layout = new QVBoxLayout(this);

    auto* sourceRow = new QHBoxLayout;
    source_ = new QLabel(QCoreApplication::translate(
                             "TableImport", "Open a CSV, TSV or semicolon file, or paste a table "
                                            "copied from a web page or a spreadsheet."),
                         this);
    source_->setObjectName(QStringLiteral("ImportSource"));
    source_->setWordWrap(true);
    auto* open = new QPushButton(QCoreApplication::translate("TableImport", "&Open File..."), this);
    open->setObjectName(QStringLiteral("ImportOpenFile"));
    auto* pasteButton =
        new QPushButton(QCoreApplication::translate("TableImport", "&Paste Table"), this);
    pasteButton->setObjectName(QStringLiteral("ImportPaste"));
    sourceRow->addWidget(source_, 1);
    sourceRow->addWidget(open);
    sourceRow->addWidget(pasteButton);
    layout->addLayout(sourceRow);

    auto* columns = new QHBoxLayout;
    auto* found = new QFormLayout;
    freqColumn_ = columnBox("ImportFreqColumn");
    tagColumn_ = columnBox("ImportTagColumn");
    modeColumn_ = columnBox("ImportModeColumn");
    prefColumn_ = columnBox("ImportPrefColumn");
    found->addRow(QCoreApplication::translate("TableImport", "&Frequency column:"), freqColumn_);
    found->addRow(QCoreApplication::translate("TableImport", "&Tag column:"), tagColumn_);
    found->addRow(QCoreApplication::translate("TableImport", "&Mode column:"), modeColumn_);
    found->addRow(QCoreApplication::translate("TableImport", "P&ref column:"), prefColumn_);
    auto* place = new QFormLayout;
    firstRow_ = new QComboBox(this);
    firstRow_->setObjectName(QStringLiteral("ImportFirstRow"));
    // The item's data is what replan reads: 0 asks for the first empty channel, any other number
    // is the row itself.
    firstRow_->addItem(QCoreApplication::translate("TableImport", "First empty channel"), 0);
    for (int row = 1; row <= kChannels; ++row)
        firstRow_->addItem(ToQt(RowLabel(row)), row);
    heldBox_ = new QComboBox(this);
    heldBox_->setObjectName(QStringLiteral("ImportHeldFrequency"));
    // The choice is stored as the enum's number and cast back in replan, so the items' order on
    // screen carries no meaning.
    heldBox_->addItem(QCoreApplication::translate("TableImport", "Skip the line"),
                      static_cast<int>(HeldFrequency::Skip));
    heldBox_->addItem(QCoreApplication::translate("TableImport", "Keep both"),
                      static_cast<int>(HeldFrequency::Keep));
    heldBox_->addItem(QCoreApplication::translate("TableImport", "Replace that channel"),
                      static_cast<int>(HeldFrequency::Replace));
    place->addRow(QCoreApplication::translate("TableImport", "First &channel:"), firstRow_);
    place->addRow(QCoreApplication::translate("TableImport", "A frequency already &held:"),
                  heldBox_);
    columns->addLayout(found);
    columns->addSpacing(16);
    columns->addLayout(place);
    columns->addStretch(1);
    layout->addLayout(columns);

    // The filters, shown where the table has what they need: a distance from a point (typed, or
    // the position of the line chosen in the preview), and the values of a column to take.
    nearRow_ = new QWidget(this);
    auto* nearLayout = new QHBoxLayout(nearRow_);
    nearLayout->setContentsMargins(0, 0, 0, 0);
    nearBox_ = new QCheckBox(QCoreApplication::translate("TableImport", "Only &within"), nearRow_);
    nearBox_->setObjectName(QStringLiteral("ImportNear"));
    withinKm_ = new QDoubleSpinBox(nearRow_);
    withinKm_->setObjectName(QStringLiteral("ImportWithinKm"));
    withinKm_->setRange(0, 20000);
    withinKm_->setDecimals(1);
    withinKm_->setSingleStep(5);
    withinKm_->setValue(50);
    withinKm_->setAccessibleName(QCoreApplication::translate("TableImport", "Distance in km"));
    auto* of = new QLabel(QCoreApplication::translate("TableImport", "&km of"), nearRow_);
    point_ = new QLineEdit(nearRow_);
    point_->setObjectName(QStringLiteral("ImportPoint"));
    point_->setPlaceholderText(QCoreApplication::translate("TableImport", "latitude, longitude"));
    point_->setAccessibleName(QCoreApplication::translate(
        "TableImport", "Point in decimal degrees, latitude then longitude"));
    of->setBuddy(point_);
    fromLine_ = new QPushButton(QCoreApplication::translate("TableImport", "From the chosen &line"),
                                nearRow_);
    fromLine_->setObjectName(QStringLiteral("ImportPointFromLine"));
    // Stays off until updateFromLine finds a current line with a position.
    fromLine_->setEnabled(false);
    nearLayout->addWidget(nearBox_);
    nearLayout->addWidget(withinKm_);
    nearLayout->addWidget(of);
    nearLayout->addWidget(point_, 1);
    nearLayout->addWidget(fromLine_);
    layout->addWidget(nearRow_);
    pointHint_ = new QLabel(QCoreApplication::translate(
                                "TableImport", "Type the point as latitude, longitude in decimal "
                                               "degrees, for example 39.96, -105.51."),
                            this);
    pointHint_->setObjectName(QStringLiteral("ImportPointHint"));
    pointHint_->setWordWrap(true);
    layout->addWidget(pointHint_);

    valuesRow_ = new QWidget(this);
    auto* valuesLayout = new QHBoxLayout(valuesRow_);
    valuesLayout->setContentsMargins(0, 0, 0, 0);
    auto* by =
        new QLabel(QCoreApplication::translate("TableImport", "Take lines &by:"), valuesRow_);
    choiceColumn_ = new QComboBox(valuesRow_);
    choiceColumn_->setObjectName(QStringLiteral("ImportChoiceColumn"));
    choiceColumn_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    by->setBuddy(choiceColumn_);
    choiceValues_ = new QListWidget(valuesRow_);
    choiceValues_->setObjectName(QStringLiteral("ImportChoiceValues"));
    // The values side by side, two lines of them in view (more scroll).
    choiceValues_->setFlow(QListView::LeftToRight);
    choiceValues_->setWrapping(true);
    choiceValues_->setResizeMode(QListView::Adjust);
    choiceValues_->setSpacing(2);
    // Three text heights for two lines leave room for the spacing around the items: a text height
    // of 16 and a frame of 1 give 48 + 4 = 52 pixels.
    choiceValues_->setFixedHeight(fontMetrics().height() * 3 + 4 * choiceValues_->frameWidth());
    valuesLayout->addWidget(by, 0, Qt::AlignTop);
    valuesLayout->addWidget(choiceColumn_, 0, Qt::AlignTop);
    valuesLayout->addWidget(choiceValues_, 1);
    layout->addWidget(valuesRow_);
    // The rows start hidden and fillFilters shows those the table can use. Hiding is more than
    // looks: filter and pointMissing leave a hidden row out of account.
    nearRow_->hide();
    pointHint_->hide();
    valuesRow_->hide();

    preview_ = new QTableView(this);
    preview_->setObjectName(QStringLiteral("ImportPreview"));
    preview_->setAccessibleName(tr("Channels to import"));
    model_ = new TableImportModel(this);
    preview_->setModel(model_);
    preview_->verticalHeader()->hide();
    preview_->horizontalHeader()->setStretchLastSection(true);
    preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(preview_, 1);

    rawNote_ = new QLabel(QCoreApplication::translate(
                              "TableImport", "No column was found for the frequency: choose it "
                                             "above. The table's first lines as they are:"),
                          this);
    rawNote_->setObjectName(QStringLiteral("ImportRawNote"));
    rawNote_->setWordWrap(true);
    raw_ = new QTableWidget(this);
    raw_->setObjectName(QStringLiteral("ImportRawColumns"));
    raw_->setAccessibleName(rawNote_->text());
    raw_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raw_->verticalHeader()->hide();
    layout->addWidget(rawNote_);
    layout->addWidget(raw_, 1);
    rawNote_->hide();
    raw_->hide();

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ImportSummary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(QCoreApplication::translate("TableImport", "&Import"),
                                 QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("ImportButton"));
    import_->setEnabled(false);
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ImportCancel"));
    layout->addWidget(buttons);

    connect(open, &QPushButton::clicked, this, &TableImportDialog::chooseFile);
    connect(pasteButton, &QPushButton::clicked, this, &TableImportDialog::paste);
    connect(buttons, &QDialogButtonBox::accepted, this, &TableImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QComboBox* box : {freqColumn_, tagColumn_, modeColumn_, prefColumn_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // Without this check, columnsFromTable would start a reading from boxes that are
            // cleared or half filled. A column chosen by hand reads the table afresh and drops the
            // ticks and typed tags.
            if (!filling_) reread();
        });
    for (QComboBox* box : {firstRow_, heldBox_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // These two boxes change where lines go, not which lines are read, so a new plan will
            // do.
            if (!filling_) replan();
        });
    connect(model_, &TableImportModel::choiceChanged, this, &TableImportDialog::replan);
    // The filters read the table again: which lines are kept, and their order, depend on them.
    const auto refilter = [this] {
        if (filling_) return;
        // A point half typed reads as no point: the table is read again only when the filter
        // it gives changes (the hint and the Import button follow at once).
        if (SameFilter(filter(), readWith_)) {
            replan();
            return;
        }
        reread(true);
    };
    connect(nearBox_, &QCheckBox::toggled, this, refilter);
    connect(withinKm_, &QDoubleSpinBox::valueChanged, this, [this, refilter] {
        // The distance and the point have no effect while the box is unticked, so changing them
        // then calls for nothing.
        if (nearBox_->isChecked()) refilter();
    });
    connect(point_, &QLineEdit::textChanged, this, [this, refilter] {
        if (nearBox_->isChecked()) refilter();
    });
    connect(fromLine_, &QPushButton::clicked, this, &TableImportDialog::pointFromChosenLine);
    // The selection model belongs to the view and was made by setModel above. Another setModel on
    // the view would make a new one, and this connection would have to be made again.
    connect(preview_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TableImportDialog::updateFromLine);
    // A model reset clears the current line without currentChanged, so the button has to follow
    // the reset as well.
    connect(model_, &QAbstractItemModel::modelReset, this, &TableImportDialog::updateFromLine);
    connect(choiceColumn_, &QComboBox::currentIndexChanged, this, [this, refilter] {
        if (filling_) return;
        // The new column's values must be in the list before filter looks at them. They come in
        // ticked and so filter nothing: leaving a column with 2 of 5 values ticked gives a
        // different filter and a new reading, leaving one fully ticked does not.
        fillValues();
        refilter();
    });
    connect(choiceValues_, &QListWidget::itemChanged, this, refilter);
    resize(760, 600);
}

QComboBox* TableImportDialog::columnBox(const char* objectName) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    // As wide as the table's column names, each time a table is read (not only at the first
    // showing, before any table).
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->addItem(QCoreApplication::translate("TableImport", "(none)"));
    return box;
}

void TableImportDialog::chooseFile() {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("TableImport", "Import Channels");
    request.filters = {
        {QCoreApplication::translate("TableImport", "Channel Tables (*.csv *.tsv *.txt)"),
         QStringLiteral("*.csv;*.tsv;*.txt")},
        {QCoreApplication::translate("TableImport", "All Files (*.*)"), QStringLiteral("*.*")}};
    request.hideReadOnly = true;
    const auto chosen = workspace_.fileChooser().GetOpenFileName(request);
    if (chosen && !chosen->isEmpty()) openFile(*chosen);
}

// Returns true when the table is now in the dialog. A file that cannot be read leaves the table
// shown before as it was; a layout with its own import returns false as well, with the dialog
// closed.
bool TableImportDialog::openFile(const QString& path) {
    // Read a piece at a time, keeping only the lines an import can use: a table of any size.
    Result<TableFile> read = ReadTableFile(PathToCore(path), &workspace_.document().image(), {});
    if (!read) {
        ShowError(workspace_.ui(), read.error());
        return false;
    }
    if (!read->otherTable) {
        // The layouts with an import of their own keep it (a list saved by a spreadsheet as
        // UTF-16 or with tabs read as the same list in UTF-8 with commas).
        reject();
        // reject ends the dialog's event loop, but the object lives until exec returns to
        // InstallTableImport, so workspace_ can still be used here. The file is read a second time
        // from its start, now by the other reader.
        const Result<CsvList> list = ReadListFile(PathToCore(path));
        if (!list)
            ShowError(workspace_.ui(), list.error());
        else
            MergeIntoDocument(workspace_, *list, QFileInfo(path).fileName());
        return false;
    }
    // One source is held at a time, for reread to read again: a path that is not empty means the
    // file, else the pasted text. Both are set only after the reading has succeeded.
    path_ = path;
    pasted_.clear();
    show(std::move(read).value(), QFileInfo(path).fileName());
    return true;
}

void TableImportDialog::paste() {
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        source_->setText(
            QCoreApplication::translate("TableImport", "The clipboard holds no text."));
        return;
    }
    // Through UTF-8, so characters of other scripts are told as such.
    const QByteArray utf8 = text.toUtf8();
    showText(
        DecodeTableBytes(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                         TableEncoding::Utf8),
        QCoreApplication::translate("TableImport", "the pasted table"));
}

// The text is kept in pasted_, as each change of column or filter reads it again.
void TableImportDialog::showText(const std::string& text, const QString& name) {
    path_.clear();
    pasted_ = text;
    show(ReadTableText(pasted_, &workspace_.document().image(), {}), name);
}

// Starts over with a new table. table_ comes first because columnsFromTable reads its header, and
// fillFilters comes last because it offers what the new reading_ holds.
void TableImportDialog::show(TableFile file, const QString& name) {
    table_ = std::move(file.table);
    name_ = name;
    // The word is just marked here and translated where it is put into the sentence.
    const char* sep = table_.separator == '\t'  ? QT_TRANSLATE_NOOP("TableImport", "tabs")
                      : table_.separator == ';' ? QT_TRANSLATE_NOOP("TableImport", "semicolons")
                                                : QT_TRANSLATE_NOOP("TableImport", "commas");
    source_->setText(QCoreApplication::translate("TableImport", "%1: %2 lines, separated by %3%4.")
                         // All at once: a name holding "%2" stays as it is.
                         .arg(name_, QString::number(file.reading.lines),
                              QCoreApplication::translate("TableImport", sep),
                              table_.decimalComma
                                  ? QCoreApplication::translate("TableImport", ", decimal commas")
                                  : QString()));
    columnsFromTable();
    // Unticking the box would otherwise run the filter's handler and read the source again before
    // this reading is in place.
    filling_ = true;
    nearBox_->setChecked(false); // the first reading takes every line (the point stays)
    filling_ = false;
    // openFile and showText read without a filter, and readWith_ must say so, or the next
    // comparison in the handler would be with the previous table's filter.
    readWith_ = {};
    setReading(std::move(file.reading));
    fillFilters();
}

// Offers the filters the reading has data for, leaving out columns with no values or marked as
// having too many. choices_ is a copy, so a later filtered reading, which replaces reading_, does
// not shrink the list the user ticks in.
void TableImportDialog::fillFilters() {
    filling_ = true;
    nearRow_->setVisible(reading_.coordinates);
    if (!reading_.coordinates) nearBox_->setChecked(false);
    choices_.clear();
    for (const ColumnValues& column : reading_.choices)
        if (!column.many && !column.values.empty()) choices_.push_back(column);
    choiceColumn_->clear();
    for (const ColumnValues& column : choices_)
        choiceColumn_->addItem(ToQt(column.name));
    valuesRow_->setVisible(!choices_.empty());
    filling_ = false;
    // The box's own signal was held back by filling_, so its values are filled in by hand.
    fillValues();
    // setReading has already planned, but whether the point is missing depends on the row shown or
    // hidden above, and with it the hint and the Import button.
    replan();
}

void TableImportDialog::fillValues() {
    // Setting an item's check state emits itemChanged, which would run the filter for each value
    // added.
    filling_ = true;
    choiceValues_->clear();
    const int k = choiceColumn_->currentIndex();
    if (k >= 0 && k < static_cast<int>(choices_.size())) {
        const ColumnValues& column = choices_[static_cast<std::size_t>(k)];
        choiceValues_->setAccessibleName(
            QCoreApplication::translate("TableImport", "Values of %1 to take")
                .arg(ToQt(column.name)));
        for (const ColumnValues::Value& value : column.values) {
            auto* item = new QListWidgetItem(
                QCoreApplication::translate("TableImport", "%1 (%2)")
                    .arg(value.text.empty() ? QCoreApplication::translate("TableImport", "(empty)")
                                            : ToQt(value.text),
                         QString::number(value.lines)),
                choiceValues_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    filling_ = false;
}

// Reads the filter off the widgets. With 3 of 5 values ticked it holds the column's name and those
// 3 texts, with 5 of 5 no column at all; with none ticked it holds the column and an empty list,
// which is not the same as no filter.
TableFilter TableImportDialog::filter() const {
    TableFilter f;
    const int k = choiceColumn_->currentIndex();
    // isHidden asks whether the row itself was hidden; isVisible would also be false while the
    // dialog is not yet on screen.
    if (!valuesRow_->isHidden() && k >= 0 && k < static_cast<int>(choices_.size())) {
        const ColumnValues& column = choices_[static_cast<std::size_t>(k)];
        std::vector<std::string> ticked;
        for (int i = 0; i < choiceValues_->count() && i < static_cast<int>(column.values.size());
             ++i)
            if (choiceValues_->item(i)->checkState() == Qt::Checked)
                ticked.push_back(column.values[static_cast<std::size_t>(i)].text);
        // Every value ticked: every line, as without the filter.
        if (ticked.size() < column.values.size()) {
            f.column = column.name;
            f.values = std::move(ticked);
        }
    }
    if (!nearRow_->isHidden() && nearBox_->isChecked())
        if (const std::optional<GeoPoint> point = ReadGeoPoint(FromQt(point_->text()))) {
            f.near = true;
            f.latitude = point->latitude;
            f.longitude = point->longitude;
            f.withinKm = withinKm_->value();
        }
    return f;
}

// Tests the same conditions as the distance part of filter, with an unreadable point. The two must
// stay in step, or a ticked distance that is not applied would no longer hold back the import.
bool TableImportDialog::pointMissing() const {
    return !nearRow_->isHidden() && nearBox_->isChecked() && !ReadGeoPoint(FromQt(point_->text()));
}

// Without a current line, as after a reset, or with one that has no position, there is no point to
// take and the button is off.
void TableImportDialog::updateFromLine() {
    const QModelIndex current = preview_->currentIndex();
    fromLine_->setEnabled(current.isValid() &&
                          current.row() < static_cast<int>(reading_.channels.size()) &&
                          reading_.channels[static_cast<std::size_t>(current.row())].located);
}

void TableImportDialog::pointFromChosenLine() {
    const QModelIndex current = preview_->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(reading_.channels.size())) return;
    const TableChannel& ch = reading_.channels[static_cast<std::size_t>(current.row())];
    if (!ch.located) return;
    // Both changes are made with the handlers held back, so the table is read once, by the call
    // below, and not once for the text and again for the tick.
    filling_ = true;
    // Six decimals keep the point to about a tenth of a meter. ch refers into reading_, which
    // reread replaces, so its values must be taken before that call.
    point_->setText(DegreesText(ch.latitude) + QStringLiteral(", ") + DegreesText(ch.longitude));
    nearBox_->setChecked(true);
    filling_ = false;
    reread(true);
}

void TableImportDialog::columnsFromTable() {
    // Clearing and filling the boxes changes their current index several times, and the handlers
    // must not act on that.
    filling_ = true;
    const TableColumns found = FindColumns(table_.header);
    const std::pair<QComboBox*, int> boxes[] = {{freqColumn_, found.frequency},
                                                {tagColumn_, found.tag},
                                                {modeColumn_, found.mode},
                                                {prefColumn_, found.pref}};
    for (const auto& [box, column] : boxes) {
        box->clear();
        box->addItem(QCoreApplication::translate("TableImport", "(none)"));
        for (const std::string& name : table_.header)
            box->addItem(ToQt(name));
        // Index 0 is "(none)", so a column not found, -1, selects 0 and column 3 selects 4. reread
        // takes the 1 off again.
        box->setCurrentIndex(column + 1);
    }
    filling_ = false;
}

// Reads the held source again with the columns and filter now in the widgets. keepChoices is true
// when a filter changed, so ticks and typed tags follow their lines, and false when a column
// changed, when the filters offered are built anew too.
void TableImportDialog::reread(bool keepChoices) {
    // The columns chosen (the coordinates where the names put them).
    TableColumns columns = FindColumns(table_.header);
    columns.frequency = freqColumn_->currentIndex() - 1;
    columns.tag = tagColumn_->currentIndex() - 1;
    columns.mode = modeColumn_->currentIndex() - 1;
    columns.pref = prefColumn_->currentIndex() - 1;
    TableFilter f = filter();
    // Other columns may offer other values: those ticks start afresh.
    if (!keepChoices) {
        f.column.clear();
        f.values.clear();
    }
    // The table read again: which lines are kept depends on the columns and the filter.
    readWith_ = f;
    const Image& image = workspace_.document().image();
    if (path_.isEmpty()) {
        // Just the reading is taken over; the header and first lines in table_ stay as show set
        // them.
        setReading(ReadTableText(pasted_, &image, columns, f).reading, keepChoices);
    } else {
        Result<TableFile> read = ReadTableFile(PathToCore(path_), &image, columns, f);
        if (!read) {
            ShowError(workspace_.ui(), read.error());
            return;
        }
        setReading(std::move(read->reading), keepChoices);
    }
    // Comes after setReading, since the values offered are those of the new reading.
    if (!keepChoices) fillFilters();
}

void TableImportDialog::setReading(TableReading reading, bool keepChoices) {
    // The ticks and typed tags of the lines read again, by line number.
    std::unordered_map<int, std::pair<bool, std::optional<std::string>>> kept;
    // This must run before reading_, chosen_ and tags_ are overwritten below. The map holds a
    // plain bool, as an element of vector<bool> is a proxy that would go on looking into the
    // vector.
    if (keepChoices)
        for (std::size_t i = 0; i < reading_.channels.size(); ++i)
            kept.emplace(reading_.channels[i].line, std::make_pair(chosen_[i], tags_[i]));
    reading_ = std::move(reading);
    chosen_.assign(reading_.channels.size(), true);
    tags_.assign(reading_.channels.size(), std::nullopt); // the tags are made afresh
    // With nothing kept the loop ends at once, and the defaults above stand.
    for (std::size_t i = 0; i < reading_.channels.size() && !kept.empty(); ++i)
        if (const auto found = kept.find(reading_.channels[i].line); found != kept.end()) {
            chosen_[i] = found->second.first;
            tags_[i] = found->second.second;
        }
    // The pointers are the same each time; the call is needed for the reset, and must follow the
    // resizing of both vectors, since views may ask for data at once.
    model_->setContent(&reading_, &plan_, &chosen_, &tags_);
    replan();
    // After replan, so the widths fit the texts of the new plan.
    preview_->resizeColumnsToContents();
    // A table the columns' names do not decide: its first lines, to map them by eye.
    const bool undecided = !reading_.frequencyColumn && !table_.header.empty();
    if (undecided) {
        raw_->clear();
        raw_->setColumnCount(static_cast<int>(table_.header.size()));
        raw_->setRowCount(static_cast<int>(table_.rows.size()));
        QStringList names;
        for (const std::string& name : table_.header)
            names << ToQt(name);
        raw_->setHorizontalHeaderLabels(names);
        // Cells beyond the header have no column to go in and are left out; a line shorter than
        // the header leaves its last cells blank.
        for (std::size_t r = 0; r < table_.rows.size(); ++r)
            for (std::size_t c = 0; c < table_.rows[r].size() && c < table_.header.size(); ++c)
                raw_->setItem(static_cast<int>(r), static_cast<int>(c),
                              new QTableWidgetItem(ToQt(table_.rows[r][c])));
        raw_->resizeColumnsToContents();
    }
    rawNote_->setVisible(undecided);
    raw_->setVisible(undecided);
}

// Works out again where the lines go, from the reading as it stands and the document's present
// image, without reading the source. plan_ is assigned in place, so the model's pointer to it
// holds; planChanged and summary both read it and so come after.
void TableImportDialog::replan() {
    ImportOptions options;
    options.firstRow = firstRow_->currentData().toInt();
    options.held = static_cast<HeldFrequency>(heldBox_->currentData().toInt());
    options.chosen = chosen_;
    options.tags = tags_;
    Document& document = workspace_.document();
    plan_ = PlanImport(document.image(), reading_, options);
    model_->planChanged();
    summary_->setText(summary());
    // A distance ticked without a point it can read: the hint, and nothing imported yet.
    pointHint_->setVisible(pointMissing());
    import_->setEnabled(!plan_.channels.empty() && !pointMissing());
}

// An empty name means that no table has been shown yet. The false asks for the words before an
// import; accept passes true for those after it.
QString TableImportDialog::summary() const {
    if (name_.isEmpty()) return {};
    QStringList lines;
    for (const std::string& line :
         ImportSummaryLines(plan_, name_.toUtf8().toStdString(), false, QtTranslator()))
        lines << FromTranslated(line);
    return lines.join(QLatin1Char('\n'));
}

void TableImportDialog::accept() {
    // Tested here as well, so that accept does not depend on the button being disabled.
    if (plan_.channels.empty() || pointMissing()) return;
    // A copy, so what is applied and then summed up is the same plan, whatever changes plan_
    // meanwhile.
    const ImportPlan plan = plan_;
    // Must be taken before the edit, to be compared with the rows after it. FirstChangedRow gives
    // 0 when no row differs, and the grid then stays where it is.
    const GridData before = workspace_.document().rows();
    workspace_.document().edit("Import " + FromQt(name_),
                               [&plan](Image& image) { ApplyImport(plan, image); });
    // The grid shows the first channel the import wrote.
    if (const int row = FirstChangedRow(before, workspace_.document().rows()))
        workspace_.gridView().goToRow(row);
    QStringList lines;
    for (const std::string& line :
         ImportSummaryLines(plan, name_.toUtf8().toStdString(), true, QtTranslator()))
        lines << FromTranslated(line);
    workspace_.setStatus(JoinSentences(lines)); // one sentence a line
    QDialog::accept();
}

// The action needs a loaded image because reading and planning both use it. The workspace is
// captured by reference and must outlive the action.
void InstallTableImport(Workspace& workspace) {
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuImportChannels"),
                        QCoreApplication::translate("TableImport", "Import &Channels..."),
                        Needs::ImageLoaded, [&workspace] {
                            // A new dialog for each call, so no table, filter or tick is carried
                            // over from the last import.
                            TableImportDialog dialog(workspace);
                            dialog.exec();
                        });
}

} // namespace de120
