#pragma once
// What the validated number boxes share: one text box (`Text1`) whose typed keys pass a
// filter, whose text is looked at after every edit and tidied when the box is left, and
// whose value getters first finish the entry as if the box were left.
#include <QWidget>
#include <cstdint>
#include <string>

class QLineEdit;

namespace kr::shared {

class NumberEntryBox : public QWidget {
  Q_OBJECT

 public:
  void SetEnabled(bool enabled);
  void SetFontName(const std::string& name);
  void SetBackColor(std::uint32_t oleColor);

  QLineEdit* textBox() const { return text1_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  NumberEntryBox(int maxLength, int selectOnFocus, QWidget* parent);

  // What becomes of one typed character.
  struct KeyOutcome {
    enum Kind { Drop, Pass, ReplaceText } kind = Drop;
    QChar key;     // the character to type (Pass), possibly changed from the one pressed
    QString text;  // the box's new text (ReplaceText)
  };
  static KeyOutcome drop() { return {}; }
  static KeyOutcome pass(QChar key) { return {KeyOutcome::Pass, key, {}}; }
  static KeyOutcome replaceText(const QString& text) { return {KeyOutcome::ReplaceText, {}, text}; }

  virtual KeyOutcome filterKey(QChar key, const QString& text) = 0;
  // After the user changed the text, and on getting the focus.
  virtual void afterChange() {}
  // When the box is left, and before every value or text get.
  virtual void leaveStep() = 0;

  // The number the text starts with, a comma read as the decimal sign where the system
  // writes one, taken with four decimals.
  static double typedNumber(const QString& text);
  QString text() const;
  void setText(const QString& text);
  void setMaxLength(int length);
  // The check failed: beep, say why, and put the user back into the box.
  bool refuse(const std::string& message, const std::string& title);
  // The leave step brought a typed number into the box's range: the user sees the limit
  // (`shown`) and is told, unless the box is not on screen.
  void tellLimited(const QString& typed, const QString& shown, const std::string& range);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool handleKey(class QKeyEvent* event);
  void sendUnfiltered(QEvent* event);
  void selectLeadingText();

  QLineEdit* text1_;
  int selectOnFocus_;
  bool selectOnRelease_ = false;  // a click gave the box the focus: select when it ends
};

}  // namespace kr::shared
