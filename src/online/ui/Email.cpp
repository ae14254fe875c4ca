/*
 * Main window for writing an email, previewing it as built for each recipient, and sending it.
 * Three stacked pages share the window: editor, preview and sending progress. Form_Load() has to
 * run before the window is used, since it creates the templates that loading, saving and the
 * sender's line depend on. The editor's widgets hold the current text and attachments, changed_
 * tells whether they need saving, and sendEmailTo_ tells who receives them. PreviewInitilize()
 * builds the emails from that state and reads them back into builtEmails_; SendEmails() goes
 * through the same step before it sends.
 */
#include "online/ui/Email.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "services/HTTPServices.h"
#include "services/exchange/PlayerXML.h"
#include "online/email/DataFields.h"
#include "online/email/EmailSend.h"
#include "online/email/EmailTemplates.h"
#include "online/ui/EmailDataFields.h"
#include "online/ui/EmailList.h"
#include "online/ui/EmailPlayers.h"
#include "services/ui/InternetSetup.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/TextRoutines.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

constexpr int kHelpContext = 1173;
// Six seconds between two looks of autoLoad() for the roster file.
constexpr int kAutoLoadMs = 6000;
// One step per tick over a range of 120 steps: a full sweep of the sending bar takes 120 x 999 ms,
// about two minutes, and then begins again.
constexpr int kProgressTickMs = 999;
constexpr int kProgressRange = 120;
// Typed into the body in place of a tab character; see eventFilter().
constexpr const char* kSixBlanks = "      ";

using platform::qs;
std::string str(const QString& text) { return text.toStdString(); }

void information(const std::string& text, const std::string& title) {
  platform::showMessage(text, title, MessageButtons::Ok, MessageIcon::Information);
}

bool yes(const std::string& text, const std::string& title) {
  return platform::showMessage(text, title, MessageButtons::YesNo, MessageIcon::Question) == MessageResult::Yes;
}

// A label that reacts to a click.
class ClickLabel : public platform::TextLabel {
 public:
  ClickLabel(std::function<void()> clicked, QWidget* parent) : TextLabel(parent), clicked_(std::move(clicked)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Runs on the release of any mouse button. The callback is called unchecked, so a label must be
  // given a non-empty one.
  void mouseReleaseEvent(QMouseEvent*) override { clicked_(); }

 private:
  std::function<void()> clicked_;
};

}  // namespace

Email::Email(const ProgramValues& values, std::function<void()> end, QWidget* parent)
    : QMainWindow(parent),
      values_(values),
      end_(std::move(end)),
      http_(std::make_unique<services::HTTPServices>(values.programFolder)) {
  setObjectName("Email");
  setWindowTitle("Internet Email (2012.06)");
  // Qt deletes the window once a close is accepted, so it must be created with new and not be
  // touched by its creator afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  pages_ = new QStackedWidget(this);
  // The order of these three calls fixes the page numbers used with setCurrentIndex(): 0 editor, 1
  // preview, 2 sending.
  pages_->addWidget(buildEditor());
  pages_->addWidget(buildPreview());
  pages_->addWidget(buildSending());
  setCentralWidget(pages_);
  buildMenus();

  autoLoadTimer_ = new QTimer(this);
  autoLoadTimer_->setInterval(kAutoLoadMs);
  connect(autoLoadTimer_, &QTimer::timeout, this, &Email::autoLoad);
  progressTimer_ = new QTimer(this);
  connect(progressTimer_, &QTimer::timeout, this, [this] {
    // Counts 1 to 120 and then starts again at 1, as the length of the sending is not known: after
    // 120 the next tick gives 121, which becomes 1.
    if (++progressCount_ > kProgressRange) progressCount_ = 1;
    sendingProgress_->setValue(progressCount_);
  });

  shared::ApplyFonts(this);
  resize(platform::twipsToPixels(9000), platform::twipsToPixels(7600));
  move(platform::twipsToPixels(200), platform::twipsToPixels(200));
}

Email::~Email() = default;

// Takes ownership and destroys the client made in the constructor. SendEmails() dereferences the
// pointer, so it must not be null.
void Email::setClient(std::unique_ptr<services::HTTPServices> http) { http_ = std::move(http); }

// The File, Edit and Tools menus are kept in members because PreviewInitilize() hides them and
// ClosePreview() brings them back. The setup menu is a local and stays visible on all pages.
void Email::buildMenus() {
  fileMenu_ = menuBar()->addMenu("&File");
  fileMenu_->addAction("&New Email", QKeySequence("Ctrl+N"), this, &Email::NewEmail);
  loadAction_ = fileMenu_->addAction("&Load Email", QKeySequence("Ctrl+L"), this, &Email::LoadEmail);
  fileMenu_->addAction("&Save Email", QKeySequence("Ctrl+S"), this, &Email::SaveEmail);
  deleteAction_ = fileMenu_->addAction("&Delete Email", QKeySequence("Ctrl+D"), this, &Email::LoadEmail);
  fileMenu_->addAction("&Exit", QKeySequence("Ctrl+E"), this, &QWidget::close);

  editMenu_ = menuBar()->addMenu("&Edit");
  // Wraps an editing action into a handler that looks up the focused widget when the entry is
  // chosen. The action is a generic lambda because the two text widgets have equally named methods
  // but no common base class that declares them. With the focus elsewhere nothing happens.
  auto edit = [](auto act) {
    return [act] {
      QWidget* focus = QApplication::focusWidget();
      if (auto* line = qobject_cast<QLineEdit*>(focus))
        act(line);
      else if (auto* text = qobject_cast<QPlainTextEdit*>(focus))
        act(text);
    };
  };
  QAction* cut = editMenu_->addAction("Cu&t", this, edit([](auto* w) { w->cut(); }));
  QAction* copy = editMenu_->addAction("&Copy", this, edit([](auto* w) { w->copy(); }));
  QAction* paste = editMenu_->addAction("&Paste", this, edit([](auto* w) { w->paste(); }));
  editMenu_->addAction("Select &All", this, edit([](auto* w) { w->selectAll(); }));
  // Focus, selection and clipboard can change at any time, so the entries are enabled or greyed
  // just before the menu opens. With no text widget focused, selected stays false and Cut and Copy
  // are greyed.
  connect(editMenu_, &QMenu::aboutToShow, this, [cut, copy, paste] {
    QWidget* focus = QApplication::focusWidget();
    bool selected = false;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) selected = line->hasSelectedText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) selected = text->textCursor().hasSelection();
    cut->setEnabled(selected);
    copy->setEnabled(selected);
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
  });

  toolsMenu_ = menuBar()->addMenu("&Tools");
  selectPlayersAction_ = toolsMenu_->addAction("&Select Player(s) to email", this, &Email::SelectPlayers);
  toolsMenu_->addAction("&Attach a file", this, [this] {
    // Brings the attachment list forward first, so the user sees the file arrive there.
    tabs_->setCurrentIndex(1);
    AttachFile();
  });
  previewAction_ = toolsMenu_->addAction("&Preview Emails", this, [this] { PreviewInitilize(); });
  sendAction_ = toolsMenu_->addAction("&Send Emails", this, &Email::SendEmails);

  QMenu* setup = menuBar()->addMenu("Set&up");
  setup->addAction("&Internet Connection", this, [this] {
    services::InternetSetup dialog(this);
    dialog.exec();
  });
}

QWidget* Email::buildEditor() {
  auto* page = new QWidget(this);
  tabs_ = new QTabWidget(page);
  auto* people = new QWidget(tabs_);
  from_ = new ClickLabel([this] { FromClick(); }, people);
  from_->setObjectName("FromLabel");
  to_ = new ClickLabel([this] { SelectPlayers(); }, people);
  to_->setObjectName("ToLabel");
  auto* choose = new QPushButton("Player(s) to email", people);
  auto* peopleLayout = new QGridLayout(people);
  auto* fromCaption = new ClickLabel([this] { FromClick(); }, people);  // opens the dialog like the value
  fromCaption->setObjectName("FromCaption");
  fromCaption->setText("From:");
  peopleLayout->addWidget(fromCaption, 0, 0);
  peopleLayout->addWidget(from_, 0, 1);
  peopleLayout->addWidget(new platform::TextLabel("To:", people), 1, 0);
  peopleLayout->addWidget(to_, 1, 1);
  peopleLayout->addWidget(choose, 1, 2);
  peopleLayout->setColumnStretch(1, 1);
  tabs_->addTab(people, "Email");

  auto* files = new QWidget(tabs_);
  attachments_ = new QListWidget(files);
  attachments_->setObjectName("AttachmentList");
  auto* attach = new QPushButton("Attach File", files);
  auto* detach = new QPushButton("Detach File(s)", files);
  auto* filesLayout = new QGridLayout(files);
  // The list spans three rows while the buttons take the first two, which leaves the third to
  // absorb spare height.
  filesLayout->addWidget(attachments_, 0, 0, 3, 1);
  filesLayout->addWidget(attach, 0, 1);
  filesLayout->addWidget(detach, 1, 1);
  tabs_->addTab(files, "Attachments");
  tabs_->setMaximumHeight(platform::twipsToPixels(1500));

  subject_ = new QLineEdit(page);
  subject_->setObjectName("SubjectText");
  body_ = new QPlainTextEdit(page);
  body_->setObjectName("BodyText");
  // Routes the body's focus and key events through eventFilter(), which shows the insert button
  // and replaces the Tab key.
  body_->installEventFilter(this);
  loadButton_ = new QPushButton("Load Email", page);
  insertField_ = new QPushButton("<< Insert Data Field", page);
  // Without this, pressing the button would take the focus from the body, and eventFilter() would
  // hide the button before the click was complete.
  insertField_->setFocusPolicy(Qt::NoFocus);
  insertField_->hide();
  previewButton_ = new QPushButton("Preview Emails", page);
  sendButton_ = new QPushButton("Send Emails", page);
  auto* help = new QPushButton("Help", page);
  buildProgress_ = new QProgressBar(page);
  buildProgress_->setTextVisible(false);
  buildProgress_->setMaximumWidth(platform::twipsToPixels(1500));
  buildProgress_->hide();

  auto* subjectRow = new QHBoxLayout;
  subjectRow->addWidget(new platform::TextLabel("Subject:", page));
  subjectRow->addWidget(subject_, 1);
  auto* buttons = new QHBoxLayout;
  for (auto* b : {loadButton_, insertField_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(buildProgress_);
  for (auto* b : {previewButton_, sendButton_, help}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(tabs_);
  layout->addLayout(subjectRow);
  layout->addWidget(body_, 1);
  layout->addLayout(buttons);

  connect(choose, &QPushButton::clicked, this, &Email::SelectPlayers);
  connect(attach, &QPushButton::clicked, this, &Email::AttachFile);
  connect(detach, &QPushButton::clicked, this, &Email::DetachFiles);
  // textEdited reports typing only, so filling the subject from a template does not count as a
  // change.
  connect(subject_, &QLineEdit::textEdited, this, [this] { setChanged(); });
  // textChanged also fires when the program sets the text. Code that fills the body, such as
  // showTemplate() and NewEmail(), therefore has to clear changed_ after doing so.
  connect(body_, &QPlainTextEdit::textChanged, this, [this] { setChanged(); });
  connect(loadButton_, &QPushButton::clicked, this, &Email::LoadEmail);
  connect(insertField_, &QPushButton::clicked, this, &Email::InsertDataField);
  connect(previewButton_, &QPushButton::clicked, this, [this] { PreviewInitilize(); });
  connect(sendButton_, &QPushButton::clicked, this, &Email::SendEmails);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpContext); });
  return page;
}

QWidget* Email::buildPreview() {
  auto* page = new QWidget(this);
  previewFrom_ = new platform::TextLabel(page);
  previewTo_ = new platform::TextLabel(page);
  previewSubject_ = new platform::TextLabel(page);
  previewBody_ = new QPlainTextEdit(page);
  previewBody_->setObjectName("PreviewBody");
  // The preview is not set read-only; eventFilter() stops the typing and tells the user why.
  previewBody_->installEventFilter(this);
  previous_ = new QPushButton("<< Previous Email", page);
  next_ = new QPushButton("Next Email >>", page);
  // Each keeps its place while the other comes and goes, so repeated clicks page one way.
  for (QPushButton* button : {previous_, next_}) {
    QSizePolicy keepPlace = button->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    button->setSizePolicy(keepPlace);
  }
  previewCount_ = new platform::TextLabel(page);
  previewSend_ = new QPushButton("Send Emails", page);
  auto* close = new QPushButton("Close Preview", page);
  auto* heads = new QGridLayout;
  const std::pair<const char*, QLabel*> lines[] = {
      {"From:", previewFrom_}, {"To:", previewTo_}, {"Subject:", previewSubject_}};
  for (int i = 0; i < 3; ++i) {
    heads->addWidget(new platform::TextLabel(lines[i].first, page), i, 0);
    heads->addWidget(lines[i].second, i, 1);
  }
  heads->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  buttons->addWidget(previewCount_);
  buttons->addStretch(1);
  buttons->addWidget(previewSend_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(heads);
  layout->addWidget(previewBody_, 1);
  layout->addLayout(buttons);
  // Neither button checks the bounds, since showEmail() clamps the number it is given.
  connect(previous_, &QPushButton::clicked, this, [this] { showEmail(shown_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { showEmail(shown_ + 1); });
  connect(previewSend_, &QPushButton::clicked, this, &Email::SendEmails);
  connect(close, &QPushButton::clicked, this, &Email::ClosePreview);
  return page;
}

QWidget* Email::buildSending() {
  auto* page = new QWidget(this);
  sendingLabel_ = new platform::TextLabel(page);
  sendingProgress_ = new QProgressBar(page);
  sendingProgress_->setRange(0, kProgressRange);
  auto* layout = new QVBoxLayout(page);
  layout->addStretch(1);
  layout->addWidget(sendingLabel_);
  layout->addWidget(sendingProgress_);
  layout->addStretch(1);
  return page;
}

// Watches the two text boxes. Returning true swallows the event, so the widget never sees that
// key; the focus events are only observed and go on to the base class.
bool Email::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_) {
    if (event->type() == QEvent::FocusIn) insertField_->show();
    if (event->type() == QEvent::FocusOut) insertField_->hide();
    // QPlainTextEdit would insert a tab character here; the blanks take its place at the cursor.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
      body_->insertPlainText(kSixBlanks);
      return true;
    }
  }
  if (watched == previewBody_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys that produce text are refused. Arrow and page keys carry no text and still scroll and
    // move the cursor. Delete and Backspace are tested by key code, so they are caught whatever
    // text they carry.
    if (!key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
      information("Close Preview mode, to edit text.", "");
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The templates must exist before showTemplate() and refresh(), which both dereference them. The
// timer starts last and runs until autoLoad() finds the roster file.
bool Email::Form_Load() {
  installDataFields(dataPathXML_);
  templates_ = std::make_unique<EmailTemplates>(dataPath_);
  showTemplate(templates_->workingTemplate());
  refresh();
  autoLoadTimer_->start();
  return true;
}

void Email::setBody(const std::string& text) { body_->setPlainText(qs(text)); }

// Fills the editor from the template stored under this subject. If there is none, the subject is
// still shown, with an empty body and no attachments.
void Email::showTemplate(const std::string& subject) {
  subject_->setText(qs(subject));
  const std::optional<EmailTemplate> email = templates_->find(subject);
  setBody(email ? email->body : "");
  attachments_->clear();
  if (email)
    for (const std::string& attachment : email->attachments) attachments_->addItem(qs(attachment));
  // Must come last: setting the body above has already marked the email as changed.
  changed_ = false;
}

// Loading and deleting are offered only while there are templates. Called after each step that can
// alter the templates or the sender.
void Email::refresh() {
  const bool any = !templates_->templates().empty();
  loadButton_->setVisible(any);
  loadAction_->setVisible(any);
  deleteAction_->setVisible(any);
  from_->setText(qs(templates_->fromName() + "  <" + templates_->fromEmail() + ">"));
}

// The value is one of three things: empty for nobody, a value that sendsToSelected() recognises as
// the group chosen in the picker, or the id of a single player. Labels and button texts follow
// from that choice.
void Email::SetSendEmailTo(const std::string& value) {
  sendEmailTo_ = value;
  // Files can be attached only once there is somebody to send to.
  tabs_->setTabEnabled(1, !value.empty());
  if (value.empty()) {
    to_->setText("No one selected to email");
    return;
  }
  const bool selected = sendsToSelected(value);
  if (!selected) {
    services::PlayerXML player;
    player.SetDataPath(dataPathXML_);
    // The id becomes part of a file name, so that name is checked before the player's file is
    // opened. If either test fails, the labels stay as they are.
    if (!platform::isSafeFileName(value + ".ply") || !player.OpenFile(value)) return;
    std::string address = player.data("*", "email");
    if (address.empty()) address = "Player has NO email!";
    to_->setText(qs(player.data("*", "firstname") + " " + player.data("*", "lastname") + "  <" + address + ">"));
  } else {
    to_->setText("<<All Selected Players>>");
  }
  // The menu entry and the "n of m" counter belong to the group case; SelectPlayers() turns the
  // entry on again after a choice.
  selectPlayersAction_->setVisible(selected);
  previewCount_->setVisible(selected);
  const QString send = selected ? "Send Emails" : "Send Email";
  sendButton_->setText(send);
  previewSend_->setText(send);
  previewButton_->setText(selected ? "Preview Emails" : "Preview Email");
}

void Email::autoLoad() {
  std::error_code ignored;
  // With the error code, exists() reports a failure as false instead of throwing, so an unreadable
  // folder counts as "not there yet" and the timer tries again.
  if (!std::filesystem::exists(platform::resolveInFolder(dataPathXML_, rosterGuid_ + ".rst"), ignored)) return;
  // Applies the unchanged recipient again, so that its label is worked out now that the roster
  // file is there. The timer is started only in Form_Load(), so this happens once.
  SetSendEmailTo(sendEmailTo_);
  autoLoadTimer_->stop();
}

void Email::FromClick() {
  std::string address =
      platform::inputBox("Enter the 'From' EMAIL address", "From Email Address?", templates_->fromEmail());
  // An empty answer ends the dialog quietly, with address and name unchanged.
  if (address.empty()) return;
  if (!shared::EmailAddressValid(address) || address.empty()) {
    information(address + " is not a valid email", "Invalid Email");
    return;
  }
  // Stored before the name is asked for: leaving the second question empty keeps the new address
  // together with the old name.
  templates_->SetFromEmail(address);
  const std::string name = platform::Trim(platform::inputBox(
      "Enter the NAME of person or organization the email is from.", "From who?", templates_->fromName()));
  if (!name.empty()) templates_->SetFromName(name);
  refresh();
}

void Email::SelectPlayers() {
  // The picker is built on first use and then reused. The member is set only after a successful
  // load, so a failed one is deleted and the next click tries afresh.
  if (!players_) {
    auto* picker = new EmailPlayers(this);
    picker->SetDataPath(dataPathXML_);
    picker->SetRosterGUID(rosterGuid_);
    if (!picker->Form_Load()) {
      delete picker;
      return;
    }
    players_ = picker;
  }
  // The picker starts from the current recipients, and its answer is read back however it was
  // closed.
  players_->SetPlayersToEmail(sendEmailTo_);
  players_->exec();
  SetSendEmailTo(players_->PlayersToEmail());
  // SetSendEmailTo() hides this entry for a single player; showing it again lets the user change
  // that choice.
  selectPlayersAction_->setVisible(true);
}

// The list widget is the one store of attachments: each row's text is the path as it was chosen or
// loaded.
std::vector<std::string> Email::attachmentPaths() const {
  std::vector<std::string> paths;
  for (int i = 0; i < attachments_->count(); ++i) paths.push_back(str(attachments_->item(i)->text()));
  return paths;
}

// Each check returns before the list is touched, so a refused file leaves the email and its
// changed_ flag alone.
void Email::AttachFile() {
  platform::FileDialogRequest request;
  request.title = "Get file to attach";
  request.filter = "All files (*.*)|*.*|";
  const std::optional<std::string> file = platform::prompter().chooseFile(request);
  if (!file || platform::Trim(*file).empty()) return;
  const std::string name = attachmentName(*file);
  if (!attachmentNameStorable(*file)) {
    information("The email service cannot store a file named " + name + ". Rename the file and attach it again.",
                "Attach File");
    return;
  }
  // Compares without the folders: a\plan.pdf and b\plan.pdf clash, although their paths differ.
  for (const std::string& attached : attachmentPaths()) {
    // The archive holds the files by name alone: a second of the same name would replace the first.
    if (platform::EqualsText(attachmentName(attached), name)) {
      information("A file named " + name + " is attached already.", "Attach File");
      return;
    }
  }
  const long size = fileSizeKB(*file);
  if (size > kAttachmentLimitKB) {
    information(
        "This file (" + std::to_string(size) + "KB in size) is too big to attach. File must be smaller than 3000KB.",
        "File too big");
    return;
  }
  attachments_->addItem(qs(*file));
  setChanged();
}

// Empties the whole list, whichever rows are selected.
void Email::DetachFiles() {
  if (!yes("Remove all attachments?", "Detach Files?")) return;
  attachments_->clear();
  setChanged();
}

// Gives false only when the email should be saved but has a blank subject; closing and loading
// then stop, so that the text is not lost. Declining the question counts as settled: it gives true
// and clears the flag, so the user is not asked twice.
bool Email::SaveIfChanged(bool ask) {
  if (!changed_) return true;
  if (ask && !yes("Do you want to save changes to this email for later use?", "Save email?")) {
    changed_ = false;
    return true;
  }
  const std::string subject = str(subject_->text());
  // Trimming is for this test only; the subject is stored as typed, and showTemplate() finds the
  // template by it.
  if (platform::Trim(subject).empty()) {
    information("This email cannot be saved. Please enter a \"Subject\".", "No subject");
    subject_->setFocus();
    return false;
  }
  templates_->Save({subject, str(body_->toPlainText()), attachmentPaths()});
  changed_ = false;
  return true;
}

void Email::NewEmail() {
  SaveIfChanged(true);
  subject_->clear();
  setBody("");
  // Clearing the body has just raised the flag through textChanged, and an empty email has nothing
  // to save.
  changed_ = false;
  refresh();
}

void Email::LoadEmail() {
  if (!SaveIfChanged(true)) return;
  {
    EmailList list(dataPath_, this);
    list.exec();
    if (!list.OpenEmail().empty()) showTemplate(list.OpenEmail());
  }
  // Form_Load() opens with the working template, so the subject now in the editor is recorded,
  // even if the list was closed without a choice.
  templates_->SetWorkingTemplate(str(subject_->text()));
  refresh();
}

void Email::SaveEmail() {
  // Forces the save, because SaveIfChanged() returns early on an unchanged email. With a blank
  // subject the flag stays set, so closing the window asks again.
  changed_ = true;
  SaveIfChanged(false);
  refresh();
}

void Email::InsertDataField() {
  if (!dataFields_) dataFields_ = new EmailDataFields(dataPathXML_, this);
  const std::string field = dataFields_->choose();
  // Done even without a choice: the body's FocusIn brings the insert button back, and the body's
  // cursor still marks where the field goes.
  body_->setFocus();
  if (!field.empty()) body_->insertPlainText(qs(field));
}

// Builds the emails from a snapshot of the editor and moves to the preview page. On any stop it
// stays on the current page and gives false, which also keeps SendEmails() from sending.
bool Email::PreviewInitilize() {
  EmailRequest request{dataPathXML_,
                       rosterGuid_,
                       sendEmailTo_,
                       templates_->fromName(),
                       templates_->fromEmail(),
                       str(subject_->text()),
                       str(body_->toPlainText()),
                       attachmentPaths()};
  buildProgress_->show();
  const BuildResult result = BuildEmails(request, [this](long done, long total) {
    buildProgress_->setRange(0, static_cast<int>(total));
    buildProgress_->setValue(static_cast<int>(done));
  });
  buildProgress_->hide();
  // Leads the user to the missing entry but does not build again; the user has to start the
  // preview or the sending anew.
  if (result.stop == BuildStop::NoFromEmail || result.stop == BuildStop::NoFromName) FromClick();
  if (result.stop == BuildStop::NoSubject) subject_->setFocus();
  if (!result.ok()) return false;
  // Kept for SendEmails(), which passes the attachment paths on only if this build included them.
  attachmentsIncluded_ = result.attachmentsIncluded;
  // The preview shows the emails as read back from the data folder, not the editor's text.
  builtEmails_ = ReadBuiltEmails(dataPathXML_);
  for (QMenu* menu : {fileMenu_, editMenu_, toolsMenu_}) menu->menuAction()->setVisible(false);
  pages_->setCurrentIndex(1);
  showEmail(1);
  return true;
}

// Numbers start at 1 and are clamped: with three emails, 4 becomes 3 and reads index 2, while 0
// becomes 1 and reads index 0. The end buttons disappear at either end. With no emails the page is
// left as it is.
void Email::showEmail(long n) {
  const long total = static_cast<long>(builtEmails_.size());
  if (total == 0) return;
  if (n >= total) n = total;
  if (n < 1) n = 1;
  shown_ = n;
  previous_->setVisible(n > 1);
  next_->setVisible(n < total);
  previewCount_->setText(qs(std::to_string(n) + " of " + std::to_string(total)));
  const BuiltEmail& email = builtEmails_[static_cast<std::size_t>(n - 1)];
  previewTo_->setText(qs(email.name + "  <" + email.to + ">"));
  previewFrom_->setText(qs(email.from));
  previewSubject_->setText(qs(email.subject));
  previewBody_->setPlainText(qs(email.body));
}

void Email::ClosePreview() {
  for (QMenu* menu : {fileMenu_, editMenu_, toolsMenu_}) menu->menuAction()->setVisible(true);
  pages_->setCurrentIndex(0);
}

// Passed to the sending code as its caption callback; each call restarts the bar from 0 under the
// new caption.
void Email::startProgress(const std::string& caption) {
  sendingLabel_->setText(qs(caption));
  progressCount_ = 0;
  sendingProgress_->setValue(0);
  progressTimer_->start(kProgressTickMs);
  // Sending runs inside this same thread's call, so without this the new caption would not be
  // painted until it returned.
  QApplication::processEvents();
}

void Email::stopProgress() {
  progressTimer_->stop();
  sendingProgress_->setValue(0);
}

void Email::SendEmails() {
  // Builds afresh even when called from the preview page, so the latest editor text is sent. The
  // preview then stands behind the question, and answering No leaves the user there.
  if (!PreviewInitilize()) return;
  // A single player counts as 1; for a group it is the number of emails built.
  const long count = sendsToSelected(sendEmailTo_) ? static_cast<long>(builtEmails_.size()) : 1;
  if (!yes("Click YES to send email to " + std::to_string(count) + " selected player(s).", "Send emails?")) return;
  pages_->setCurrentIndex(2);
  // Qt stacks override cursors, so this call needs exactly one restoreOverrideCursor() after the
  // sending.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const EmailSendRequest request{values_.customerNumber, dataPathXML_,
                                 attachmentsIncluded_ ? attachmentPaths() : std::vector<std::string>{}, count};
  // The qualifier is needed: inside the class, the plain name would find this method instead of
  // the free function.
  online::SendEmails(request, *http_, [this](const std::string& caption) { startProgress(caption); });
  stopProgress();
  QApplication::restoreOverrideCursor();
  ClosePreview();
}

void Email::closeEvent(QCloseEvent* event) {
  // A changed email that cannot be saved for lack of a subject keeps the window open.
  if (!SaveIfChanged(true)) {
    event->ignore();
    return;
  }
  if (const auto importer = emailImporterFor(values_)) platform::launchProgram(*importer);
  event->accept();
  // Comes last, after the close has been accepted and the importer, if there is one, has been
  // started. The callback may be empty.
  if (end_) end_();
}

}  // namespace kr::online
