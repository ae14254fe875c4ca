#pragma once
// Walking the controls of a form in their order, as the form bindings and the font setup do.
#include <functional>
#include <utility>

class QWidget;

namespace kr::shared {

// Calls visit for every control of the form in creation order, depth first. The inside of
// a control that shows its own value (text boxes, buttons, combo and list boxes, grids, the
// validated input boxes) is not visited; containers (frames, tabs, plain widgets) are
// visited and so are their controls.
void forEachControl(QWidget* form, const std::function<void(QWidget*)>& visit);

// True for the validated input boxes and the progress control, which take their font
// through SetFontName.
bool isInputBox(const QWidget* widget);

// A new control of a form with the name the form's design gives it.
template <class Control, class... Args>
Control* namedControl(const char* name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)...);
  control->setObjectName(name);
  return control;
}

}  // namespace kr::shared
