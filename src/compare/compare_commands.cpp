#include "compare/compare_commands.h"

#include "editor/grid_view.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "qtcore/qt_text.h"
#include "workspace/list_table.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace de120 {

namespace {

void CompareWith(Workspace& workspace) {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Compare", "Compare With");
    request.filters = ImageOpenFilters();
    request.filterIndex = 1;
    const std::optional<QString> chosen = workspace.fileChooser().GetOpenFileName(request);
    if (!chosen || chosen->isEmpty()) return;
    const Result<Image> other = ReadImageFile(PathToCore(*chosen));
    if (!other) {
        ShowError(workspace.ui(), other.error());
        return;
    }
    // The current image as the grid shows it now.
    const Image current = workspace.document().image();
    auto* window = new CompareWindow(CompareImages(current, *other, QtTranslator()),
                                     QFileInfo(*chosen).fileName(), workspace.window());
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &CompareWindow::channelChosen, &workspace, [&workspace](int row) {
        if (workspace.document().transferring()) return;
        workspace.gridView().goToRow(row);
        workspace.gridView().setFocus();
    });
    // Closed with the window, and when the image it compares is replaced.
    QObject::connect(&workspace, &Workspace::imageReplaced, window, &QWidget::close);
    // It compares the image of the tab it was opened from.
    QObject::connect(&workspace, &Workspace::currentDocumentChanged, window, &QWidget::close);
    window->show();
}

} // namespace

void InstallCompareCommands(Workspace& workspace) {
    workspace.addAction(MenuSlot::FileExchange, QStringLiteral("mnuCompare"),
                        QCoreApplication::translate("Compare", "Co&mpare With..."),
                        Needs::ImageLoaded, [&workspace] { CompareWith(workspace); });
}

CompareWindow::CompareWindow(const ImageDifferences& d, const QString& otherName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QCoreApplication::translate("Compare", "Compare With ") + otherName);

    table_ = MakeListTable(
        {QString(), QCoreApplication::translate("Compare", "This image"), otherName}, this);
    table_->setObjectName(QStringLiteral("CompareTable"));

    auto add = [this](const QString& what, const QString& left, const QString& right,
                      int channelRow) {
        const int r = table_->rowCount();
        table_->insertRow(r);
        auto* first = new QTableWidgetItem(what);
        first->setData(Qt::UserRole, channelRow);
        table_->setItem(r, 0, first);
        table_->setItem(r, 1, new QTableWidgetItem(left));
        table_->setItem(r, 2, new QTableWidgetItem(right));
    };
    if (d.identical())
        add(QCoreApplication::translate("Compare", "Identical"), QString(), QString(), 0);
    for (const ChannelDifference& c : d.channels)
        add(ToQt(RowLabel(c.row)), FromTranslated(c.left), FromTranslated(c.right), c.row);
    for (const SettingDifference& s : d.settings)
        add(FromTranslated(s.label), FromTranslated(s.left), FromTranslated(s.right), 0);
    if (!d.otherBytes.empty()) {
        // Bytes are no side's: the offsets take the width of both.
        add(QCoreApplication::translate("Compare", "Other bytes"),
            FromTranslated(OtherBytesText(d.otherBytes, QtTranslator())), QString(), 0);
        table_->setSpan(table_->rowCount() - 1, 1, 1, 2);
    }
    // The two images side by side, sharing what the labels leave of the width.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    summary_ = new QLabel(FromTranslated(DifferenceSummary(d, QtTranslator())), this);
    summary_->setObjectName(QStringLiteral("CompareSummary"));

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        const int row = table_->item(r, 0)->data(Qt::UserRole).toInt();
        if (row > 0) emit channelChosen(row);
    });

    auto* close = new QPushButton(QCoreApplication::translate("Compare", "&Close"), this);
    close->setObjectName(QStringLiteral("CompareClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    resize(760, 440);
}

} // namespace de120
