#pragma once
// DocumentEditor: the control in which the site designer edits document pages. A title
// line, a row of tool buttons, a bar of character and paragraph buttons, the ruler, the
// text area and a status line, with the control's menus for the host's menu bar.
//
// The page lives in "<data folder>/<page file>.dcw" (DcwContainer.h). A page file that
// cannot be read is never deleted: the page is shown empty and read-only, SaveDocument
// and SaveToHTML write nothing, and when the site holds the page as built HTML the user
// may import that instead (the unreadable file is first kept aside).
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "designer/document/DocumentFormat.h"
#include "designer/document/DocumentMenus.h"
#include "designer/document/RichDocument.h"
#include "designer/document/UndoCaptions.h"
#include "designer/document/WordConverters.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;
class QToolButton;

namespace kr::designer::ui {

class DocumentRuler;
class DocumentTextArea;

class DocumentEditor : public QWidget {
  Q_OBJECT

 public:
  explicit DocumentEditor(QWidget* parent = nullptr);
  ~DocumentEditor() override;

  void SetActiveProgram(const std::string& program) { activeProgram_ = program; }
  void SetAsWebPage(bool on);
  void LoadDocument(const std::filesystem::path& pdatapath, const std::string& pFileName, const std::string& PageName);
  int SaveDocument(bool ExternalDocumentNeedsToBeSaved = false);
  bool SaveFile(const std::string& FileName);
  void HighlightHyperlinks();
  bool SaveToHTML(const std::filesystem::path& pathname, const std::string& FileName);

  // The page file could not be read: the page is read-only and nothing is written for it.
  bool isDamaged() const { return damaged_; }
  RichDocument document() const;
  void setDocument(const RichDocument& document);
  const PageSetup& pageSetup() const { return page_; }
  void setPageSetup(const PageSetup& page);
  void setWordConverters(const WordConverters& converters) { converters_ = converters; }

  const std::vector<QMenu*>& menus() const { return menus_; }
  QAction* action(DocItem item) const { return actions_.at(item); }
  void runItem(DocItem item);
  void refreshMenus();
  QTextEdit* textArea() const;
  QLabel* titleLabel() const { return TitleLabel; }
  QToolButton* toolButton(const char* tip) const;
  std::string title() const;
  int zoom() const { return zoom_; }
  std::vector<NamedStyle>& styles() { return styles_; }

  // Commands, each as its menu item runs it.
  void importDocument(DocItem item);
  void saveAs();
  void pageSetupDialog();
  void printPreview();
  void print();
  void insertPicture();
  void insertTextFile();
  void editHyperlink();
  void chooseColour(bool background);
  void paragraphFrames();
  void insertTable();
  void applyList(DocItem item);
  // Loads a file of any offered format in place of the document; false with the reason shown.
  bool importFile(const std::filesystem::path& file);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildToolRow();
  void buildButtonBar();
  void buildTextArea();
  void buildMenus();
  void layoutControls();
  void wireDocument();
  void applyDocumentMargin();
  void refreshButtons();
  void refreshStatus();
  void refreshBar();
  void undo();
  void redo();
  void setZoom(int percent);
  void showPopup(const QPoint& position, bool object);
  void tableCommand(DocItem item);
  void splitTable(bool above);
  void formatImage();
  void characterDialog();
  void paragraphDialog();
  void tabsDialog();
  void stylesDialog();
  void findReplace(bool replace);
  void tableProperties();
  void showDamaged(const std::filesystem::path& file, bool newer);
  // Runs an edit as one undo step of the given kind.
  void edit(int kind, const std::function<void()>& change);
  void clearDocument();
  void setTitle(const std::string& pageName);
  void insertDocumentAtCursor(const RichDocument& inserted);
  std::filesystem::path pageFile() const;

  std::string activeProgram_;
  bool pageEditor_ = false;
  bool damaged_ = false;
  std::filesystem::path dataPath_;
  std::string fileName_;
  PageSetup page_;
  std::vector<NamedStyle> styles_;
  WordConverters converters_;
  UndoKinds undoKinds_;
  int pendingKind_ = 0;
  int lastCharacterCount_ = 0;
  int zoom_ = 100;
  int pageCount_ = 1;
  QTimer* pageCountTimer_ = nullptr;  // counts the pages once typing pauses
  int baseFontSize_ = 0;

  QLabel* TitleLabel = nullptr;
  QWidget* ToolRow = nullptr;
  std::vector<QToolButton*> toolButtons_;
  QWidget* TXButtonBar1 = nullptr;
  QFontComboBox* FontBox = nullptr;
  QComboBox* SizeBox = nullptr;
  std::map<std::string, QToolButton*> barButtons_;
  DocumentRuler* TXRuler1 = nullptr;
  DocumentTextArea* TXTextControl1 = nullptr;
  QLabel* TXStatusBar1 = nullptr;
  std::vector<QMenu*> menus_;
  std::map<DocItem, QAction*> actions_;
  QMenu* textPopup_ = nullptr;
  QMenu* objectPopup_ = nullptr;
};

}  // namespace kr::designer::ui
