#pragma once
// Walking the controls of a form in their order, as the form bindings and the font setup do.
#include <functional>

class QWidget;

namespace kr::shared {

// Calls visit for every control of the form in creation order, depth first. The inside of
// a control that shows its own value (text boxes, buttons, combo and list boxes, grids, the
// validated input boxes) is not visited; containers (frames, tabs, plain widgets) are
// visited and so are their controls.
void forEachControl(QWidget* form, const std::function<void(QWidget*)>& visit);

// The name of the validated input box class the widget is ("RatingBox", "DateBox", ...),
// or nullptr when it is none of them.
const char* inputBoxKind(const QWidget* widget);

}  // namespace kr::shared
