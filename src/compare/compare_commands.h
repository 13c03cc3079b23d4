// File > "Compare With...": the differences between the current image, as the grid shows it,
// and another image file, in a window; double-clicking a channel row selects it in the grid.
#pragma once

#include "compare/image_compare.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace de120 {

class Workspace;

void InstallCompareCommands(Workspace& workspace);

class CompareWindow : public QDialog {
    Q_OBJECT
  public:
    // differences as CompareImages words them with QtTranslator(); otherName: how the other
    // side is headed (its file name).
    CompareWindow(const ImageDifferences& differences, const QString& otherName,
                  QWidget* parent = nullptr);

    QTableWidget& table() { return *table_; }
    // "12 channels and 2 settings differ", over the table.
    QLabel& summary() { return *summary_; }

  signals:
    // A channel row was double-clicked: grid row 1..640.
    void channelChosen(int row);

  private:
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace de120
