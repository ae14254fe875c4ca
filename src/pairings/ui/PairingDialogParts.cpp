/*
 * Makes the pairing windows' push buttons and asks whether changes may be dropped.
 */
#include "pairings/ui/PairingDialogParts.h"

#include <QPushButton>

#include "platform/prompt/Prompter.h"

namespace kr::pairings::ui {

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one.
  button->setAutoDefault(false);
  return button;
}

bool cancelChangesConfirmed() {
  // Any result but Yes gives false.
  return platform::prompter().message({.text = "Cancel changes?",
                                       .title = "CANCEL?",
                                       .buttons = platform::MessageButtons::YesNo,
                                       .icon = platform::MessageIcon::Question,
                                       .defaultButton = std::nullopt}) == platform::MessageResult::Yes;
}

}  // namespace kr::pairings::ui
