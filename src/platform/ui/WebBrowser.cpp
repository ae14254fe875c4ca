/*
 * Brings link clicks and direct calls together in Navigate, which announces the address, lets a
 * listener cancel it, and then loads a local page or passes the address to the desktop.
 */
#include "platform/ui/WebBrowser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPrinter>

namespace kr::platform {

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Otherwise QTextBrowser would follow links itself, without BeforeNavigate.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &WebBrowser::linkClicked);
}

void WebBrowser::linkClicked(const QUrl& link) { Navigate(source().isEmpty() ? link : source().resolved(link)); }

bool WebBrowser::Navigate(const QUrl& address) {
  bool cancel = false;
  // Listeners must be connected directly: they write to this local, which is read as soon as emit
  // returns.
  emit BeforeNavigate(address, &cancel);
  if (cancel) return false;
  if (!address.isLocalFile()) {
    if (!address.isEmpty()) QDesktopServices::openUrl(address);
    return false;
  }
  QUrl page = address;
  page.setFragment({});
  if (!QFileInfo(page.toLocalFile()).isFile()) return false;
  emit ProgressChange(1, 2);
  setSource(address);
  emit DocumentComplete(address);
  return true;
}

void WebBrowser::Stop() { emit DocumentComplete(source()); }

void WebBrowser::Print(QPrinter& printer) const { document()->print(&printer); }

}  // namespace kr::platform
