/*
 * Builds and runs the modal view builder, a dialog whose controls edit a model that exists only
 * once prepare() has run. The caller sets the list type, extension, tag and name first, because
 * the first show reads them to create the model, open a new or stored view and bind the column
 * panel to it. Column moves and the frozen count go straight into the model, so saving has just
 * the name left to take from the controls. Save and Cancel both go through save(), which keeps the
 * dialog open when a check or the write fails.
 */
#include "reports/ui/GridBuildList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "reports/editors/LayoutNames.h"
#include "reports/ui/BuilderPrompts.h"
#include "reports/ui/ColumnChooserPanel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {

GridBuildList::GridBuildList(std::filesystem::path dataFolder, const ColumnValueSource* source, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), source_(source) {
  setObjectName("GridBuildList");
  setWindowTitle("View Builder");
  auto* layout = new QVBoxLayout(this);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("View Name", this));
  ListName = new QLineEdit(this);
  ListName->setObjectName("ListName");
  useNameBoxRules(ListName);
  nameRow->addWidget(ListName, 1);
  layout->addLayout(nameRow);

  tabs_ = new QTabWidget(this);
  panel_ = new ColumnChooserPanel("Items below will appear on view", tabs_);
  tabs_->addTab(panel_, "View Columns");
  auto* options = new QWidget(tabs_);
  auto* optionsRow = new QHBoxLayout(options);
  optionsRow->addWidget(new QLabel("Freeze the first", options));
  FrozenCols = new QComboBox(options);
  FrozenCols->setObjectName("FrozenCols");
  for (int n = 0; n <= ViewBuilderModel::kMostFrozenColumns; ++n) FrozenCols->addItem(QString::number(n));
  optionsRow->addWidget(FrozenCols);
  auto* frozenNote = new QLabel(
      "columns on the screen.  These columns will not move if the view is scrolled left and right.", options);
  frozenNote->setWordWrap(true);
  optionsRow->addWidget(frozenNote, 1);
  optionsRow->setAlignment(Qt::AlignTop);
  tabs_->addTab(options, "View Options");
  layout->addWidget(tabs_, 1);
  // The activated signal comes from a user's choice and not from setCurrentIndex(), so prepare()
  // can set the box without writing back to the model. Before prepare() there is no model to write
  // to.
  connect(FrozenCols, &QComboBox::activated, this, [this](int index) {
    if (model_) model_->setFrozen(index);
  });

  ResetButton = addBuilderButtons(this, layout, "&Reset Default Column Widths", "&Save View",
                                  {.reset = [this] { ResetButton_Click(); },
                                   .save = [this] { SaveButton_Click(); },
                                   .cancel = [this] { CancelButton_Click(); },
                                   .help = [] { platform::showHelpTopic(kHelpTopic); }});

  resize(960, 560);
  shared::ApplyFonts(this);
}

GridBuildList::~GridBuildList() = default;

void GridBuildList::showEvent(QShowEvent* event) {
  // A caller may run prepare() itself before showing; the flag then stops the show from replacing
  // the model and losing its edits.
  if (!prepared_) prepare();
  QDialog::showEvent(event);
}

void GridBuildList::prepare() {
  prepared_ = true;
  model_ = std::make_unique<ViewBuilderModel>(dataFolder_, listType_, fileExtension_, source_);
  BuilderOpening opening = BuilderOpening::Ready;
  if (tag_ == "EDIT") {
    opening = model_->openEdit(ListName->text().toStdString());
    // The box takes the name the model opened under, since a permanent view is edited as a copy;
    // save() later reads the name from this box.
    ListName->setText(platform::qs(model_->openingName()));
    ResetButton->show();
  } else {
    model_->openNew();
    ResetButton->hide();
  }
  if (opening == BuilderOpening::PermanentCopy) {
    tell("This is a permanent system view and cannot be altered, a copy has been created to edit.");
  } else if (opening == BuilderOpening::Unreadable) {
    tell("This View cannot be loaded, you may want to delete it and create a new one.");
  }
  FrozenCols->setCurrentIndex(model_->frozen());
  // The panel keeps these functions, and they hold a reference to the model itself, so a new model
  // needs a new bind().
  ViewBuilderModel& model = *model_;
  panel_->bind(
      model.columns(), model.columns().groupNames(listType_, false),
      [&model](std::size_t from, std::size_t before) { return model.addColumn(from, before); },
      [&model](std::size_t from, std::size_t before) { return model.removeColumn(from, before); });
  tabs_->setCurrentIndex(0);
}

bool GridBuildList::save() {
  const BuilderSave check = model_->checkSave(ListName->text().toStdString());
  if (!confirmSave(check)) {
    if (check.showColumns) tabs_->setCurrentIndex(0);
    if (!check.showColumns) ListName->setFocus();
    return false;
  }
  // The name written is the one the check returned, not the raw text of the box.
  if (!model_->save(check.name)) {
    tell("This View could not be saved.");
    return false;
  }
  return true;
}

bool GridBuildList::SaveButton_Click() {
  if (!save()) return false;
  accept();
  return true;
}

void GridBuildList::CancelButton_Click() {
  // With no columns chosen there is nothing to offer to save, so the dialog closes without a
  // question. Answering No closes it and drops the edits.
  if (!model_->columns().chosen().empty() &&
      platform::prompter().message({.text = "Do you want to save this view?",
                                    .title = "Save View?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .icon = platform::MessageIcon::Question,
                                    .defaultButton = std::nullopt}) == platform::MessageResult::Yes) {
    // A save that a check stops keeps the builder open with the edits.
    if (!save()) return;
  }
  // The base version is named because this class's reject() calls back here and would recurse
  // without end. The dialog result is Rejected even when the view was just saved.
  QDialog::reject();
}

// Escape and the window's close button arrive here, so they ask the same question as Cancel.
void GridBuildList::reject() { CancelButton_Click(); }

void GridBuildList::ResetButton_Click() {
  model_->resetColumnWidths();
  tell("The default columns widths have been reset.");
  ResetButton->hide();
}

}  // namespace kr::reports::ui
