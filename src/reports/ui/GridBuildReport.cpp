/*
 * Builds and runs the modal report layout builder, with pages for columns, header lines and fonts.
 * The caller's setters must come before the first show, which creates the model, opens the layout
 * and copies its settings into the controls. Column moves and font choices change the model at
 * once, while the other controls are read back only when Save is pressed. A save that is checked
 * and written accepts the dialog; leaving any other way asks first and discards the model's edits
 * with the dialog.
 */
#include "reports/ui/GridBuildReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "reports/ui/BuilderPrompts.h"
#include "reports/ui/ColumnChooserPanel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {
namespace {

using platform::qs;

}  // namespace

GridBuildReport::GridBuildReport(std::filesystem::path dataFolder, const ColumnValueSource* source, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), source_(source) {
  setObjectName("GridBuildReport");
  setWindowTitle("Report Layout Builder");
  auto* layout = new QVBoxLayout(this);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new platform::TextLabel("Report Layout Name", this));
  ReportName = new QLineEdit(this);
  ReportName->setObjectName("ReportName");
  useNameBoxRules(ReportName);
  nameRow->addWidget(ReportName, 1);
  layout->addLayout(nameRow);

  tabs_ = new QTabWidget(this);
  auto* columnsPage = new QWidget(tabs_);
  auto* columnsLayout = new QVBoxLayout(columnsPage);
  panel_ = new ColumnChooserPanel("Report Layout - items below will appear on report", columnsPage);
  columnsLayout->addWidget(panel_, 1);
  auto* perRow = new QHBoxLayout;
  perRow->addWidget(new platform::TextLabel("Print", columnsPage));
  GolfersPerRow = new QComboBox(columnsPage);
  GolfersPerRow->setObjectName("GolfersPerRow");
  // The entries run from 1 without gaps, so an index is the value less one: 3 per row is index 2.
  // The settings copy in both directions relies on this, as it does for the separator rows and
  // line colour.
  for (int n = 1; n <= 3; ++n) GolfersPerRow->addItem(QString::number(n));
  perRow->addWidget(GolfersPerRow);
  PerRowLabel = new platform::TextLabel(columnsPage);
  PerRowLabel->setObjectName("PerRowLabel");
  perRow->addWidget(PerRowLabel);
  perRow->addStretch();
  columnsLayout->addLayout(perRow);
  // Pages are added in the order of the Tab enum, because its values are used as page indexes for
  // hiding, showing and choosing help.
  tabs_->addTab(columnsPage, "Report Columns");
  tabs_->addTab(buildHeaderPage(), "Report Header");
  tabs_->addTab(buildFontsPage(), "Report Fonts and Style");
  layout->addWidget(tabs_, 1);

  // The page is looked up when Help is pressed, not when the button is made: the columns page
  // opens topic 9020 and the other two open 1161.
  ResetButton = addBuilderButtons(
      this, layout, "&Reset Default Column Widths and Row Heights", "&Save Report Layout",
      {.reset = [this] { ResetButton_Click(); },
       .save = [this] { SaveButton_Click(); },
       .cancel = [this] { CancelButton_Click(); },
       .help =
           [this] { platform::showHelpTopic(tabs_->currentIndex() == kColumnsTab ? kColumnsHelpTopic : kHelpTopic); }});

  resize(980, 600);
  shared::ApplyFonts(this);
}

GridBuildReport::~GridBuildReport() = default;

// Makes the header page's controls empty; prepare() fills the drop-down lists and
// settingsToControls() sets the values. The page is returned for the caller to add as a tab.
QWidget* GridBuildReport::buildHeaderPage() {
  auto* page = new QWidget(tabs_);
  auto* grid = new QGridLayout(page);
  auto* hint = new platform::TextLabel("Type in text or select item from the drop down list.", page);
  hint->setWordWrap(true);
  grid->addWidget(hint, 0, 1);
  for (int k = 0; k < 3; ++k) {
    QComboBox* box = ReportTitle[static_cast<std::size_t>(k)] = new QComboBox(page);
    // Being editable, a box accepts free text as well as a listed choice, and its edit text is
    // what gets saved.
    box->setEditable(true);
    box->setObjectName(QString("ReportTitle%1").arg(k + 1));
    box->setMinimumWidth(360);
    grid->addWidget(new platform::TextLabel(QString("Report Header %1").arg(k + 1), page), k + 1, 0);
    grid->addWidget(box, k + 1, 1);
  }
  PageNumber = new QCheckBox("Page Number", page);
  PageNumber->setObjectName("PageNumber");
  ReportDate = new QCheckBox("Report Date", page);
  ReportDate->setObjectName("ReportDate");
  ShowReportNumber = new QCheckBox("Report Number", page);
  ShowReportNumber->setObjectName("ShowReportNumber");
  ReportNumber = new QLineEdit(page);
  ReportNumber->setObjectName("ReportNumber");
  ReportNumber->setMaxLength(3);
  ReportNumber->setMaximumWidth(80);
  grid->addWidget(PageNumber, 4, 1);
  grid->addWidget(ReportDate, 5, 1);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(ShowReportNumber);
  numberRow->addWidget(ReportNumber);
  numberRow->addStretch();
  grid->addLayout(numberRow, 6, 1);
  grid->setRowStretch(7, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

// Makes the font boxes and line options. Index f is the same throughout: caption, box, button and
// fontOf() all take 0 for the title, 1 for the column headers and 2 for the body.
QWidget* GridBuildReport::buildFontsPage() {
  auto* page = new QWidget(tabs_);
  auto* grid = new QGridLayout(page);
  const char* captions[3] = {"Report Header", "Column Headers", "Report Body"};
  for (int f = 0; f < 3; ++f) {
    QLabel* box = FontBox[static_cast<std::size_t>(f)] = new platform::TextLabel(page);
    box->setObjectName(QString("FontBox%1").arg(f + 1));
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setMinimumWidth(260);
    box->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so eventFilter() watches for the mouse release to open the
    // font dialog.
    box->installEventFilter(this);
    auto* choose = new QPushButton("...", page);
    choose->setObjectName(QString("FontButton%1").arg(f + 1));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then open a
    // font dialog.
    choose->setAutoDefault(false);
    choose->setFixedWidth(36);
    connect(choose, &QPushButton::clicked, this, [this, f] { chooseFont(f); });
    grid->addWidget(new platform::TextLabel(captions[f], page), f, 0);
    grid->addWidget(box, f, 1);
    grid->addWidget(choose, f, 2, Qt::AlignTop);
  }
  HorizontalGrid = new QCheckBox("Display Horizontal Grid Lines", page);
  HorizontalGrid->setObjectName("HorizontalGrid");
  VerticalGrid = new QCheckBox("Display Vertical Grid Lines", page);
  VerticalGrid->setObjectName("VerticalGrid");
  Separator = new QCheckBox("Horizontal separator line between each row. (Makes reports easier to read)", page);
  Separator->setObjectName("Separator");
  grid->addWidget(HorizontalGrid, 3, 0, 1, 3);
  grid->addWidget(VerticalGrid, 4, 0, 1, 3);
  grid->addWidget(Separator, 5, 0, 1, 3);
  SeparatorDetails = new QWidget(page);
  auto* details = new QHBoxLayout(SeparatorDetails);
  details->setContentsMargins(24, 0, 0, 0);
  details->addWidget(new platform::TextLabel("Line between every", SeparatorDetails));
  SeparatorRows = new QComboBox(SeparatorDetails);
  SeparatorRows->setObjectName("SeparatorRows");
  for (int n = 1; n <= 12; ++n) SeparatorRows->addItem(QString::number(n));
  details->addWidget(SeparatorRows);
  details->addWidget(new platform::TextLabel("row(s).", SeparatorDetails));
  LineColour = new QComboBox(SeparatorDetails);
  LineColour->setObjectName("LineColour");
  LineColour->addItems({"Light gray line", "Gray line", "Black line"});
  details->addWidget(LineColour);
  details->addStretch();
  grid->addWidget(SeparatorDetails, 6, 0, 1, 3);
  grid->setRowStretch(7, 1);
  grid->setColumnStretch(1, 1);
  // Horizontal grid lines take the place of the separator, so ticking them clears it. Clearing a
  // ticked separator fires its own signal and runs followLines() as well; the call here covers the
  // case where it was already clear.
  connect(HorizontalGrid, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Separator->setChecked(false);
    followLines();
  });
  connect(Separator, &QCheckBox::toggled, this, [this] { followLines(); });
  return page;
}

// Choices count from 1 and the array from 0, so choice 5 goes to slot 4. A number outside 1 to 5
// is ignored, and a slot left empty adds no entry to the lists.
void GridBuildReport::SetReportHeaderItem(int i, std::string choice) {
  if (i >= 1 && i <= 5) headerChoices_[static_cast<std::size_t>(i - 1)] = std::move(choice);
}

// prepare() leaves the current page alone, so the page picked here is the one that opens. The
// header page stays reachable through its tab.
void GridBuildReport::showHeaderOnly() {
  setWindowTitle("Report Header");
  ReportName->setEnabled(false);
  tabs_->setTabVisible(kColumnsTab, false);
  tabs_->setCurrentIndex(kFontsTab);
}

// Runs a whole builder on the stack and returns when it closes. The result is not passed on, so
// the caller cannot tell from it whether the layout was saved.
void GridBuildReport::editHeader(QWidget* parent, const std::filesystem::path& dataFolder,
                                 const std::string& reportType, const std::string& extension,
                                 const std::string& layoutName) {
  GridBuildReport builder(dataFolder, nullptr, parent);
  const bool tournament = extension == ".rt";
  const std::vector<std::string> choices =
      tournament ? std::vector<std::string>{"(Tournament Name)", "(Course Name Played)", "(Date - <RoundDate>)",
                                            "(Current Round - <Round#> on <RoundDate>)", LayoutBuilderModel::kNoLine}
                 : std::vector<std::string>{"(Roster Name)", LayoutBuilderModel::kNoLine};
  // Tournament layouts fill all five slots; roster layouts fill two and leave the other three
  // empty. The setters have to run before exec(), since showing the dialog triggers prepare(),
  // which reads them.
  for (std::size_t i = 0; i < choices.size(); ++i) builder.SetReportHeaderItem(static_cast<int>(i) + 1, choices[i]);
  builder.SetReportType(reportType);
  builder.SetFileExtension(extension);
  builder.ReportName->setText(qs(layoutName));
  builder.SetTag("EDIT");
  builder.showHeaderOnly();
  builder.exec();
}

void GridBuildReport::showEvent(QShowEvent* event) {
  // Prepares once, so a later show keeps the model and its edits, and a caller that ran prepare()
  // itself does not lose them.
  if (!prepared_) prepare();
  QDialog::showEvent(event);
}

void GridBuildReport::prepare() {
  prepared_ = true;
  model_ = std::make_unique<LayoutBuilderModel>(dataFolder_, reportType_, fileExtension_, source_);
  // The model gets the header choices before it opens a layout, so they are in place for both a
  // new and a stored one.
  for (int i = 1; i <= 5; ++i) model_->SetReportHeaderItem(i, headerChoices_[static_cast<std::size_t>(i - 1)]);
  BuilderOpening opening = BuilderOpening::Ready;
  if (tag_ == "EDIT") {
    opening = model_->openEdit(ReportName->text().toStdString());
    // A permanent layout opens as a copy, so the box takes the model's name for it. That is the
    // name SaveButton_Click() will check.
    ReportName->setText(qs(model_->openingName()));
    ResetButton->show();
  } else {
    model_->openNew();
    ResetButton->hide();
  }
  if (opening == BuilderOpening::PermanentCopy) {
    tell("This is a permanent system report layout and cannot be altered, a copy has been created to edit.");
  } else if (opening == BuilderOpening::Unreadable) {
    tell("This Report Layout cannot be loaded, you may want to delete it and create a new one.");
  }
  // The lists must be filled before settingsToControls(): clearing a box wipes its edit text, and
  // the first entry added becomes the current one. The stored titles then overwrite that.
  for (QComboBox* box : ReportTitle) {
    box->clear();
    for (const std::string& choice : headerChoices_)
      if (!choice.empty()) box->addItem(qs(choice));
  }
  PerRowLabel->setText(qs(model_->perRowLabel()));
  settingsToControls();
  // The panel keeps these functions, which refer to the model directly; the model must outlive
  // their use, and replacing it calls for another bind().
  LayoutBuilderModel& model = *model_;
  panel_->bind(
      model.columns(), model.columns().groupNames(reportType_, true),
      [&model](std::size_t from, std::size_t before) { return model.addColumn(from, before); },
      [&model](std::size_t from, std::size_t before) { return model.removeColumn(from, before); });
}

// Copies the model's settings into the controls; controlsToSettings() is the reverse, and a
// setting added to one belongs in the other.
void GridBuildReport::settingsToControls() {
  filling_ = true;
  const LayoutSettings& s = model_->settings;
  // A stored 2 selects index 1. A stored 0 gives index -1, which selects nothing and reads back as
  // 0.
  GolfersPerRow->setCurrentIndex(s.golfersPerRow - 1);
  for (int k = 0; k < 3; ++k)
    ReportTitle[static_cast<std::size_t>(k)]->setEditText(qs(s.titles[static_cast<std::size_t>(k)]));
  PageNumber->setChecked(s.pageNumber);
  ReportDate->setChecked(s.reportDate);
  ShowReportNumber->setChecked(s.reportNumber);
  ReportNumber->setText(qs(s.reportNumberText));
  HorizontalGrid->setChecked(s.horizontalGrid);
  VerticalGrid->setChecked(s.verticalGrid);
  Separator->setChecked(s.separator);
  SeparatorRows->setCurrentIndex(s.separatorRows - 1);
  LineColour->setCurrentIndex(s.lineColour - 1);
  filling_ = false;
  // A check box signals only when its state changes, so a layout whose values match the controls'
  // current state would leave the separator rows' visibility unset without this call.
  followLines();
  showFonts();
}

// Fonts are missing here on purpose of the flow: chooseFont() has already written them to the
// model.
void GridBuildReport::controlsToSettings() {
  LayoutSettings& s = model_->settings;
  s.golfersPerRow = GolfersPerRow->currentIndex() + 1;
  // Reads the edit text rather than the index, so typed lines and picked choices are saved alike.
  for (int k = 0; k < 3; ++k)
    s.titles[static_cast<std::size_t>(k)] = ReportTitle[static_cast<std::size_t>(k)]->currentText().toStdString();
  s.pageNumber = PageNumber->isChecked();
  s.reportDate = ReportDate->isChecked();
  s.reportNumber = ShowReportNumber->isChecked();
  s.reportNumberText = ReportNumber->text().toStdString();
  s.horizontalGrid = HorizontalGrid->isChecked();
  s.verticalGrid = VerticalGrid->isChecked();
  s.separator = Separator->isChecked();
  s.separatorRows = SeparatorRows->currentIndex() + 1;
  s.lineColour = LineColour->currentIndex() + 1;
}

// Shows the separator box only without horizontal grid lines, and its details only while it is
// ticked. It reads the checked states, so it works before the page has been shown.
void GridBuildReport::followLines() {
  Separator->setVisible(!HorizontalGrid->isChecked());
  SeparatorDetails->setVisible(Separator->isChecked());
}

// Returns a reference into the model's settings, so assigning through it changes the layout. Any
// index other than 0 or 1 gives the body font. The model must exist.
LayoutFont& GridBuildReport::fontOf(int f) {
  LayoutSettings& s = model_->settings;
  return f == 0 ? s.title : f == 1 ? s.columnHeaders : s.body;
}

void GridBuildReport::showFonts() {
  for (int f = 0; f < 3; ++f) {
    const LayoutFont& font = fontOf(f);
    QFont shown(qs(font.name));
    // QFont accepts only point sizes above zero, so a stored size of 0 is shown at 1; the stored
    // value itself does not change.
    shown.setPointSize(std::max(1, font.size));
    // The style is a bit set: 1 is bold, 2 is italic and 3 is both.
    shown.setBold(font.style & 1);
    shown.setItalic(font.style & 2);
    FontBox[static_cast<std::size_t>(f)]->setFont(shown);
    FontBox[static_cast<std::size_t>(f)]->setText(qs(fontBoxText(font)));
  }
}

void GridBuildReport::chooseFont(int f) {
  LayoutFont& font = fontOf(f);
  const auto choice = platform::prompter().chooseFont(
      {font.name, static_cast<double>(font.size), (font.style & 1) != 0, (font.style & 2) != 0});
  // Cancelling the font dialog leaves the layout's font as it was.
  if (!choice) return;
  // The dialog works with a fractional size but the layout stores a whole number. Bold and italic
  // together are packed as 1 + 2 = 3, which showFonts() unpacks again.
  font = {choice->name, static_cast<int>(platform::RoundHalfEven(choice->size)),
          (choice->bold ? 1 : 0) + (choice->italic ? 2 : 0)};
  showFonts();
}

bool GridBuildReport::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button counts, and returning true ends the event here. Other events, and releases on
  // other widgets, go on to the base class.
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int f = 0; f < 3; ++f) {
      if (watched != FontBox[static_cast<std::size_t>(f)]) continue;
      chooseFont(f);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool GridBuildReport::SaveButton_Click() {
  // The controls have to be copied first, since both the check and the save work on the model's
  // settings.
  controlsToSettings();
  const BuilderSave check = model_->checkSave(ReportName->text().toStdString());
  if (!confirmSave(check)) {
    if (check.showColumns) {
      // The columns page may be hidden by showHeaderOnly(), so it is made visible again when the
      // check points there. In that mode the name box is disabled and cannot take the focus.
      tabs_->setTabVisible(kColumnsTab, true);
      tabs_->setCurrentIndex(kColumnsTab);
    } else if (ReportName->isEnabled()) {
      ReportName->setFocus();
    }
    return false;
  }
  // Saves under the name the check returned. A failed write leaves the dialog open with the edits
  // intact.
  if (!model_->save(check.name)) {
    tell("This Report Layout could not be saved.");
    return false;
  }
  accept();
  return true;
}

void GridBuildReport::CancelButton_Click() {
  // Asks on each cancel, whether or not anything changed. A Yes calls the base reject(), because
  // this class's own would come straight back here.
  if (platform::prompter().message({.text = "Do you want to cancel this Report Layout?  Any changes will be lost.",
                                    .title = "Cancel?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .icon = platform::MessageIcon::Question,
                                    .defaultButton = std::nullopt}) == platform::MessageResult::Yes)
    QDialog::reject();
}

// Sends Escape and the window's close button through the same question as Cancel.
void GridBuildReport::reject() { CancelButton_Click(); }

void GridBuildReport::ResetButton_Click() {
  model_->resetColumnWidths();
  tell(
      "The default columns widths and row heights have been reset.  Next time you use the report layout, theses "
      "defaults "
      "will be used.");
  // The reset is offered once per opening, and hiding the button also shows that it has been done.
  ResetButton->hide();
}

}  // namespace kr::reports::ui
