#pragma once
// The window "HTMLCompress": a small strip that shows, while one part of a page is turned
// into HTML (services/htmlpage/HTMLCompress), the part's caption ("Building Body") and the
// progress label "Compressing ..." / "Compression - 40%".
#include <QWidget>
#include <string>

class QLabel;

namespace kr::services {

class HTMLCompress;

class HTMLCompressWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HTMLCompressWindow(QWidget* parent = nullptr);

  // Captions the window, shows it and reports the conversion's progress in it.
  void showPart(const std::string& caption, HTMLCompress& compress);
  QString progressText() const;

 private:
  QLabel* workingLabel_;
};

}  // namespace kr::services
