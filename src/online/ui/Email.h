#pragma once
// "Internet Email": one e-mail written with merge fields, sent to one player or to every
// selected player of a roster through the maker's e-mail service. Editor, preview and
// sending are three pages of the window; the build, merge and send are Qt-free
// (online/email). The window waits for the exporter's roster file, and when it closes it
// starts the product's importer, which takes edited addresses back.
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/StartUp.h"
#include "online/email/EmailBuild.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace kr::services {
class HTTPServices;
}

namespace kr::online {

class EmailDataFields;
class EmailPlayers;
class EmailTemplates;

class Email : public QMainWindow {
  Q_OBJECT

 public:
  // `end` ends the program once the window has closed.
  Email(const ProgramValues& values, std::function<void()> end, QWidget* parent = nullptr);
  ~Email() override;

  void SetDataPath(const std::filesystem::path& folder) { dataPath_ = folder; }
  void SetDataPathXML(const std::filesystem::path& folder) { dataPathXML_ = folder; }
  void SetRosterGUID(const std::string& guid) { rosterGuid_ = guid; }
  void SetSendEmailTo(const std::string& value);
  const std::string& SendEmailTo() const { return sendEmailTo_; }

  // Opens the templates and restores the working template; true (the window always opens).
  bool Form_Load();

  bool PreviewInitilize();
  void showEmail(long n);
  void ClosePreview();
  void SendEmails();
  void FromClick();
  void SelectPlayers();
  void AttachFile();
  void DetachFiles();
  void NewEmail();
  void LoadEmail();
  void SaveEmail();
  void InsertDataField();
  // Saves when changed, asking first when `ask`; false when the e-mail is to stay open.
  bool SaveIfChanged(bool ask);
  // The auto-load timer's work: applies SendEmailTo again once the roster file is there.
  void autoLoad();

  QLineEdit* subjectBox() const { return subject_; }
  QPlainTextEdit* bodyBox() const { return body_; }
  QLabel* toLabel() const { return to_; }
  QLabel* fromLabel() const { return from_; }
  QListWidget* attachmentList() const { return attachments_; }
  QStackedWidget* pages() const { return pages_; }
  QLabel* previewCount() const { return previewCount_; }
  QPlainTextEdit* previewBody() const { return previewBody_; }
  QLabel* previewTo() const { return previewTo_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* previousButton() const { return previous_; }
  QTimer* autoLoadTimer() const { return autoLoadTimer_; }
  bool changed() const { return changed_; }
  // Stands in for the network in tests.
  void setClient(std::unique_ptr<services::HTTPServices> http);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildEditor();
  QWidget* buildPreview();
  QWidget* buildSending();
  void refresh();
  void showTemplate(const std::string& subject);
  void setChanged() { changed_ = true; }
  void startProgress(const std::string& caption);
  void stopProgress();
  std::vector<std::string> attachmentPaths() const;
  void setBody(const std::string& text);

  ProgramValues values_;
  std::function<void()> end_;
  std::filesystem::path dataPath_;
  std::filesystem::path dataPathXML_;
  std::string rosterGuid_;
  std::string sendEmailTo_;
  std::unique_ptr<EmailTemplates> templates_;
  std::unique_ptr<services::HTTPServices> http_;
  bool changed_ = false;
  bool attachmentsIncluded_ = false;
  long shown_ = 0;
  std::vector<BuiltEmail> builtEmails_;

  EmailPlayers* players_ = nullptr;
  EmailDataFields* dataFields_ = nullptr;
  QStackedWidget* pages_;
  QTabWidget* tabs_;
  QLabel* from_;
  QLabel* to_;
  QListWidget* attachments_;
  QLineEdit* subject_;
  QPlainTextEdit* body_;
  QPushButton* loadButton_;
  QPushButton* insertField_;
  QPushButton* previewButton_;
  QPushButton* sendButton_;
  QProgressBar* buildProgress_;
  QLabel* previewFrom_;
  QLabel* previewTo_;
  QLabel* previewSubject_;
  QPlainTextEdit* previewBody_;
  QPushButton* previous_;
  QPushButton* next_;
  QLabel* previewCount_;
  QPushButton* previewSend_;
  QLabel* sendingLabel_;
  QProgressBar* sendingProgress_;
  QTimer* autoLoadTimer_;
  QTimer* progressTimer_;
  int progressCount_ = 0;
  QMenu* fileMenu_;
  QMenu* editMenu_;
  QMenu* toolsMenu_;
  QAction* loadAction_;
  QAction* deleteAction_;
  QAction* selectPlayersAction_;
  QAction* previewAction_;
  QAction* sendAction_;
};

}  // namespace kr::online
