/*
 * Reads the font names once, when a model is built, and sorts them without regard to case. A row
 * number is from then on the index into that list, which data and rowOf share.
 */
#include "sheeteditor/ui/FontNameModel.h"

#include <QFont>
#include <QFontDatabase>
#include <algorithm>

namespace kr::sheeteditor::ui {

namespace {

constexpr int kListFontSize = 10;

FontNameSource& source() {
  static FontNameSource current;
  return current;
}

}  // namespace

// Models already built keep their names; a new source counts for those built later.
void setFontNameSource(FontNameSource replacement) { source() = std::move(replacement); }

FontNameModel::FontNameModel(QObject* parent)
    : QAbstractListModel(parent), names_(source() ? source()() : QFontDatabase::families()) {
  std::sort(names_.begin(), names_.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
}

int FontNameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FontNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= names_.size()) return {};
  const QString& name = names_[index.row()];
  if (role == Qt::DisplayRole) return name;
  if (role == Qt::FontRole) return QFont(name, kListFontSize);
  return {};
}

int FontNameModel::rowOf(const QString& name) const {
  // Where names differ in case alone, the first in the sorted list wins.
  for (int row = 0; row < names_.size(); ++row)
    if (names_[row].compare(name, Qt::CaseInsensitive) == 0) return row;
  return -1;
}

}  // namespace kr::sheeteditor::ui
