#pragma once
// "Insert Hyperlink": the text a cell shows and the page of the site (from the page records
// of DataPath) or internet address it links to. Created once and shown again for each
// link; Action tells how it was closed: "OK", "Remove" or "Cancel".
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "sheeteditor/SheetHyperlink.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kr::sheeteditor::ui {

class WebLink : public QDialog {
  Q_OBJECT

 public:
  explicit WebLink(QWidget* parent = nullptr);

  void SetDataPath(const std::filesystem::path& folder) { dataPath_ = folder; }
  const std::string& Action() const { return action_; }
  // The chosen page ("{id} - description") or the typed address, "http://" before "www.".
  std::string LinkedAddress() const;
  // The link already on the cell: shown in the address box, its page preselected.
  void SetLinkedAddress(const std::string& link);
  std::string linkText() const;
  void setLinkText(const std::string& text);

  QTableWidget* pageList() const { return Grid1; }
  QLineEdit* addressBox() const { return LinkAddress; }
  QPushButton* pageBox() const { return LinkAddresstoInternalWebsite; }
  void okClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { close("Cancel"); }

 private:
  void fillPages();
  void chooseRow(int row);
  void pageBoxClicked();
  void close(const char* action);

  std::filesystem::path dataPath_;
  std::string action_ = "Cancel";
  std::vector<WebLinkPage> pages_;  // rows 1 on of the list
  QLineEdit* LinkText = nullptr;
  QTableWidget* Grid1 = nullptr;
  QLineEdit* LinkAddress = nullptr;
  QPushButton* LinkAddresstoInternalWebsite = nullptr;
  QLabel* WebAddressLabel = nullptr;
};

}  // namespace kr::sheeteditor::ui
