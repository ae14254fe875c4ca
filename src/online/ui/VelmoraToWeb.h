#pragma once
// The start of the online services program: reads the command line, opens the settings
// documents, and shows the service the action names or does its short job and ends. While
// a service window is open, another start that asks for "VelmoraToWeb" raises it.
#include <functional>
#include <memory>
#include <string>

#include "online/StartUp.h"

class QWidget;

namespace kr::platform {
class SingleInstance;
}

namespace kr::online {

class VelmoraToWeb {
 public:
  VelmoraToWeb();
  ~VelmoraToWeb();

  // True when a window is open and the program runs on its events; false when it is to end.
  bool Main(const std::string& commandLine);

  // Starts the calling product (by its product code) with the argument, then ends this
  // program; a failed start is ignored.
  void RestartProduct(const std::string& argument);

  // Shows a service window and raises it when another start asks for this program.
  void showServiceWindow(QWidget* window);

  const ProgramValues& values() const { return values_; }
  bool ended() const { return ended_; }

 private:
  void serve(Service service);
  // Loads a service window (Form_Load) and shows it; when it is not to open, runs ifNotLoaded
  // (by default the program ends).
  template <class Window>
  void openServiceWindow(Window* window, const std::function<void()>& ifNotLoaded = {});
  // The update actions: check (with the window and a result message, or silently), or only
  // start the installer of an update that waits.
  void runUpdate(Service service);
  // Shows the e-mail window for the roster and recipients of the command line.
  void openEmail();
  // The product's XML folder, where its exporter writes the roster and player files.
  std::filesystem::path emailFolder() const;
  void endProgram();

  ProgramValues values_;
  bool ended_ = false;
  std::unique_ptr<platform::SingleInstance> instance_;
};

}  // namespace kr::online
