#pragma once
// The window shown while the files of a folder are repaired after an unclean exit; it
// shows each file as it is treated.
#include <QDialog>
#include <filesystem>
#include <string>

class QLabel;

namespace kr::shared {

class RepairFilesWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RepairFilesWindow(QWidget* parent = nullptr);

  // The unclean-exit check of RepairFiles, with this window on screen while it repairs.
  static bool RepairCheckToSeeIfNeeded(const std::string& CallingProgram, const std::filesystem::path& pPath);

  QLabel* fileLabel() const { return label_; }

 private:
  QLabel* label_;
};

}  // namespace kr::shared
