#pragma once
// "Emails": the saved e-mail templates with the body of the active one, to load or delete.
#include <QDialog>
#include <filesystem>
#include <string>

#include "platform/grid/GridModel.h"

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace kr::platform {
class GridView;
}

namespace kr::online {

class EmailList : public QDialog {
  Q_OBJECT

 public:
  explicit EmailList(const std::filesystem::path& dataPath, QWidget* parent = nullptr);

  // The subject chosen by Load; empty after Cancel.
  const std::string& OpenEmail() const { return openEmail_; }

  void Load_Click();
  void Delete_Click();
  void DeleteAll_Click();

  platform::GridModel& grid() { return grid_; }
  QPlainTextEdit* bodyBox() const { return body_; }
  QPushButton* loadButton() const { return load_; }

 private:
  void fill();
  void refresh();
  void showBody(long row);

  std::filesystem::path dataPath_;
  std::string openEmail_;
  platform::GridModel grid_;
  platform::GridView* view_;
  QPlainTextEdit* body_;
  QPushButton* load_;
  QPushButton* delete_;
  QAction* loadAction_;
  QAction* deleteAction_;
  QAction* deleteAllAction_;
};

}  // namespace kr::online
