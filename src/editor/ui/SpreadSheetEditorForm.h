#pragma once
// The editor program's only window: the sheet editor control fills it in stand-alone mode
// (no hyperlinks), its menus on the window's bar. Any character typed in the window counts
// as a change, so closing asks to save even when the sheet itself saw none. Closing asks
// until the sheet is saved or the user declines, then ends the program.
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <string>

#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetUploadHandOver.h"

namespace kr::sheeteditor::ui {
class SpreadSheetEditor;
}

namespace kr::editor::ui {

class SpreadSheetEditorForm : public QMainWindow {
  Q_OBJECT

 public:
  // The smallest size the window keeps; it may still be minimised.
  static constexpr int kMinWidthTwips = 9645;
  static constexpr int kMinHeightTwips = 6825;

  // The caller goes on to the upload hand-over. Without a store dialog the control shows the
  // saved-report list window; without an end the program's event loop ends on close.
  explicit SpreadSheetEditorForm(sheeteditor::UploadCaller caller,
                                 sheeteditor::SheetDocument::StoreDialog storeDialog = {},
                                 std::function<void()> endProgram = {});
  ~SpreadSheetEditorForm() override;

  void LoadSpreadSheet(const std::filesystem::path& pdatapath, const std::string& pFileName,
                       const std::string& pActiveProgram);

  sheeteditor::ui::SpreadSheetEditor& editor() const { return *SpreadSheetEditor1; }
  bool typed() const { return typed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  sheeteditor::ui::SpreadSheetEditor* SpreadSheetEditor1 = nullptr;
  std::function<void()> endProgram_;
  bool typed_ = false;
  bool closing_ = false;
};

}  // namespace kr::editor::ui
