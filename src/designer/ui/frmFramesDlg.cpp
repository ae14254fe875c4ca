/*
 * Edits a paragraph frame through seven check boxes and two editable point lists. setFrame()
 * splits a style number into the boxes and turns twips into points; after the dialog closes,
 * style(), lineWidth() and distance() convert the controls back. The boxes are addressed by index,
 * so captions, names and values must all keep the same order.
 */
#include "designer/ui/frmFramesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/document/ParagraphFrames.h"
#include "platform/ui/QtText.h"

namespace kr::designer::ui {

namespace {
// The order is left, right, top, bottom, tab lines, double, connected, as in kNames, setFrame()
// and style(). Moving one entry means moving it in all four places.
constexpr const char* kCaptions[] = {"&Left",         "&Right",           "&Top", "&Bottom", "T&ab Lines",
                                     "&Double Lines", "Connected &Frames"};
constexpr const char* kNames[] = {"FrameLeft",     "FrameRight",  "FrameTop",       "FrameBottom",
                                  "FrameTabLines", "DoubleLines", "ConnectedFrames"};

QComboBox* pointsList(QWidget* parent, const char* name, int first) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  // Line width starts at 1 and text distance at 0; both lists end at 12. Other values can be
  // typed.
  for (int n = first; n <= 12; ++n) box->addItem(platform::qs(framePointsText(n)));
  return box;
}

void showPoints(QComboBox* box, std::optional<long> twips) {
  // A point is 20 twips, so 30 twips show as "1.5 pt". Dividing by 20.0 keeps the fraction. A
  // missing value leaves the box empty.
  box->setCurrentText(twips ? QString("%1 pt").arg(*twips / 20.0) : QString());
}
}  // namespace

frmFramesDlg::frmFramesDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("frmFramesDlg");
  setWindowTitle("Paragraph Frames");
  auto* layout = new QVBoxLayout(this);
  auto* lines = new QGroupBox("Frame", this);
  auto* grid = new QGridLayout(lines);
  for (int i = 0; i < 7; ++i) {
    parts_[i] = new QCheckBox(kCaptions[i], lines);
    parts_[i]->setObjectName(kNames[i]);
    // The first five boxes fill column 0; boxes 5 and 6 go to rows 0 and 1 of column 1.
    grid->addWidget(parts_[i], i < 5 ? i : i - 5, i < 5 ? 0 : 1);
  }
  layout->addWidget(lines);
  auto* form = new QFormLayout;
  LineWidth = pointsList(this, "LineWidth", 1);
  TextDistance = pointsList(this, "TextDistance", 0);
  form->addRow("Line &Width:", LineWidth);
  form->addRow("T&ext Distance:", TextDistance);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setObjectName("OK");
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("Cancel");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmFramesDlg::setFrame(int style, std::optional<long> lineWidth, std::optional<long> distance) {
  const FrameChoice choice = frameChoice(style);
  const bool values[] = {choice.left,     choice.right,       choice.top,      choice.bottom,
                         choice.tabLines, choice.doubleLines, choice.connected};
  for (int i = 0; i < 7; ++i) parts_[i]->setChecked(values[i]);
  showPoints(LineWidth, lineWidth);
  showPoints(TextDistance, distance);
}

int frmFramesDlg::style() const {
  // The values are passed by position, so they must follow the field order that frameStyle()
  // expects.
  return frameStyle({parts_[0]->isChecked(), parts_[1]->isChecked(), parts_[2]->isChecked(), parts_[3]->isChecked(),
                     parts_[4]->isChecked(), parts_[5]->isChecked(), parts_[6]->isChecked()});
}

std::optional<long> frmFramesDlg::lineWidth() const { return frameWidthTwips(LineWidth->currentText().toStdString()); }
std::optional<long> frmFramesDlg::distance() const {
  return frameDistanceTwips(TextDistance->currentText().toStdString());
}

}  // namespace kr::designer::ui
