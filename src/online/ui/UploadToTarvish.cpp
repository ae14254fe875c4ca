/*
 * Lets the user pick, preview, delete or overwrite pages in a grid and saves the current item
 * under the name in the box. The list belongs to rules_, and grid_ is a copy of it in which row n
 * shows page n-1, so fillGrid must run again whenever the list changes. The report type and page
 * name are set first, then Form_Load logs in and fills the grid, and only then is the window
 * shown. Save and Delete work through rules_ and the shared http_ client, and closing passes
 * control to end_.
 */
#include "online/ui/UploadToTarvish.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "online/tarvish/TarvishSettings.h"
#include "platform/ui/QtText.h"
#include "services/ui/HTMLCompressWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {

constexpr platform::GridColour kChosenRow = 0xC0C0C0;
constexpr platform::GridColour kButtonFace = 0xE0E0E0;
constexpr platform::GridColour kButtonEdge = 0x808080;
// In twips, indexed by column less one: grid column 2, the name, takes 5500.
constexpr long kColumnWidths[] = {800, 5500, 1300, 700};

void openInBrowser(const std::string& address) { QDesktopServices::openUrl(QUrl(platform::qs(address))); }

}  // namespace

UploadToTarvish::UploadToTarvish(const ProgramValues& values, std::function<void()> end, QWidget* parent)
    : QWidget(parent),
      rules_({values.programFolder, values.customerNumber, values.cat}),
      end_(std::move(end)),
      http_(std::make_unique<services::HTTPServices>(values.programFolder)),
      grid_(4, 0) {
  setObjectName("UploadToTarvish");
  // Qt deletes the window once it has closed, so it must be made with new and not touched by its
  // owner afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  rules_.openBrowser = openInBrowser;

  view_ = new platform::GridView(grid_, this);
  view_->setObjectName("Grid1");
  auto* help = new QPushButton("Help", this);
  help->setObjectName("HelpButton");
  auto* nameLabel = new QLabel("Name:", this);
  nameBox_ = new QLineEdit(this);
  nameBox_->setObjectName("NameText");
  // Limits typing to letters, digits, space, brackets, underscore and hyphen: "May (2)" can be
  // typed, the dot of "May.2" cannot. The star also accepts an empty box, so the validator does
  // not ensure that there is a name.
  nameBox_->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9 ()_-]*"), nameBox_));
  nameLabel->setBuddy(nameBox_);
  saveButton_ = new QPushButton("&Save", this);
  saveButton_->setObjectName("SaveButton");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("CloseButton");

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(help);
  bottom->addSpacing(platform::twipsToPixels(300));
  bottom->addWidget(nameLabel);
  bottom->addWidget(nameBox_, 1);
  bottom->addWidget(saveButton_);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(bottom);

  compressWindow_ = new services::HTMLCompressWindow(this);

  connect(help, &QPushButton::clicked, this, [] { openInBrowser(shared::readSetting(settings::tarvishhelpaddress)); });
  connect(saveButton_, &QPushButton::clicked, this, &UploadToTarvish::SaveButton_Click);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  connect(view_, &platform::GridView::Click, this, [this](long, long row) { selectRow(row); });
  connect(view_, &platform::GridView::ButtonClicked, this, &UploadToTarvish::buttonClicked);
  // Double-click and Return choose the row and save at once under its name. The test of activeRow_
  // stops a double-click on the header of a freshly filled list, where it is still -1.
  connect(view_, &platform::GridView::DblClick, this, [this](long, long row) {
    selectRow(row);
    if (activeRow_ > 0) SaveButton_Click();
  });
  connect(view_, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    *swallow = true;
    selectRow(grid_.ActiveRow());
    if (activeRow_ > 0) SaveButton_Click();
  });
  // Handled on release of the key, when the grid's active row is read again, so that moving
  // through the list with the keys also updates the name box.
  connect(view_, &platform::GridView::KeyUp, this, [this](int, int) { selectRow(grid_.ActiveRow()); });

  shared::ApplyFonts(this);
  resize(platform::twipsToPixels(8800), platform::twipsToPixels(6000));
}

UploadToTarvish::~UploadToTarvish() = default;

void UploadToTarvish::SetReportType(const std::string& type) {
  rules_.SetReportType(type);
  setWindowTitle(platform::qs(rules_.caption()));
}

void UploadToTarvish::SetWebPageFile(const std::string& name) {
  rules_.SetWebPageFile(name);
  // Read back from the rules, so the box shows the name as they hold it, not as it was passed in.
  nameBox_->setText(platform::qs(rules_.WebPageFile()));
}

// The client is initialised here and not in the constructor, so a client put in with setClient
// before this call is the one that gets used. On false the grid is left unfilled.
bool UploadToTarvish::Form_Load() {
  http_->InitializeHTTP();
  if (!rules_.Load(*http_)) return false;
  fillGrid();
  return true;
}

// Rebuilds the grid from the rules' page list, after loading and after each successful delete. The
// rows are set before the styles and texts that go into them, and redrawing is off meanwhile so
// that the view is painted once.
void UploadToTarvish::fillGrid() {
  const auto& pages = rules_.pages();
  grid_.SetReDraw(false);
  grid_.SetMaxRows(static_cast<long>(pages.size()));
  grid_.SetDisplayRowHeaders(false);
  const char* headers[] = {" ", "Name", "Date", " "};
  for (long c = 1; c <= 4; ++c) {
    grid_.SetColWidth(c, kColumnWidths[c - 1]);
    grid_.SetText(c, 0, headers[c - 1]);
  }
  for (const auto& [col, caption] : {std::pair<long, const char*>{1, "Preview"}, {4, "Delete"}}) {
    grid_.applyStyle(platform::GridRange::cols(col, col), [caption](platform::CellStyle& s) {
      s.type = platform::CellType::Button;
      s.buttonText = caption;
      s.hAlign = platform::HAlign::Centre;
      s.backColour = kButtonFace;
      s.setBorder(platform::kBorderLeft | platform::kBorderRight | platform::kBorderTop | platform::kBorderBottom,
                  platform::BorderStyle::Solid, kButtonEdge);
    });
  }
  grid_.applyStyle(platform::GridRange::cols(2, 3), [](platform::CellStyle& s) {
    s.type = platform::CellType::Static;
    s.locked = true;
  });
  // Changes the alignment alone; the date column keeps the static type and the lock set just
  // above.
  grid_.applyStyle(platform::GridRange::cols(3, 3),
                   [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Centre; });
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const long row = static_cast<long>(i) + 1;
    grid_.SetRowHeight(row, 270);
    grid_.SetText(2, row, pages[i].name);
    grid_.SetText(3, row, pages[i].date);
  }
  grid_.SetReDraw(true);
  // The row numbers may now mean other pages, so the earlier choice is dropped.
  activeRow_ = -1;
}

// Copies the row's name to the box, so that a following Save uses that page's name. Row 0 is the
// header; it and rows past the end are ignored and leave the earlier choice in place.
void UploadToTarvish::selectRow(long row) {
  if (row < 1 || row > grid_.MaxRows()) return;
  activeRow_ = row;
  nameBox_->setText(platform::qs(grid_.Text(2, row)));
  grid_.SetReDraw(false);
  // Goes through all rows so that the one chosen before turns white again. Only columns 2 and 3
  // are coloured, which leaves the button columns in their own grey.
  for (long r = 1; r <= grid_.MaxRows(); ++r) {
    const platform::GridColour back = r == row ? kChosenRow : platform::kGridWhite;
    grid_.applyStyle(platform::GridRange::block(2, r, 3, r), [back](platform::CellStyle& s) { s.backColour = back; });
  }
  grid_.SetReDraw(true);
}

void UploadToTarvish::buttonClicked(long col, long row) {
  if (row < 1) return;
  const std::string name = grid_.Text(2, row);
  if (col == 1) {
    openInBrowser(rules_.previewAddress(name));
    return;
  }
  if (col != 4) return;
  setCursor(Qt::WaitCursor);
  // Grid rows count from 1 and pages from 0: the button in row 3 deletes page 2. If the delete
  // does not succeed, the list and the name box stay as they are.
  if (rules_.DeletePage(static_cast<int>(row) - 1, *http_)) {
    fillGrid();
    nameBox_->clear();
  }
  unsetCursor();
}

void UploadToTarvish::SaveButton_Click() {
  // Keeps a click or key that arrives during the upload from starting a second Save.
  setEnabled(false);
  setCursor(Qt::WaitCursor);
  const auto outcome = rules_.Save(nameBox_->text().toStdString(), *http_,
                                   [this](const std::string& caption, services::HTMLCompress& compress) {
                                     compressWindow_->showPart(caption, compress);
                                   });
  compressWindow_->hide();
  unsetCursor();
  setEnabled(true);
  // Only the outcome End closes the window; after any other the user can change the name and try
  // again. Focus is set anew because disabling the window took it from the box.
  if (outcome == UploadToTarvishRules::SaveOutcome::End) {
    close();
    return;
  }
  nameBox_->setFocus();
}

void UploadToTarvish::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    nameBox_->setFocus();
    nameBox_->selectAll();
  }
}

void UploadToTarvish::closeEvent(QCloseEvent* event) {
  event->accept();
  // Run from the event loop once the close has finished, not inside it. The timer keeps its own
  // copy of end_, so the call still comes if the window has been deleted by then.
  if (end_) QTimer::singleShot(0, end_);
}

}  // namespace kr::online
