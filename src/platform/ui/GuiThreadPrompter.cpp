/*
 * Each question is wrapped in a lambda that calls the inner prompter, and onGuiThread decides
 * where that lambda runs. The caller gets the answer as an ordinary return value whichever thread
 * it asks from.
 */
#include "platform/ui/GuiThreadPrompter.h"

#include <QCoreApplication>
#include <QThread>

namespace kr::platform {

namespace {

template <typename Ask>
auto onGuiThread(Ask ask) -> decltype(ask()) {
  QCoreApplication* application = QCoreApplication::instance();
  // A blocking queued call to the caller's own thread would deadlock, so there the question is
  // asked directly.
  if (!application || QThread::currentThread() == application->thread()) return ask();
  decltype(ask()) answer{};
  // The asking thread blocks until the lambda has run, so its references to ask and answer stay
  // valid; the application's thread must be processing events or the wait doesn't end.
  QMetaObject::invokeMethod(
      application, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
  return answer;
}

}  // namespace

MessageResult GuiThreadPrompter::message(const MessageRequest& request) {
  return onGuiThread([&] { return inner_.message(request); });
}
TipAnswer GuiThreadPrompter::tip(const TipRequest& request) {
  return onGuiThread([&] { return inner_.tip(request); });
}
std::optional<std::string> GuiThreadPrompter::input(const InputRequest& request) {
  return onGuiThread([&] { return inner_.input(request); });
}
std::optional<std::string> GuiThreadPrompter::chooseFile(const FileDialogRequest& request) {
  return onGuiThread([&] { return inner_.chooseFile(request); });
}
std::optional<FontChoice> GuiThreadPrompter::chooseFont(const FontChoice& start) {
  return onGuiThread([&] { return inner_.chooseFont(start); });
}
std::optional<std::uint32_t> GuiThreadPrompter::chooseColor(std::uint32_t start) {
  return onGuiThread([&] { return inner_.chooseColor(start); });
}
bool GuiThreadPrompter::choosePrinter() {
  return onGuiThread([&] { return inner_.choosePrinter(); });
}

}  // namespace kr::platform
