/*
 * Asks for the size of a new table through two editable number lists. The user can also type into
 * them, so rows() and columns() bring whatever the text holds into range when it is read.
 */
#include "designer/ui/frmTableDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "platform/ui/TextLabel.h"

namespace kr::designer::ui {

namespace {
QComboBox* numberList(QWidget* parent, const char* name, int last) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  for (int n = 1; n <= last; ++n) box->addItem(QString::number(n));
  // The entries start at 1, so index 1 preselects "2".
  box->setCurrentIndex(1);
  return box;
}
}  // namespace

frmTableDlg::frmTableDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("frmTableDlg");
  setWindowTitle("Table Attributes");
  auto* form = new QFormLayout(this);
  Rows = numberList(this, "Rows", 100);
  Columns = numberList(this, "Columns", 12);
  form->addRow(new platform::TextLabel("Rows:"), Rows);
  form->addRow(new platform::TextLabel("Columns:"), Columns);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("Ok", QDialogButtonBox::AcceptRole)->setObjectName("Ok");
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("Cancel");
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Text that is not a number converts to 0 and so becomes 1, while "250" becomes 100. The upper
// limits here must match the list lengths given in the constructor.
int frmTableDlg::rows() const { return std::clamp(Rows->currentText().toInt(), 1, 100); }
int frmTableDlg::columns() const { return std::clamp(Columns->currentText().toInt(), 1, 12); }

}  // namespace kr::designer::ui
