#pragma once
// "Internet Communications Setup": how the suite reaches the internet (time-out, connection
// type, proxies, ports, piece size of chunked uploads), kept in GlobalMachineConfig.xml.
// The controls are bound to the settings by their names. Every getter repairs a bad shown
// value to its default. OK, Enter and Esc all save.
#include <QDialog>
#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kr::services {

class InternetSetup : public QDialog {
  Q_OBJECT

 public:
  explicit InternetSetup(QWidget* parent = nullptr);

  long RequestTimeOut();
  long AccessType();
  std::string Proxy();
  long RemotePortFTP();
  long RemotePortHTTP();
  long UploadChunk();

  void OKButton_Click();
  void SetDefaultsButton_Click();

 protected:
  void reject() override;  // Esc saves like OK

 private:
  void Form_Load();

  QLineEdit* timeout_ = nullptr;
  std::array<QRadioButton*, 3> connection_{};
  QLineEdit* ftpProxy_ = nullptr;
  QLineEdit* httpProxy_ = nullptr;
  QLineEdit* ftpPort_ = nullptr;
  QLineEdit* httpPort_ = nullptr;
  QComboBox* uploadChunk_ = nullptr;
};

}  // namespace kr::services
