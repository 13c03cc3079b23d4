// The channel lists that ship with the program (Qt resources in the multi-radio layout) and the
// File menu's "Import Stock List": a list and a bank chosen in StockListDialog, then imported as
// a CSV file is, its channels counted from the bank's first channel.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;

namespace de120 {

class Workspace;

struct StockList {
    QString title;    // "NOAA weather radio"
    QString resource; // ":/stock/noaa_weather.csv"
};
QList<StockList> StockLists();

// The bytes of a stock list's resource (empty when missing).
QByteArray StockListBytes(const StockList& list);

class StockListDialog : public QDialog {
    Q_OBJECT
  public:
    explicit StockListDialog(QWidget* parent = nullptr);
    int listIndex() const; // into StockLists()
    int bank() const;      // 0..9
    QComboBox* lists() const { return lists_; }
    QComboBox* banks() const { return banks_; }

  private:
    QComboBox *lists_, *banks_;
};

void ImportStockList(Workspace& workspace);

} // namespace de120
