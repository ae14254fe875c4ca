#pragma once
// "Internet Communications Setup", the updater's connection settings: time-out, connection
// type, proxies and ports, whether the update host may be reached over plain http and which
// certificates https trusts, kept in "Internet.fil" of its data folder (InternetSettings). The
// file is read when the dialog is first needed, by a getter or by showing it, and written
// only by Unload, at the end of the updater's run. OK (also Enter and Esc) hides the dialog
// and keeps its values for the rest of the run.
#include <QDialog>
#include <array>
#include <filesystem>
#include <string>

#include "updater/InternetSettings.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace kr::shared {
class AllProgramsClass;
}

namespace kr::updater {

class InternetSetup : public QDialog {
  Q_OBJECT

 public:
  // `fonts` is the program's font record; it must outlive the dialog.
  explicit InternetSetup(const shared::AllProgramsClass& fonts, QWidget* parent = nullptr);

  // The folder that holds "Internet.fil"; set before the dialog is first needed.
  void SetDataPath(const std::filesystem::path& folder) { dataPath_ = folder; }

  long RequestTimeOut();
  long AccessType();
  std::string Proxy();
  long RemotePortFTP();
  long RemotePortHTTP();
  bool AllowPlainHttp();
  std::string CertificateFile();

  void OKButton_Click();
  void SetDefaultsButton_Click();
  // Writes "Internet.fil" and closes the dialog; write errors are not reported.
  void Unload();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Esc is OK

 private:
  void Form_Load();
  void loadOnce();
  InternetSettings shownSettings() const;
  void showSettings(const InternetSettings& settings);
  // Runs a getter of the settings on the shown values and shows what it repaired.
  template <class Getter>
  auto throughSettings(Getter getter);

  const shared::AllProgramsClass& fonts_;
  std::filesystem::path dataPath_;
  bool loaded_ = false;
  QLineEdit* timeout_ = nullptr;
  std::array<QRadioButton*, 3> connection_{};
  QLineEdit* ftpProxy_ = nullptr;
  QLineEdit* httpProxy_ = nullptr;
  QLineEdit* httpPort_ = nullptr;
  QLineEdit* ftpPort_ = nullptr;
  QCheckBox* allowHttp_ = nullptr;
  QLineEdit* certificateFile_ = nullptr;
};

}  // namespace kr::updater
