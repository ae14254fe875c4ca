/*
 * Passes an address to the installed opener, or to the desktop when none is set, and warns the
 * user when that returns false.
 */
#include "platform/ui/WebPageOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/prompt/Prompter.h"
#include "platform/ui/QtText.h"

namespace kr::platform {

namespace {
// Built on first use, so an opener can be installed even during static initialisation.
WebPageOpener& opener() {
  static WebPageOpener installed;
  return installed;
}

bool openInDesktopBrowser(const std::string& address) { return QDesktopServices::openUrl(QUrl(platform::qs(address))); }
}  // namespace

bool openWebPage(const std::string& address) {
  const bool opened = opener() ? opener()(address) : openInDesktopBrowser(address);
  if (!opened)
    showMessage("No web browser could be started to show " + address + ".", "Notice", MessageButtons::Ok,
                MessageIcon::Warning);
  return opened;
}

void setWebPageOpener(WebPageOpener replacement) { opener() = std::move(replacement); }

}  // namespace kr::platform
