#pragma once
// The handicap exporter's progress window, in the centre of the screen; its mode ExportAll
// shows it and exports nothing.
#include "exporters/ui/ExporterProgressForm.h"

namespace kr::exporters {

class AVToXMLForm : public ExporterProgressForm {
  Q_OBJECT

 public:
  explicit AVToXMLForm(QWidget* parent = nullptr) : ExporterProgressForm("AVToXMLForm", 6192, 1176, true, parent) {}
};

}  // namespace kr::exporters
