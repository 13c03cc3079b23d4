// A read-only table for listing things (backups, differences): whole rows selected one at a
// time, no editing, no row numbers, the last column taking the rest of the width.
#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>

namespace de120 {

// Sets table up so.
inline void SetUpAsList(QTableView* table) {
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
}

// A view over model set up so.
inline QTableView* MakeListView(QAbstractItemModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setModel(model);
    SetUpAsList(table);
    return table;
}

inline QTableWidget* MakeListTable(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    SetUpAsList(table);
    return table;
}

} // namespace de120
