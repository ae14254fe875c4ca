/*
 * Adds a choice of number format and a disabled state to the shared handicap entry. Disabling
 * blocks the key filter, makes the inner text box read-only and changes its background.
 */
#include "shared/ui/HcpBox.h"

#include <QLineEdit>

namespace kr::shared {

namespace {
// The part after the semicolon formats negative numbers, so -2.5 shows as "+2.5" in the second
// style.
const char* const kStyleFormats[] = {"0;+0", "#0.0;+0.0", "#0.00;+0.00"};
}

HcpBox::HcpBox(QWidget* parent) : HandicapEntryBox(6, kStyleFormats[0], parent) {}

void HcpBox::SetEnabled(bool enabled) {
  enabled_ = enabled;
  setKeysBlocked(!enabled);
  QLineEdit* box = textBox();
  box->setReadOnly(!enabled);
  // A click on a disabled box leaves the focus where it was.
  box->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
  box->setPalette(palette);
}

void HcpBox::SetHcpStyle(int style) {
  style_ = style;
  if (style >= 0 && style <= 2) setFormat(kStyleFormats[style]);
}

}  // namespace kr::shared
