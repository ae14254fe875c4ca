/*
 * Sets the font family of a form's controls by kind, leaving the rest of each QFont as it was.
 * ApplyFonts reads the two settings and passes them to ApplyFontNames, which sorts the controls
 * into progress, label and list kinds. setFontName then makes the change, through the control's
 * own SetFontName where it has one.
 */
#include "shared/ui/ApplyFonts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowsFontNames.h"
#include "shared/Settings.h"
#include "shared/ui/DateEntryBox.h"
#include "shared/ui/FormControls.h"
#include "shared/ui/NumberEntryBox.h"
#include "shared/ui/Working.h"

namespace kr::shared {

namespace {

void setFontName(QWidget* control, const QString& name) {
  if (auto* box = qobject_cast<NumberEntryBox*>(control)) return box->SetFontName(name.toStdString());
  if (auto* box = qobject_cast<DateEntryBox*>(control)) return box->SetFontName(name.toStdString());
  if (auto* progress = qobject_cast<Working*>(control)) return progress->SetFontName(name.toStdString());
  if (auto* grid = qobject_cast<platform::GridView*>(control)) {
    // A grid keeps its present font when the name is kInternalFont; the other controls have no
    // such exception.
    if (name.toStdString() != kInternalFont) grid->SetFontName(name.toStdString());
    return;
  }
  QFont font = control->font();
  font.setFamily(name);
  control->setFont(font);
}

}  // namespace

void ApplyFonts(QWidget* form) {
  const QString sheetFont = platform::qs(readSetting(settings::fontsheet));
  const QString labelFont = platform::qs(readSetting(settings::fontlabel));
  // The progress control gets the label font as well.
  ApplyFontNames(form, {sheetFont, labelFont, labelFont});
}

void ApplyFontNames(QWidget* form, const FormFonts& fonts) {
  // Comes before the null test, so it runs even when there is no form.
  platform::useFreeFontsForWindowsNames();
  if (!form) return;
  forEachControl(form, [&](QWidget* control) {
    // Must come before isInputBox, which is also true for Working; otherwise fonts.progress would
    // never be used.
    if (qobject_cast<Working*>(control)) {
      setFontName(control, fonts.progress);
    } else if (isInputBox(control)) {
      setFontName(control, fonts.label);
    } else if (qobject_cast<QAbstractItemView*>(control) || qobject_cast<QComboBox*>(control)) {
      setFontName(control, fonts.list);
    } else if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
               qobject_cast<QGroupBox*>(control) || qobject_cast<QLineEdit*>(control) ||
               qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
               qobject_cast<QTabWidget*>(control)) {
      setFontName(control, fonts.label);
    }
  });
}

}  // namespace kr::shared
