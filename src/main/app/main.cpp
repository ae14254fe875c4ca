// The main program kr. It ends cleanly on SIGTERM: the signal closes the main window
// through its normal close, which clears the unclean-exit markers.
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "main/ui/KRMain.h"
#include "main/ui/Kestrun.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QtPrompter.h"

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// The whole argument text as the program reads it.
std::string commandLineOf(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrun");  // the title of windows without one of their own
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);

  kr::main::Kestrun kestrun;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&kestrun] {
      char byte = 0;
      [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
      if (kr::main::KRMain* window = kestrun.mainWindow()) window->close();
    });
    std::signal(SIGTERM, onTerminate);
  }
  if (!kestrun.Main(commandLineOf(argc, argv))) return 0;
  const int code = app.exec();
  kr::platform::setPrompter(nullptr);
  return code;
}
