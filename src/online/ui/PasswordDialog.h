#pragma once
// The window "password": asks for the customer's account password when the customer file
// must be fetched again, with the two ways to recover a forgotten one. After OK the password
// box holds the URL-encoded password; after Cancel it is empty.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kr::online {

class PasswordDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordDialog(QWidget* parent = nullptr);

  // The customer number the information label shows; restores the normal mouse pointer.
  void SetVQID(const std::string& customerNumber);
  // The password box's text.
  std::string password() const;

  // Shows the dialog modally for the customer and gives the encoded password ("" when
  // cancelled or left empty). One dialog serves every login of the run.
  static std::string ask(const std::string& customerNumber);

 private:
  void OKButton_Click();
  void CancelButton_Click();
  void fillInformation();

  QLineEdit* passwordBox_;
  QLabel* information_;
  std::string customerNumber_;
};

}  // namespace kr::online
