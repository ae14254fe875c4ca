#pragma once
// The font list of the Format Cells dialog: one row per font name, sorted, each row written
// in its own font. The font of a row is made only when the row is painted, so a long list
// shows at once. Tests give a fixed list through setFontNameSource.
#include <QAbstractListModel>
#include <QStringList>
#include <functional>

namespace kr::sheeteditor::ui {

class FontNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit FontNameModel(QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The row of the name (compared without case); -1 when it is not listed.
  int rowOf(const QString& name) const;
  const QStringList& names() const { return names_; }

 private:
  QStringList names_;
};

// The screen's font families unless replaced; an empty source restores them.
using FontNameSource = std::function<QStringList()>;
void setFontNameSource(FontNameSource source);

}  // namespace kr::sheeteditor::ui
