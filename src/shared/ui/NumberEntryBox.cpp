/*
 * Wraps a line edit and steers its events through an event filter. Key presses go to handleKey,
 * which lets the derived class's filterKey drop, pass or replace them. User edits and gaining the
 * focus lead to afterChange, losing the focus leads to leaveStep. Setting the text from code does
 * not emit textEdited, so leaveStep can rewrite the text without setting off afterChange.
 */
#include "shared/ui/NumberEntryBox.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ValueLimitNotice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

namespace kr::shared {

namespace {
constexpr double kTextBoxMarginTwips = 50;
constexpr double kDefaultWidthTwips = 1200;

// Formats a zero with one decimal and looks at the sign that comes out: "0,0" means a comma.
bool systemDecimalIsComma() { return platform::Format(0, "0.0").find(',') != std::string::npos; }

// Keys that only move or confirm (no character, Enter, Escape, Tab) are never filtered.
bool isNavigation(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return true;
  const QChar c = text.front();
  return c == '\r' || c == '\n' || c == '\t' || c == QChar(0x1b);
}
}  // namespace

NumberEntryBox::NumberEntryBox(int maxLength, int selectOnFocus, QWidget* parent)
    : QWidget(parent), text1_(new QLineEdit(this)), selectOnFocus_(selectOnFocus) {
  text1_->setObjectName("Text1");
  text1_->setMaxLength(maxLength);
  text1_->installEventFilter(this);
  // Focus given to the outer widget goes on to the text box, where the filter sees it.
  setFocusProxy(text1_);
  connect(text1_, &QLineEdit::textEdited, this, [this] { afterChange(); });
  resize(sizeHint());
}

// The box's own width: in a layout it takes this width rather than none.
QSize NumberEntryBox::sizeHint() const {
  return {platform::twipsToPixels(kDefaultWidthTwips), text1_->sizeHint().height()};
}
QSize NumberEntryBox::minimumSizeHint() const {
  // Includes the strip that resizeEvent leaves free beside the text box, so that "-00.00" still
  // fits.
  const int margins =
      2 * QFontMetrics(text1_->font()).averageCharWidth() + platform::twipsToPixels(kTextBoxMarginTwips);
  return {text1_->fontMetrics().horizontalAdvance("-00.00") + margins, text1_->sizeHint().height()};
}

void NumberEntryBox::SetEnabled(bool enabled) { text1_->setEnabled(enabled); }

void NumberEntryBox::SetFontName(const std::string& name) {
  QFont font = text1_->font();
  font.setFamily(platform::qs(name));
  text1_->setFont(font);
}

void NumberEntryBox::SetBackColor(std::uint32_t oleColor) {
  QPalette palette = text1_->palette();
  palette.setColor(QPalette::Base, platform::fromOleColor(oleColor));
  text1_->setPalette(palette);
}

double NumberEntryBox::typedNumber(const QString& text) {
  std::string typed = text.toStdString();
  // Val takes only a point as the decimal sign, so "12,5" has to become "12.5" first.
  if (systemDecimalIsComma()) {
    for (char& c : typed) {
      if (c == ',') c = '.';
    }
  }
  // Val stops at the first character that cannot belong to a number, so "12.3NL" gives 12.3.
  return platform::RoundHalfEven(platform::Val(typed), 4);
}

QString NumberEntryBox::text() const { return text1_->text(); }
void NumberEntryBox::setText(const QString& text) { text1_->setText(text); }
void NumberEntryBox::setMaxLength(int length) { text1_->setMaxLength(length); }

bool NumberEntryBox::refuse(const std::string& message, const std::string& title) {
  QApplication::beep();
  platform::showMessage(message, title, platform::MessageButtons::Ok, platform::MessageIcon::Information);
  if (isVisible()) text1_->setFocus();
  return false;
}

void NumberEntryBox::tellLimited(const QString& typed, const QString& shown, const std::string& range) {
  if (!isVisible()) return;
  QApplication::beep();
  platform::showMessage(valueLimitedNotice(typed.trimmed().toStdString(), range, "box", shown.trimmed().toStdString()),
                        kValueLimitedTitle, platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

void NumberEntryBox::selectLeadingText() { text1_->setSelection(0, selectOnFocus_); }

bool NumberEntryBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text1_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
      // The click that gave the focus placed the caret after the text was selected: select it
      // again, unless the user dragged over a part of it.
      if (std::exchange(selectOnRelease_, false)) {
        // The text box handles the release first, so that the next test sees the selection a drag
        // has made.
        sendUnfiltered(event);
        if (!text1_->hasSelectedText()) selectLeadingText();
        return true;
      }
      return false;
    case QEvent::FocusIn:
      // The text box handles the event before the selection is set, so its own focus handling
      // cannot undo it. Returning true afterwards keeps the event from being delivered twice.
      sendUnfiltered(event);
      selectLeadingText();
      // Focus by Tab or from code needs no second selection, as no mouse release follows it.
      selectOnRelease_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
      afterChange();
      return true;
    // The entry is finished first; false then lets the text box handle the loss of focus itself.
    case QEvent::FocusOut: leaveStep(); return false;
    default: return false;
  }
}

bool NumberEntryBox::handleKey(QKeyEvent* event) {
  if (isNavigation(*event)) return false;
  // Selecting and copying change nothing: the text box takes them as it does.
  if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)) return false;
  const QString typed = event->text();
  const bool ctrl = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  // A typed key replaces the selection: the rules judge the text as it will be.
  QString kept = text1_->text();
  // With ".5" selected in "12.5" the rules see "12", so a new decimal point is accepted.
  if (text1_->hasSelectedText()) kept.remove(text1_->selectionStart(), text1_->selectedText().size());
  // Several characters at once, or a character with Ctrl or Meta held, are dropped without asking
  // filterKey.
  const KeyOutcome outcome = typed.size() == 1 && !ctrl ? filterKey(typed.front(), kept) : drop();
  switch (outcome.kind) {
    case KeyOutcome::Drop: return true;
    case KeyOutcome::Pass:
      if (outcome.key == typed.front()) return false;
      {
        // The filter chose another character, such as "N" for a typed "n": a new event carries it
        // and the original is swallowed.
        QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), QString(outcome.key));
        sendUnfiltered(&changed);
      }
      return true;
    case KeyOutcome::ReplaceText:
      text1_->setText(outcome.text);
      text1_->end(false);
      // setText emits no textEdited, so the derived class has to be told here.
      afterChange();
      return true;
  }
  return true;
}

// The filter is off while the event is delivered, or eventFilter would catch it again and recurse.
// It must be put back afterwards, as later keys would otherwise go unchecked.
void NumberEntryBox::sendUnfiltered(QEvent* event) {
  text1_->removeEventFilter(this);
  QCoreApplication::sendEvent(text1_, event);
  text1_->installEventFilter(this);
}

void NumberEntryBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int margin = platform::twipsToPixels(kTextBoxMarginTwips);
  // The width is held at 0 or more for a box narrower than the margin.
  text1_->setGeometry(0, 0, std::max(0, width() - margin), height());
}

}  // namespace kr::shared
