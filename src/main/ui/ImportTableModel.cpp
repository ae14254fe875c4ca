/*
 * Shows a parsed table in a grid view without copying it, by shifting the view's row numbers by
 * firstDataRow_. The table is held by reference and must outlive the model, and reload() has to
 * follow a change of its rows.
 */
#include "main/ui/ImportTableModel.h"

#include "platform/grid/GridColumnLetters.h"
#include "platform/ui/QtText.h"

namespace kr::main::ui {

ImportTableModel::ImportTableModel(const import::ParsedTable& table, bool mappingRow, QObject* parent)
    : QAbstractTableModel(parent), table_(table), firstDataRow_(mappingRow ? 1 : 0) {}

void ImportTableModel::reload() {
  beginResetModel();
  endResetModel();
}

int ImportTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rowCount()) + firstDataRow_;
}

int ImportTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.columnCount();
}

QVariant ImportTableModel::data(const QModelIndex& index, int role) const {
  if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || index.row() < firstDataRow_) return {};
  // With a mapping row, view row 1 reads table row 0.
  const std::string_view cell = table_.cell(index.row() - firstDataRow_, index.column());
  return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QVariant ImportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return platform::qs(platform::gridColumnLetters(section + 1));
  // Numbers the data rows from 1: with a mapping row, section 0 stays blank and section 1 shows 1.
  return section < firstDataRow_ ? QVariant() : QVariant(section - firstDataRow_ + 1);
}

}  // namespace kr::main::ui
