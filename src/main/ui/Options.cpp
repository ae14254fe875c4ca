/*
 * Edits the names of the miscellaneous fields in a two-column grid: the field type, locked, beside
 * its name. The constructor fills the grid model from the master record, and the view edits that
 * model, so the record stays untouched while the user types. OK reads the names back from the
 * model, stores them and saves the record.
 */
#include "main/ui/Options.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ProgramClass.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main {

namespace {

constexpr int kHelpTopic = 1050;
constexpr platform::GridColour kMenuColour = 0xF0F0F0;

}  // namespace

Options::Options(model::ProgramClass& program, QWidget* parent)
    : QDialog(parent), program_(program), grid_(2, kMiscFieldRowCount) {
  setObjectName("Options");
  setWindowTitle("Roster Options");
  setModal(true);
  grid_.SetText(1, 0, "Miscellaneous field type");
  grid_.SetText(2, 0, "Field Name");
  grid_.SetColWidth(1, 4400);
  grid_.SetColWidth(2, 2000);
  grid_.SetDisplayRowHeaders(false);
  // Works together with the locked style that column 1 gets below; the name column is not given
  // that style and stays open for typing.
  grid_.SetProtect(true);
  const MiscFieldNames names = readMiscFieldNames(program_);
  // Grid rows count from 1, with row 0 for the headers, while the arrays count from 0: row 1 shows
  // kMiscFieldRows[0] and names[0].
  for (int row = 1; row <= kMiscFieldRowCount; ++row) {
    grid_.applyStyle(platform::GridRange::cell(1, row), [](platform::CellStyle& s) {
      s.type = platform::CellType::Static;
      s.locked = true;
      s.backColour = kMenuColour;
    });
    // Limits typing to the length set for a field name.
    grid_.applyStyle(platform::GridRange::cell(2, row),
                     [](platform::CellStyle& s) { s.maxEditLen = static_cast<long>(kMiscFieldNameLength); });
    grid_.SetText(1, row, miscFieldTypeText(kMiscFieldRows[row - 1].kind));
    grid_.SetText(2, row, names[row - 1]);
  }
  Grid1 = new platform::GridView(grid_, this);
  Grid1->setObjectName("Grid1");
  Grid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // Allows 260 twips a row for the field rows and two more.
  Grid1->setMinimumSize(platform::twipsToPixels(6900), platform::twipsToPixels(260 * (kMiscFieldRowCount + 2)));

  auto* note = new platform::TextLabel(
      "Miscellaneous fields let you track any information for each player.  Name each field anything you like.  "
      "Custom views and custom reports can include any miscellaneous field.  Misc fields 1,2,3,4 and 5 can also "
      "appear on several standard reports.",
      this);
  note->setWordWrap(true);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &Options::OKButton_Click);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  // Goes straight to reject, so the edited model is dropped with the dialog.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* help = new QPushButton("Help", this);
  help->setObjectName("Help");
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Grid1, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(note);
  side->addStretch();
  side->addWidget(ok);
  side->addWidget(cancel);
  side->addWidget(help);
  layout->addLayout(side);
  note->setFixedWidth(platform::twipsToPixels(2600));
  // Comes last, when all the child controls exist.
  shared::ApplyFonts(this);
}

// Reads the grid model as it stands, whether or not OK was pressed, with the same shift of one
// between row and index as in the constructor.
MiscFieldNames Options::names() const {
  MiscFieldNames names;
  for (int row = 1; row <= kMiscFieldRowCount; ++row) names[row - 1] = grid_.Text(2, row);
  return names;
}

void Options::OKButton_Click() {
  // The names must be in the program object before SaveMasterRecord, or the old ones would be
  // written.
  storeMiscFieldNames(program_, names());
  program_.SaveMasterRecord();
  accept();
}

}  // namespace kr::main
