/*
 * Builds the options dialog of a custom report: a sort and include panel, a page of check boxes
 * taken from the option table, and a row of buttons. The constructor loads values_ into controls_,
 * and both OK and values() store the controls back into values_. The report type, names and folder
 * set from outside are read when the header button is clicked, so they can be set after
 * construction but must be in place by then.
 */
#include "reports/ui/ReportCustParameters.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/HelpTopic.h"
#include "platform/ui/Twips.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/ui/GridBuildReport.h"

namespace kr::reports::ui {

ReportCustParameters::ReportCustParameters(model::GridSort& sorter, QWidget* parent)
    : QDialog(parent),
      values_(customReportOptionControls()),
      controls_([](std::string_view) { return std::vector<std::string>{}; }) {
  setObjectName("ReportCustParameters");
  setWindowTitle("Custom Reports");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  SortSelectFrame = new SortIncludePanel(controls_, sorter, this);
  SortSelectFrame->setSortCancelShown(true);
  layout->addWidget(SortSelectFrame);
  // Of the table's entries the check boxes alone become controls on this page, at most four to a
  // column, while values_ is made from the whole table.
  std::vector<OptionControl> headerOptions;
  for (const OptionControl& control : customReportOptionControls())
    if (control.kind == OptionKind::Check) headerOptions.push_back(control);
  layout->addWidget(controls_.buildPage(headerOptions, 4, this));
  if (QWidget* frame = controls_.frame("HeaderOptionsFrame")) {
    if (auto* box = qobject_cast<QGroupBox*>(frame)) box->setTitle("Body Header");
    frame->hide();  // the report viewer shows it for layouts with hole columns
  }

  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton("&Help", this);
  help->setObjectName("Help");
  ReportHeader = new QPushButton("Report Fonts, Style, and Header", this);
  ReportHeader->setObjectName("ReportHeader");
  connect(ReportHeader, &QPushButton::clicked, this,
          [this] { GridBuildReport::editHeader(this, dataFolder_, reportType_, fileExtension_, reportFileName_); });
  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  CancelButton = new QPushButton("Cancel", this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->hide();
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(ReportHeader);
  buttons->addWidget(OKButton);
  layout->addLayout(buttons);
  connect(OKButton, &QPushButton::clicked, this, &ReportCustParameters::OKButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  controls_.load(values_);
  // Comes after the panel is made because it uses SortSelectFrame; style 0 shows the include part
  // until a caller picks another style.
  SetupFormStyle(0);
}

ReportCustParameters::~ReportCustParameters() = default;

void ReportCustParameters::SetupFormStyle(int style) {
  SortSelectFrame->setIncludeShown(style == 0);
  setFixedWidth(platform::twipsToPixels(kFormWidth));
}

const OptionValues& ReportCustParameters::values() {
  // Storing first means the result holds what the controls show now, even if OK was not pressed.
  controls_.store(values_);
  return values_;
}

void ReportCustParameters::showEvent(QShowEvent* event) {
  SortSelectFrame->refreshSortSummary();
  QDialog::showEvent(event);
}

void ReportCustParameters::OKButton_Click() {
  controls_.store(values_);
  returnResult_ = "OK";
  accept();
}

}  // namespace kr::reports::ui
