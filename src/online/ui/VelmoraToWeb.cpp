/*
 * Turns the command line into one service and decides how the program ends. Main sets the
 * callbacks and opens the settings documents, then serve() either shows a window, which keeps the
 * program running, or does a short job. Service windows get callbacks that lead to endProgram or
 * RestartProduct, so they need not know the product that called them. ended_ carries the result of
 * a job back to Main.
 */
#include "online/ui/VelmoraToWeb.h"

#include <QCoreApplication>
#include <QWidget>

#include "services/AccountPassword.h"
#include "online/email/EmailBuild.h"
#include "online/ui/AVWeb.h"
#include "online/ui/BackupRestore.h"
#include "online/ui/Email.h"
#include "online/ui/ImportSignups.h"
#include "online/ui/PasswordDialog.h"
#include "online/ui/UpdateWindow.h"
#include "online/ui/VNtoTZ.h"
#include "online/ui/UploadToTarvish.h"
#include "online/update/UpdateFromWeb.h"
#include "platform/net/HttpClient.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace kr::online {

namespace {

void notice(const std::string& text, platform::MessageIcon icon) {
  platform::showMessage(text, kProgramTitle, platform::MessageButtons::Ok, icon);
}

}  // namespace

VelmoraToWeb::VelmoraToWeb() : instance_(std::make_unique<platform::SingleInstance>(kProgramTitle)) {}

VelmoraToWeb::~VelmoraToWeb() = default;

bool VelmoraToWeb::Main(const std::string& commandLine) {
  // Both callbacks are set before any service starts, since services may wait on the network or
  // need a password.
  platform::setEventPump([] { QCoreApplication::processEvents(); });
  services::setPasswordAsker([](const std::string& customerNumber) { return PasswordDialog::ask(customerNumber); });
  const StartUp start = readCommandLine(commandLine, platform::programFolder());
  values_ = start.values;
  // A refused command line stops here, before a folder is made or a settings document is opened.
  if (!start.refusal.empty()) {
    notice(start.refusal, platform::MessageIcon::Critical);
    return false;
  }
  // The folder has to be there before the settings are opened from it. An error is ignored, as is
  // a folder that already exists.
  if (!values_.cat.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(values_.dataFolder, ignored);
  }
  shared::OpenConfigFiles(values_.cat, values_.dataFolder);
  serve(start.service);
  // True only if serve() left a window open; a job that has already finished gives false, so the
  // caller need not start the event loop.
  return !ended_;
}

template <class Window>
void VelmoraToWeb::openServiceWindow(Window* window, const std::function<void()>& ifNotLoaded) {
  if (window->Form_Load()) {
    showServiceWindow(window);
    return;
  }
  // Deleted and not closed, so closeEvent does not run and the window's own end callback stays
  // silent. What happens next is settled here alone: ImportSignups brings the product back, the
  // others end the program.
  delete window;
  if (ifNotLoaded)
    ifNotLoaded();
  else
    endProgram();
}

void VelmoraToWeb::serve(Service service) {
  if (service == Service::BackupRestore) {
    auto* window = new BackupRestore(values_, QCoreApplication::applicationDirPath().toStdString(),
                                     [this] { RestartProduct(""); });
    // Set before openServiceWindow, because that calls Form_Load at once.
    window->SetAutoBackup(values_.autoBackup);
    openServiceWindow(window);
    return;
  }
  if (service == Service::AVWeb) {
    openServiceWindow(new AVWeb(values_, [this](bool restart) { restart ? RestartProduct("") : endProgram(); }));
    return;
  }
  if (service == Service::VNtoTZ) {
    openServiceWindow(new VNtoTZ(values_, [this] { endProgram(); }));
    return;
  }
  if (service == Service::UploadToTarvish) {
    auto* window = new UploadToTarvish(values_, [this] { endProgram(); });
    window->SetReportType(values_.field(4));
    window->SetWebPageFile(values_.field(5));
    openServiceWindow(window);
    return;
  }
  if (service == Service::Update || service == Service::SilentUpdate || service == Service::CopyUpdate) {
    runUpdate(service);
    return;
  }
  if (service == Service::ImportSignups) {
    // The main program closed to hand over; a login that fails or is cancelled brings it back.
    openServiceWindow(
        new ImportSignups(
            values_, [this](const std::string& argument) { RestartProduct(argument); }, [this] { endProgram(); }),
        [this] { RestartProduct(""); });
    return;
  }
  if (service == Service::Email) {
    // Made before the exporter starts, so that both find the folder under one spelling.
    std::error_code ignored;
    std::filesystem::create_directories(emailFolder(), ignored);
    // Not every start needs an exporter; without one the window opens directly. One that is needed
    // but cannot be started ends the program, with a notice.
    const auto exporter = emailExporterFor(values_);
    if (exporter && !platform::launchProgram(*exporter)) {
      notice(kTransferMissing, platform::MessageIcon::Critical);
      endProgram();
      return;
    }
    openEmail();
    return;
  }
  endProgram();
}

std::filesystem::path VelmoraToWeb::emailFolder() const {
  // The product code is put straight before the fixed part: "AB" gives the folder "ABDataXML".
  return platform::resolveInFolder(values_.programFolder, values_.cat + "DataXML");
}

void VelmoraToWeb::openEmail() {
  auto* window = new Email(values_, [this] { endProgram(); });
  window->SetDataPath(values_.dataFolder);
  window->SetDataPathXML(emailFolder());
  window->SetRosterGUID(values_.field(5));
  window->Form_Load();
  // Any value that sendsToSelected recognises is replaced by the one constant kSendToSelected;
  // other values pass unchanged.
  window->SetSendEmailTo(sendsToSelected(values_.field(4)) ? kSendToSelected : values_.field(4));
  showServiceWindow(window);
}

void VelmoraToWeb::runUpdate(Service service) {
  UpdateFromWeb update;
  update.SetProgramPath(values_.programFolder);
  update.launch = platform::launchProgram;
  // Lives on the stack, and both callbacks hold it by reference, so they are valid only until this
  // function returns.
  UpdateWindow window;
  update.showWindow = [&window] { window.start(); };
  update.closeWindow = [&window] { window.close(); };
  services::HTTPServices http(values_.programFolder);
  std::string product = values_.cat;
  if (service == Service::Update) {
    const std::string result = update.CheckForUpdate(product, values_.field(4), true, http);
    // Anything but "OK" ends the attempt and brings the product back. An empty result means there
    // is no update for this version and gets a text of its own; one that begins with
    // kUpdateRefused is shown as an error.
    if (result != "OK") {
      const bool refused = result.rfind(kUpdateRefused, 0) == 0;
      platform::showMessage(result.empty() ? kNoUpdateForVersion : result, "Program Update",
                            platform::MessageButtons::Ok,
                            refused ? platform::MessageIcon::Critical : platform::MessageIcon::Information);
      RestartProduct("");
      return;
    }
    notice("New release found.  Restart your program to complete the update.", platform::MessageIcon::Information);
  } else if (service == Service::SilentUpdate) {
    // The result is dropped, so a silent check shows no message here and does not go on to the
    // copying step.
    update.CheckForUpdate(product, values_.field(4), false, http);
    endProgram();
    return;
  }
  // Reached after a successful Update, once its notice has been shown, and directly by CopyUpdate,
  // which makes no check.
  update.CompleteCopyingUpdateFiles(product);
  endProgram();
}

void VelmoraToWeb::RestartProduct(const std::string& argument) {
  // Without a program for this product code nothing is started, and this program still ends.
  if (const auto product = restartProgramFor(values_.cat, argument)) platform::launchProgram(*product);
  endProgram();
}

void VelmoraToWeb::showServiceWindow(QWidget* window) {
  window->show();
  instance_->listen(window);
}

void VelmoraToWeb::endProgram() {
  // exit() has no effect before the event loop runs, which is the case for jobs done inside Main.
  // The flag covers that case through Main's return value, while exit() stops a loop that is
  // already running.
  ended_ = true;
  QCoreApplication::exit(0);
}

}  // namespace kr::online
