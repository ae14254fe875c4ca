/*
 * Maps a topic number to a page path, so topic 12 gives help/12.html, and hands that page to the
 * desktop.
 */
#include "platform/ui/HelpTopic.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/QtText.h"

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

namespace kr::platform {

std::string helpTopicPath(int topic) { return (programFolder() / "help" / (std::to_string(topic) + ".html")).string(); }

void showHelpTopic(int topic) {
  const std::string path = helpTopicPath(topic);
  std::error_code ec;
  // With ec a failed file check yields false instead of throwing; a refused openUrl also falls
  // through to the message.
  if (std::filesystem::is_regular_file(path, ec) && QDesktopServices::openUrl(QUrl::fromLocalFile(platform::qs(path))))
    return;
  showMessage("Help is not installed on this computer.", "Notice", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace kr::platform
