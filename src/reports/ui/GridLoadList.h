#pragma once
// "Views": the saved views of one kind, to load, create, edit or delete. Set FileExtension
// and ListType before showing it modally; Tag() is then the chosen view's name or "CANCEL".
#include <QDialog>
#include <filesystem>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kr::reports {
class ColumnValueSource;
}

namespace kr::reports::ui {

class GridLoadList : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 9012;

  GridLoadList(std::filesystem::path dataFolder, const ColumnValueSource* source = nullptr, QWidget* parent = nullptr);

  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  void SetListType(std::string type) { listType_ = std::move(type); }
  const std::string& Tag() const { return tag_; }

  // Lists the views of the folder (offering to remove files that cannot be read).
  void listViews();
  void LoadButton_Click();
  void NewButton_Click();
  void NewOK_Click();
  void EditButton_Click();
  void DeleteButton_Click();
  void CancelButton_Click();

  QTableWidget* list() const { return Grid1; }
  QLineEdit* newName() const { return ViewName; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string activeName() const;
  // Opens the view builder with the tag "NEW" or "EDIT" on name, then lists again.
  void openBuilder(const std::string& tag, const std::string& name);
  void showNewPanel(bool shown);

  std::filesystem::path dataFolder_;
  const ColumnValueSource* source_;
  std::string fileExtension_ = ".lm";
  std::string listType_ = "Players";
  std::string tag_ = "CANCEL";
  QTableWidget* Grid1 = nullptr;
  QLabel* FolderLabel = nullptr;
  QWidget* buttonPanel_ = nullptr;
  QPushButton* LoadButton = nullptr;
  QPushButton* EditButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QGroupBox* NewFrame = nullptr;
  QLineEdit* ViewName = nullptr;
};

}  // namespace kr::reports::ui
