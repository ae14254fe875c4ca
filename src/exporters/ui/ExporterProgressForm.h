#pragma once
// The progress window of an exporter, shown while it works in mode ExportAll: the caption
// "Working..." without window buttons, and the progress control `Working1` naming the work.
#include <QWidget>

#include <string_view>

namespace kr::shared {
class Working;
}

namespace kr::exporters {

class ExporterProgressForm : public QWidget {
  Q_OBJECT

 public:
  // Shows the window and lets it paint once before the work starts; the work then lets it
  // repaint as it goes.
  // An empty title leaves the progress control unstarted.
  void showBeforeWork(std::string_view title);

  shared::Working* Working1;

 protected:
  ExporterProgressForm(const char* name, double widthTwips, double heightTwips, bool centred, QWidget* parent);

 private:
  bool centred_;
};

}  // namespace kr::exporters
