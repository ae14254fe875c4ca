#pragma once
// A push button of a dialog, named as the dialog's design names it. Enter presses it only
// when it is made the dialog's default button.
#include <QBoxLayout>
#include <QPushButton>

namespace kr::main::ui {

inline QPushButton* dialogButton(QWidget* parent, const char* name, const char* caption, QBoxLayout* row = nullptr) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  if (row) row->addWidget(button);
  return button;
}

}  // namespace kr::main::ui
