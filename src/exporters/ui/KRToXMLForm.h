#pragma once
// The tournament exporter's progress window, shown while it exports every roster: the
// caption "Working..." without window buttons, and the progress control naming the work.
#include <QWidget>

namespace kr::shared {
class Working;
}

namespace kr::exporters {

class KRToXMLForm : public QWidget {
  Q_OBJECT

 public:
  explicit KRToXMLForm(QWidget* parent = nullptr);

  // Shows the window and lets it paint once before the work, which does not yield, starts.
  void showBeforeWork();

  shared::Working* Working1;
};

}  // namespace kr::exporters
