#pragma once
// The window that converts a site of the designer's first format once, on the first tick of
// its timer, and closes itself; with nothing old in the data folder it closes at once.
#include <QDialog>
#include <filesystem>

class QLabel;
class QProgressBar;

namespace kr::designer::ui {

class ConvertOldData : public QDialog {
  Q_OBJECT

 public:
  ConvertOldData(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);
  bool converted() const { return converted_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void convert();

  std::filesystem::path dataFolder_;
  bool converted_ = false;
  QLabel* label_;
  QProgressBar* progress_;
};

}  // namespace kr::designer::ui
