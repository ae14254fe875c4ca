#pragma once
// The website information dialog; its publish button sets PublishFlag and closes it.
#include <QDialog>
#include <filesystem>
#include <string>

#include "designer/startup/DesignerCommandLine.h"

namespace kr::designer::ui {

class WebInfo : public QDialog {
  Q_OBJECT

 public:
  WebInfo(const DesignerCommandLine& command, const std::string& websiteName, const std::filesystem::path& dataPath,
          QWidget* parent = nullptr);
  bool PublishFlag() const { return publish_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool publish_ = false;
};

}  // namespace kr::designer::ui
