// File > "Import Channels...": a channel table from a CSV, TSV or semicolon file, or pasted from
// a web page's table or a spreadsheet, into the channels. The dialog shows what it found (the
// columns, each changeable), a preview of the lines with a tick each, where they go (the first
// channel, what to do with a frequency already held) and what that will replace; Import makes
// it one undo step. A table with coordinates can be taken only within a distance of a point,
// nearest first; one with a service, use or tag column by the values ticked. Files in the own
// layout or CHIRP's go through their own import as before.
#pragma once

#include "tables/channel_table.h"
#include "tables/import_plan.h"
#include "tables/table_stream.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTableWidget;

namespace de120 {

class Workspace;

// The preview's lines: a tick, the line number, what it becomes and where it goes. The tag is
// the one the plan makes, and can be typed over.
class TableImportModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Tick, Line, Freq, Mode, Tag, Pref, Goes, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;
    // tags: per line, the tag the user typed over the made one.
    void setContent(const TableReading* reading, const ImportPlan* plan, std::vector<bool>* chosen,
                    std::vector<std::optional<std::string>>* tags);
    void planChanged();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  signals:
    void choiceChanged(); // a tick or a tag

  private:
    const TableReading* reading_ = nullptr;
    const ImportPlan* plan_ = nullptr;
    std::vector<bool>* chosen_ = nullptr;
    std::vector<std::optional<std::string>>* tags_ = nullptr;
};

class TableImportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TableImportDialog(Workspace& workspace);

    // Reads a table file. A file in the own or CHIRP layout is handed to that import and the
    // dialog closes; a file that cannot be read is reported. True when the table is shown.
    bool openFile(const QString& path);
    // Shows decoded text as the table (name: what the summary calls it).
    void showText(const std::string& text, const QString& name);
    // Takes the clipboard's text.
    void paste();

    const ImportPlan& plan() const { return plan_; }
    const ChannelTable& table() const { return table_; }
    QString summary() const;
    // The lines taken as the filter controls say (the same filter as de120 import's --only,
    // --near and --within).
    TableFilter filter() const;

    // Import: the plan applied to the document as one undo step.
    void accept() override;

  private:
    void chooseFile();
    void columnsFromTable();
    void show(TableFile file, const QString& name);
    // keepChoices: the ticks and typed tags kept for the lines read again (by line number).
    void setReading(TableReading reading, bool keepChoices = false);
    void reread(bool keepChoices = false); // the columns or the filter changed
    void fillFilters();                    // the filter controls for the table read
    void fillValues();                     // the ticks for the values of the column chosen
    void pointFromChosenLine();
    void updateFromLine();
    bool pointMissing() const; // the distance ticked, the point not readable
    void replan();             // the first channel, the held-frequency choice or the ticks changed
    QComboBox* columnBox(const char* objectName);

    Workspace& workspace_;
    ChannelTable table_;
    TableReading reading_;
    ImportPlan plan_;
    std::vector<bool> chosen_;
    std::vector<std::optional<std::string>> tags_;
    std::vector<ColumnValues> choices_; // the columns offered to take lines by, and their values
    TableFilter readWith_;              // the filter the reading shown was read with
    QString name_;
    QString path_;       // the file shown, read again when the columns change
    std::string pasted_; // or the text
    bool filling_ = false;

    QLabel* source_ = nullptr;
    QComboBox* freqColumn_ = nullptr;
    QComboBox* tagColumn_ = nullptr;
    QComboBox* modeColumn_ = nullptr;
    QComboBox* prefColumn_ = nullptr;
    QComboBox* firstRow_ = nullptr;
    QComboBox* heldBox_ = nullptr;
    QWidget* nearRow_ = nullptr; // shown for a table with coordinates
    QCheckBox* nearBox_ = nullptr;
    QDoubleSpinBox* withinKm_ = nullptr;
    QLineEdit* point_ = nullptr;
    QPushButton* fromLine_ = nullptr;
    QLabel* pointHint_ = nullptr;
    QWidget* valuesRow_ = nullptr; // shown for a table with a service, use or tag column
    QComboBox* choiceColumn_ = nullptr;
    QListWidget* choiceValues_ = nullptr;
    QTableView* preview_ = nullptr;
    QLabel* rawNote_ = nullptr;   // shown when no column holds the frequency,
    QTableWidget* raw_ = nullptr; // with the table's first lines as they are
    TableImportModel* model_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* import_ = nullptr;
};

void InstallTableImport(Workspace& workspace);

} // namespace de120
