/*
 * Gives the builder windows their message boxes, name-box typing rules and button row. confirmSave
 * turns the outcome of a save check into a yes or no, using tell for refusals. The key filter acts
 * on typing only, so a name still needs its check on saving.
 */
#include "reports/ui/BuilderPrompts.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/prompt/Prompter.h"
#include "reports/editors/LayoutNames.h"
#include "shared/KeyFilters.h"

namespace kr::reports::ui {
namespace {

class NameKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true swallows the key; false lets the box handle it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Backspace has code 8 and so passes here, as do arrow keys, which carry no text, and Ctrl or
    // Alt shortcuts.
    if (text.size() != 1 || text[0].unicode() < 32 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;  // editing and moving keys
    // Characters beyond ASCII become 0 and are refused: "é" is 233, so it never reaches the
    // letters filter.
    int code = text[0].unicode() < 128 ? text[0].unicode() : 0;
    return code == 0 || shared::KeyFilterLetters(code, 1) == 0;
  }
};

}  // namespace

void tell(const std::string& text, const std::string& title) {
  platform::prompter().message(
      {.text = text, .title = title, .icon = platform::MessageIcon::Information, .defaultButton = std::nullopt});
}

// Only Yes lets a replacement go ahead; No and Cancel both give false.
bool confirmSave(const BuilderSave& check) {
  switch (check.outcome) {
    case BuilderSave::Outcome::Ready: return true;
    case BuilderSave::Outcome::Refused: tell(check.text, check.title); return false;
    case BuilderSave::Outcome::AskReplace:
      return platform::prompter().message({.text = check.text,
                                           .title = check.title,
                                           .buttons = platform::MessageButtons::YesNoCancel,
                                           .icon = platform::MessageIcon::Question,
                                           .defaultButton = platform::MessageResult::No}) ==
             platform::MessageResult::Yes;
  }
  return false;
}

void useNameBoxRules(QLineEdit* box) {
  box->setMaxLength(static_cast<int>(kLayoutNameLength));
  // The box is the filter's parent, so the filter is deleted with it.
  box->installEventFilter(new NameKeyFilter(box));
}

QPushButton* addBuilderButtons(QWidget* window, QBoxLayout* layout, const QString& resetCaption,
                               const QString& saveCaption, const BuilderButtonActions& actions) {
  const auto button = [window](const QString& caption, const char* name, const std::function<void()>& action) {
    auto* b = new QPushButton(caption, window);
    b->setObjectName(name);
    // In a dialog, Enter would otherwise press an auto-default button while a name is being typed.
    b->setAutoDefault(false);
    // The lambda holds its own copy of the action, and the connection ends with the window.
    QObject::connect(b, &QPushButton::clicked, window, [action] { action(); });
    return b;
  };
  auto* row = new QHBoxLayout;
  QPushButton* reset = button(resetCaption, "ResetButton", actions.reset);
  row->addWidget(reset);
  row->addStretch();
  row->addWidget(button(saveCaption, "SaveButton", actions.save));
  row->addWidget(button("&Cancel", "CancelButton", actions.cancel));
  row->addWidget(button("Help", "Help", actions.help));
  layout->addLayout(row);
  return reset;
}

}  // namespace kr::reports::ui
