/*
 * Builds the options window from a table of controls, one stacked page per panel, and keeps one
 * set of option values in step with the widgets. The constructor reads the values from the file
 * and loads them into the controls. The controls then hold the user's edits, which are stored back
 * on OK, on Cancel, on a call of values() and on destruction, when the file is written. Callers
 * choose the panel and set the names before exec, then read Action() and values().
 */
#include "reports/ui/ReportParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/ui/GridBuildReport.h"

namespace kr::reports::ui {

using platform::twipsToPixels;

namespace {

constexpr int kRowsPerColumn = 12;
constexpr long kCardTextLength = 100;

std::vector<std::string> listTexts(std::string_view list) {
  std::vector<std::string> texts;
  for (const OptionListEntry& entry : reportParameterListEntries(list)) texts.push_back(entry.text);
  return texts;
}

}  // namespace

ReportParameters::ReportParameters(const std::filesystem::path& dataFolder, model::GridSort& sorter, QWidget* parent)
    : QDialog(parent),
      dataFolder_(dataFolder),
      file_(platform::resolveInFolder(dataFolder, kReportParametersFile)),
      values_(loadReportParameters(file_)),
      controls_(listTexts) {
  setObjectName("ReportParameters");
  setWindowTitle(" ");
  setModal(true);
  layout_ = new QGridLayout(this);
  ReportTabs = new QStackedWidget(this);
  ReportTabs->setObjectName("ReportTabs");
  const auto all = reportParameterControls();
  // The page index must equal the panel number, because SetReportTabtoUse uses the panel number as
  // the stack index. A panel without controls still gets its page.
  for (int panel = 0; panel < kReportPanels; ++panel) {
    std::vector<OptionControl> mine;
    for (const OptionControl& control : all)
      if (control.panel == panel) mine.push_back(control);
    ReportTabs->addWidget(controls_.buildPage(mine, kRowsPerColumn, ReportTabs));
  }
  layout_->addWidget(ReportTabs, 0, 0);
  SortSelectFrame = new SortIncludePanel(controls_, sorter, this);

  auto* buttons = new QHBoxLayout;
  ReportHeader = new QPushButton("Report Header, Fonts, and Styles", this);
  ReportHeader->setObjectName("ReportHeader");
  connect(ReportHeader, &QPushButton::clicked, this,
          [this] { GridBuildReport::editHeader(this, dataFolder_, reportType_, fileExtension_, reportFileName_); });
  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  buttons->addWidget(ReportHeader);
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  layout_->addLayout(buttons, 2, 0, 1, 2);
  connect(OKButton, &QPushButton::clicked, this, &ReportParameters::OKButton_Click);

  if (platform::GridModel* cardText = controls_.grid("SCTextGrid"))
    cardText->applyStyle(platform::GridRange::cols(1, 1),
                         [](platform::CellStyle& s) { s.maxEditLen = kCardTextLength; });
  if (auto* blank = controls_.get<QCheckBox>("T0Check(0)")) {
    connect(blank, &QCheckBox::stateChanged, this, [this](int state) {
      if (QWidget* frame = controls_.frame("Report7Frame2")) frame->setVisible(state == Qt::Unchecked);
    });
  }
  controls_.load(values_);
  // Loading a check box that already has the loaded state sends no stateChanged, so the frame is
  // also set here: value 0 shows it, a ticked box hides it.
  if (QWidget* frame = controls_.frame("Report7Frame2")) frame->setVisible(values_.number("T0Check(0)") == 0);
  SetReportTabtoUse(0);
}

ReportParameters::~ReportParameters() {
  // The child widgets still exist while this body runs, so the controls can be read one last time
  // before the file is written.
  controls_.store(values_);
  saveReportParameters(values_, file_);
}

void ReportParameters::SetReportTabtoUse(int panel) {
  panel_ = panel;
  // A number outside 0 to kReportPanels - 1 hides the stack, but it stays in panel_ and still
  // decides the sort area.
  if (panel >= 0 && panel < kReportPanels) ReportTabs->setCurrentIndex(panel);
  ReportTabs->setVisible(panel >= 0 && panel < kReportPanels);
  const SortIncludeArea area = sortIncludeAreaFor(panel);
  layout_->removeWidget(SortSelectFrame);
  // For example, leftTwips 5000 puts the sort area in column 1 beside the panel with its parts
  // stacked; 200 puts it in row 1 below, with its parts side by side.
  if (area.leftTwips > 1000) {
    layout_->addWidget(SortSelectFrame, 0, 1);
  } else {
    layout_->addWidget(SortSelectFrame, 1, 0);
  }
  SortSelectFrame->setSideBySide(area.leftTwips < 1000);
  SortSelectFrame->setVisible(area.shown);
  SortSelectFrame->setIncludeShown(area.includeShown);
  if (QWidget* use = controls_.widget("T11List")) use->setVisible(area.useListShown);
  setFixedHeight(twipsToPixels(kFormHeight));
}

void ReportParameters::SetBallCountShown(bool shown) {
  QWidget* list = controls_.widget("T11List");
  if (list == nullptr) return;
  list->setVisible(shown);
  for (QLabel* label : findChildren<QLabel*>())
    if (label->buddy() == list) label->setVisible(shown);
}

void ReportParameters::applyCustomFieldCaptions() {
  for (const auto& [name, caption] : customFieldCheckCaptions(customFieldNames_))
    if (auto* box = controls_.get<QCheckBox>(name)) box->setText(platform::qs(caption));
}

void ReportParameters::showEvent(QShowEvent* event) {
  // Emptied on each show, so that the answer of an earlier run is not taken for the new one.
  action_.clear();
  if (SortSelectFrame->isVisibleTo(this)) SortSelectFrame->refreshSortSummary();
  applyCustomFieldCaptions();
  QDialog::showEvent(event);
}

void ReportParameters::SetSortGrid(platform::GridModel* grid) { SortSelectFrame->SetSortGrid(grid); }

const OptionValues& ReportParameters::values() {
  controls_.store(values_);
  return values_;
}

void ReportParameters::OKButton_Click() {
  controls_.store(values_);
  action_ = "OK";
  accept();
}

void ReportParameters::reject() {
  // Cancel keeps the edits as well: they stay in values_ and go to the file later, so a caller
  // must look at Action() to tell the two apart.
  controls_.store(values_);
  action_ = "Cancel";
  QDialog::reject();
}

}  // namespace kr::reports::ui
