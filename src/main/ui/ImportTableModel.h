#pragma once
// The parsed rows of an import as a table for a grid view, read where they are held. With a
// mapping row, row 0 is left to the field choices and the data start at row 1.
#include <QAbstractTableModel>

#include "main/import/DelimitedFile.h"

namespace kr::main::ui {

class ImportTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  ImportTableModel(const import::ParsedTable& table, bool mappingRow, QObject* parent = nullptr);

  // The rows have changed: the view reads them anew.
  void reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const import::ParsedTable& table_;
  int firstDataRow_;
};

}  // namespace kr::main::ui
