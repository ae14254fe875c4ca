#pragma once
// The HTML page control: shows an HTML page (a web page the user imported) or a PROGRAM page
// (one of the designer's own) in the embedded browser, with browser buttons while the user is
// away from the page, and imports a web page with its pictures into an HTML page.
#include <QWidget>
#include <filesystem>
#include <string>

class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;

namespace kr::platform {
class WebBrowser;
}

namespace kr::designer::ui {

class HTMLPage : public QWidget {
  Q_OBJECT

 public:
  explicit HTMLPage(QWidget* parent = nullptr);

  // The same as the menu item "Import &Web Page (HTML file)".
  void GetHTMLImportFile();
  // Shows the page's ".html" (PROGRAM page) or ".htm" (HTML page), or the blank template
  // page when that file is missing.
  void LoadHTMLPage(const std::filesystem::path& pdatapath, const std::string& pFileName, bool pProgramPage);
  // Shows a template page of templates/ (the placeholders), as a PROGRAM page.
  void showTemplatePage(const std::filesystem::path& pdatapath, const std::string& templateName);

  // The control's menu "&HTML ", shown for HTML pages only.
  QMenu* htmlMenu() const { return menu_; }
  platform::WebBrowser* browser() const { return browser_; }
  std::filesystem::path pageAddress() const { return pageAddress_; }
  bool buttonRowShown() const { return buttonsShown_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void show(const std::filesystem::path& address);
  void beforeNavigate(const QUrl& address, bool* cancel);
  void setButtonRow(bool shown);
  void layoutControls();
  void print();

  std::filesystem::path dataPath_;
  std::string fileName_;
  bool programPage_ = true;
  std::filesystem::path pageAddress_;
  bool buttonsShown_ = false;

  QLabel* notice_;
  QWidget* buttonRow_;
  QProgressBar* working_;
  platform::WebBrowser* browser_;
  QTimer* blink_;
  QMenu* menu_;
};

}  // namespace kr::designer::ui
