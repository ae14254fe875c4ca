/*
 * Builds a modal picker of merge fields from a catalogue that is read once, in the constructor.
 * The button, a double-click and Enter all lead to insertRow(), which stores the bracketed name in
 * chosen_ and accepts the dialog; that ends the exec() call in choose(), which returns the text.
 * The grid model is a member and the view only refers to it.
 */
#include "online/ui/EmailDataFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/email/DataFields.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {
constexpr int kHelpContext = 1176;
}

EmailDataFields::EmailDataFields(const std::filesystem::path& dataPath, QWidget* parent)
    : QDialog(parent), grid_(3, 0) {
  setObjectName("EmailDataFields");
  setWindowTitle("Insert Data Field");
  setModal(true);
  view_ = new platform::GridView(grid_, this);
  view_->setObjectName("Grid1");
  auto* label = new platform::TextLabel("Double-click the data field you wish to insert.", this);
  auto* insert = new QPushButton("<< Insert Field", this);
  auto* cancel = new QPushButton("Cancel", this);
  auto* help = new QPushButton("Help", this);
  // Push buttons in a QDialog are auto-default, so Enter could press one of them; switched off,
  // Enter is left to the grid's KeyDown handler below.
  for (auto* b : {insert, cancel, help}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(insert);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);

  const std::vector<DataField> fields = readDataFields(dataPath);
  grid_.SetMaxRows(static_cast<long>(fields.size()));
  grid_.SetDisplayRowHeaders(false);
  grid_.SetRowHeight(0, 400);
  const long widths[] = {2000, 5300, 1};
  const char* headings[] = {"Data Field", "Description", ""};
  for (long c = 1; c <= 3; ++c) {
    grid_.SetColWidth(c, widths[c - 1]);
    grid_.SetText(c, 0, headings[c - 1]);
  }
  grid_.SetColHidden(3, true);
  grid_.applyStyle(platform::GridRange::cols(1, 3),
                   [](platform::CellStyle& s) { s.type = platform::CellType::Static; });
  // Row 0 holds the headings, so the field at index 0 goes to row 1 and the last one to row
  // MaxRows().
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const long row = static_cast<long>(i) + 1;
    grid_.SetText(1, row, fields[i].name);
    grid_.SetText(2, row, fields[i].description);
    grid_.SetText(3, row, fields[i].xmlname);
  }

  connect(insert, &QPushButton::clicked, this, [this] { insertRow(grid_.ActiveRow()); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpContext); });
  // A double-click on the heading row gets a message here, because insertRow() ignores such a row
  // silently.
  connect(view_, &platform::GridView::DblClick, this, [this](long, long row) {
    if (row >= 1 && row <= grid_.MaxRows()) {
      insertRow(row);
      return;
    }
    platform::showMessage("Select a data field to insert", "Insert Data Field", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
  });
  connect(view_, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    *swallow = true;
    insertRow(grid_.ActiveRow());
  });
  shared::ApplyFonts(this);
  resize(platform::twipsToPixels(8000), platform::twipsToPixels(5500));
}

std::string EmailDataFields::choose() {
  // Cleared first, so that Cancel returns an empty string and not the field picked in an earlier
  // call.
  chosen_.clear();
  exec();
  return chosen_;
}

void EmailDataFields::insertRow(long row) {
  // With an empty catalogue MaxRows() is 0, so no row passes and the dialog stays open.
  if (row < 1 || row > grid_.MaxRows()) return;
  chosen_ = "<<" + grid_.Text(1, row) + ">>";
  accept();
}

}  // namespace kr::online
