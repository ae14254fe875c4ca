#pragma once
// The tournament exporter's progress window, shown while it exports every roster.
#include "exporters/ui/ExporterProgressForm.h"

namespace kr::exporters {

class KRToXMLForm : public ExporterProgressForm {
  Q_OBJECT

 public:
  explicit KRToXMLForm(QWidget* parent = nullptr) : ExporterProgressForm("KRToXMLForm", 8904, 2496, false, parent) {}

  void showBeforeWork() { ExporterProgressForm::showBeforeWork(kTitle); }
  static constexpr std::string_view kTitle = "Exporting players...";
};

}  // namespace kr::exporters
