#pragma once
// The rectangle of the main window's client area that the frame gives a pane for its grid, in
// twips (the pane places its other controls from it), and how the panes make and place controls.
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "platform/ui/Twips.h"

namespace kr::main {

struct PaneArea {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// A control's position and size given in twips; a size below 0 is 0.
inline void placeInTwips(QWidget* widget, double left, double top, double width, double height) {
  widget->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top),
                      std::max(0, platform::twipsToPixels(width)), std::max(0, platform::twipsToPixels(height)));
}

// A push button with its caption and the name the window's design gives it.
inline QPushButton* namedButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace kr::main
