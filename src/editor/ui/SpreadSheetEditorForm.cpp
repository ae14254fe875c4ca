/*
 * Hosts the sheet editor control and ties the window's life to it. One eventFilter serves two
 * watched objects: the control, whose disabling becomes a close, and the application, whose key
 * presses set typed_. On closing, typed_ goes to SaveSheet, and once that succeeds the settings
 * are closed and endProgram_ runs.
 */
#include "editor/ui/SpreadSheetEditorForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/ui/Twips.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/ui/FormRoutines.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"

namespace kr::editor::ui {

namespace {

// A key that types a character (Backspace included); commands and moves do not count.
bool typesCharacter(const QKeyEvent& key) {
  // Shift is not tested, so a capital letter counts as typing.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key.text();
  // Backspace yields a control character that isPrint rejects, hence its own test; Tab and Enter
  // do not count.
  return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QChar('\b'));
}

}  // namespace

SpreadSheetEditorForm::SpreadSheetEditorForm(sheeteditor::UploadCaller caller,
                                             sheeteditor::SheetDocument::StoreDialog storeDialog,
                                             std::function<void()> endProgram)
    : endProgram_(endProgram ? std::move(endProgram) : std::function<void()>(shared::EndProgram)) {
  setObjectName("SpreadSheetEditorForm");
  setWindowTitle("Editor");
  setMinimumSize(platform::twipsToPixels(kMinWidthTwips), platform::twipsToPixels(kMinHeightTwips));
  SpreadSheetEditor1 = new sheeteditor::ui::SpreadSheetEditor(this, std::move(storeDialog));
  SpreadSheetEditor1->setObjectName("SpreadSheetEditor1");
  SpreadSheetEditor1->SetUploadCaller(std::move(caller));
  SpreadSheetEditor1->SetHyperlinksOffered(false);
  setCentralWidget(SpreadSheetEditor1);
  for (QMenu* menu : SpreadSheetEditor1->menus()) menuBar()->addMenu(menu);
  // "Exit Editor" disables the control; the window closes on that change.
  SpreadSheetEditor1->installEventFilter(this);
  // Key preview: the window sees the keys typed into any of its controls.
  qApp->installEventFilter(this);
}

SpreadSheetEditorForm::~SpreadSheetEditorForm() { qApp->removeEventFilter(this); }

void SpreadSheetEditorForm::LoadSpreadSheet(const std::filesystem::path& pdatapath, const std::string& pFileName,
                                            const std::string& pActiveProgram) {
  // Program and mode are set first, so the load already runs with them.
  SpreadSheetEditor1->SetActiveProgram(pActiveProgram);
  SpreadSheetEditor1->SetAsWebPage(false);
  SpreadSheetEditor1->LoadSpreadSheet(pdatapath, pFileName);
}

bool SpreadSheetEditorForm::eventFilter(QObject* watched, QEvent* event) {
  // EnabledChange is also sent when the control is enabled again, so the state is checked too.
  if (watched == SpreadSheetEditor1 && event->type() == QEvent::EnabledChange && !SpreadSheetEditor1->isEnabled()) {
    // Queued, so the close runs from the event loop and not inside the control's own change of
    // state.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  } else if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The application filter sees keys for other windows too; a key typed in a dialog has that
    // dialog as its window() and is not counted.
    if (widget && widget->window() == this && typesCharacter(*static_cast<QKeyEvent*>(event))) typed_ = true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void SpreadSheetEditorForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange also arrives when the window loses activation; a disabled control is already
  // on its way to closing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && SpreadSheetEditor1->isEnabled())
    SpreadSheetEditor1->SetFocus();
}

void SpreadSheetEditorForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closing_) return;
  // Set before SaveSheet, whose dialogs may run an event loop: a second close arriving meanwhile
  // returns above instead of asking twice.
  closing_ = true;
  // Asks again after a cancelled Save dialog or a save that failed.
  while (!SpreadSheetEditor1->SaveSheet(typed_)) {
  }
  shared::CloseConfigFiles();
  endProgram_();
}

}  // namespace kr::editor::ui
