/*
 * Builds a dialog with one row per font setting, where a label shows the font's name in that font.
 * A press on the label or a click on its button leads to pickFont, which asks for a font, shows it
 * through showName and writes the setting. Nothing waits for OK, which just closes the dialog.
 * Rows count from 1, the arrays behind them from 0.
 */
#include "shared/ui/Fonts.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowsFontNames.h"
#include "shared/Settings.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr::shared {

namespace {
// Same order as kRowCaptions and labels_: row 1 is index 0 in all three.
constexpr const TextSetting* kSettings[] = {&settings::fontsheet, &settings::fontlabel};
constexpr const char* kRowCaptions[] = {"View Font", "Label Font"};
}  // namespace

Fonts::Fonts(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Fonts");
  setWindowTitle("Font Setup");
  QFont windowFont = font();
  windowFont.setFamily("DejaVu Sans");
  setFont(windowFont);

  auto* rows = new QGridLayout;
  for (int row = 1; row <= 2; ++row) {
    rows->addWidget(new QLabel(kRowCaptions[row - 1], this), row - 1, 0);
    QLabel* label = new QLabel(this);
    label->setObjectName(QString("FontLabel%1").arg(row));
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
    label->installEventFilter(this);
    labels_[row - 1] = label;
    rows->addWidget(label, row - 1, 1);
    auto* button = new QPushButton("...", this);
    button->setObjectName(QString("FontButton%1").arg(row));
    // Keeps Enter for the OK button, even when this button has the focus.
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("....") + 12);
    connect(button, &QPushButton::clicked, this, [this, row] { pickFont(row); });
    rows->addWidget(button, row - 1, 2);
  }
  rows->setColumnStretch(1, 1);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  for (const char* note : {"Notes: ",
                           "The recommended font is DejaVu Sans or Liberation Sans.  Only font styles can be "
                           "changed, not font sizes.",
                           "Most 'Views' can be printed.  The 'View' font is the font the list will be viewed and "
                           "printed in."}) {
    auto* label = new QLabel(note, this);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Ties the dialog to its size hint, so it resizes itself when a longer font name is shown.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The order matters: row 1 may change the dialog's font, and row 2 falls back to that font.
  loadRow(1);
  loadRow(2);
}

void Fonts::loadRow(int row) {
  const QString stored = platform::qs(storedSetting(*kSettings[row - 1]));
  // A usable stored font becomes the font of the whole dialog. Otherwise the row shows the
  // dialog's current family: with "Arial" usable in row 1 and nothing stored for row 2, both rows
  // show "Arial".
  if (!stored.isEmpty() && platform::fontAvailable(stored)) {
    QFont windowFont = font();
    windowFont.setFamily(stored);
    setFont(windowFont);
  }
  showName(row, font().family());
}

void Fonts::showName(int row, const QString& name) {
  QLabel* label = labels_[row - 1];
  QFont labelFont = label->font();
  labelFont.setFamily(name);
  // The label now has a family of its own, so a later change of the dialog's font leaves it alone.
  label->setFont(labelFont);
  label->setText(name);
}

void Fonts::pickFont(int row) {
  QLabel* label = labels_[row - 1];
  // The label's text serves as the record of the current choice.
  const std::string current = platform::Trim(label->text().toStdString());
  if (const auto chosen = platform::prompter().chooseFont(platform::FontChoice{current, 8, false, false})) {
    showName(row, platform::qs(chosen->name));
  }
  // Runs after a cancelled choice too, and then stores the name already on show.
  writeSetting(*kSettings[row - 1], label->text().toStdString());
}

bool Fonts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int row = 1; row <= 2; ++row) {
      if (watched == labels_[row - 1]) {
        pickFont(row);
        // The press ends here and does not reach the label.
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::shared
