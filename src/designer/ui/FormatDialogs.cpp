/*
 * Modal dialogs for formats, sizes, styles and searching. Those that return a value read their
 * widgets after exec and give nullopt on Cancel, leaving it to the caller to apply the result.
 * Lengths come in and go out in pixels and are shown in inches, while the table border stays in
 * points. namedStylesDialog changes the caller's style list while it is open, and
 * findReplaceDialog works on the live text between the before and after callbacks.
 */
#include "designer/ui/FormatDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "designer/ui/TextDocumentBridge.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QtText.h"

namespace kr::designer::ui {

namespace {

// An inch has 1440 twips.
constexpr double kPixelsPerInch = 1440.0 / kTwipsPerPixel;

// The dialog owns the buttons, so callers just place them. The roles decide what exec returns: OK
// accepts, Cancel rejects.
QDialogButtonBox* okCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

// The value is cut to the range and rounded to two decimals, so OK without a change can still
// shift a length: at 96 pixels to the inch, 100 pixels show as 1.04 and come back as 99.84.
QDoubleSpinBox* inches(QWidget* parent, double pixels, double least = 0) {
  auto* box = new QDoubleSpinBox(parent);
  box->setRange(least, 22);
  box->setDecimals(2);
  box->setSingleStep(0.1);
  box->setSuffix(" inch");
  box->setValue(pixels / kPixelsPerInch);
  return box;
}

}  // namespace

std::optional<std::pair<double, double>> imageSizeDialog(QWidget* parent, double width, double height) {
  QDialog dialog(parent);
  dialog.setObjectName("ImageDialog");
  dialog.setWindowTitle("Image");
  auto* form = new QFormLayout(&dialog);
  // The least value keeps a picture from shrinking to nothing. Width and height are independent;
  // no ratio is kept.
  auto* widthBox = inches(&dialog, width, 0.05);
  auto* heightBox = inches(&dialog, height, 0.05);
  form->addRow("Width:", widthBox);
  form->addRow("Height:", heightBox);
  form->addRow(okCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return std::make_pair(widthBox->value() * kPixelsPerInch, heightBox->value() * kPixelsPerInch);
}

std::optional<QTextBlockFormat> paragraphFormatDialog(QWidget* parent, const QTextBlockFormat& current) {
  QDialog dialog(parent);
  dialog.setObjectName("ParagraphDialog");
  dialog.setWindowTitle("Paragraph");
  auto* form = new QFormLayout(&dialog);
  auto* alignment = new QComboBox(&dialog);
  alignment->addItems({"Left", "Centered", "Right", "Justified"});
  const Qt::Alignment align = current.alignment();
  // Tests single bits, as the alignment may hold vertical flags too; without a match it counts as
  // left. The numbers are rows of the list above.
  alignment->setCurrentIndex(align & Qt::AlignHCenter   ? 1
                             : align & Qt::AlignRight   ? 2
                             : align & Qt::AlignJustify ? 3
                                                        : 0);
  auto* left = inches(&dialog, current.leftMargin());
  auto* right = inches(&dialog, current.rightMargin());
  auto* first = inches(&dialog, current.textIndent());
  first->setMinimum(-22);
  // The margin also holds room for frame lines, which isn't the user's spacing: a margin of 20
  // with 8 of room shows as 12.
  auto* before = inches(&dialog, current.topMargin() - current.doubleProperty(kFrameRoomTopProperty));
  auto* after = inches(&dialog, current.bottomMargin() - current.doubleProperty(kFrameRoomBottomProperty));
  form->addRow("Alignment:", alignment);
  form->addRow("Indent left:", left);
  form->addRow("Indent right:", right);
  form->addRow("First line:", first);
  form->addRow("Space before:", before);
  form->addRow("Space after:", after);
  form->addRow(okCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Must keep the order of the entries in the alignment box, whose row is the index.
  static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
  // Starts empty instead of from the current format, so it carries nothing but the properties set
  // below.
  QTextBlockFormat format;
  format.setAlignment(kAlign[alignment->currentIndex()]);
  format.setLeftMargin(left->value() * kPixelsPerInch);
  format.setRightMargin(right->value() * kPixelsPerInch);
  format.setTextIndent(first->value() * kPixelsPerInch);
  format.setTopMargin(before->value() * kPixelsPerInch);
  format.setBottomMargin(after->value() * kPixelsPerInch);
  format.setProperty(kFrameRoomTopProperty, 0.0);  // the margins given are the paragraph's own spacing
  format.setProperty(kFrameRoomBottomProperty, 0.0);
  return format;
}

std::optional<QList<QTextOption::Tab>> tabPositionsDialog(QWidget* parent, const QList<QTextOption::Tab>& current) {
  QDialog dialog(parent);
  dialog.setObjectName("TabsDialog");
  dialog.setWindowTitle("Tabs");
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QPlainTextEdit(&dialog);
  QStringList lines;
  for (const QTextOption::Tab& tab : current) lines << QString::number(tab.position / kPixelsPerInch, 'f', 2);
  list->setPlainText(lines.join('\n'));
  layout->addWidget(new QLabel("Tab positions in inches, one on each line:", &dialog));
  layout->addWidget(list);
  layout->addWidget(okCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QList<QTextOption::Tab> tabs;
  for (const QString& line : list->toPlainText().split('\n', Qt::SkipEmptyParts)) {
    bool ok = false;
    const double value = line.trimmed().toDouble(&ok);
    // Lines that aren't numbers, such as "1,5", and positions outside 0 to 22 inches are dropped
    // without a message.
    if (ok && value > 0 && value < 22) tabs << QTextOption::Tab(value * kPixelsPerInch, QTextOption::LeftTab);
  }
  // The lines may be typed in whatever order; equal positions are kept.
  std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
  return tabs;
}

std::optional<std::pair<QTextBlockFormat, QTextCharFormat>> namedStylesDialog(QWidget* parent,
                                                                              std::vector<NamedStyle>& styles,
                                                                              const QTextCursor& cursor) {
  QDialog dialog(parent);
  dialog.setObjectName("StylesDialog");
  dialog.setWindowTitle("Styles");
  auto* layout = new QHBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  // Row numbers serve as indexes into styles, so the list is filled again after each change to
  // them.
  const auto fill = [&] {
    list->clear();
    for (const NamedStyle& style : styles) list->addItem(platform::qs(style.name));
  };
  fill();
  layout->addWidget(list);
  auto* column = new QVBoxLayout;
  auto* apply = new QPushButton("&Apply", &dialog);
  auto* create = new QPushButton("&New from Paragraph...", &dialog);
  auto* remove = new QPushButton("&Delete", &dialog);
  auto* close = new QPushButton("&Close", &dialog);
  for (QPushButton* button : {apply, create, remove, close}) column->addWidget(button);
  column->addStretch();
  layout->addLayout(column);
  // Stays -1 unless Apply is clicked; with no row selected, Apply leaves the dialog open.
  int chosen = -1;
  QObject::connect(apply, &QPushButton::clicked, &dialog, [&] {
    chosen = list->currentRow();
    if (chosen >= 0) dialog.accept();
  });
  QObject::connect(create, &QPushButton::clicked, &dialog, [&] {
    const std::string name = platform::inputBox("Name of the new style:", "Styles");
    // An empty name creates nothing.
    if (name.empty()) return;
    NamedStyle style{name, charFormatOf(cursor.charFormat()), paragraphFormatOf(cursor.blockFormat())};
    // The paragraph's own style name and frame aren't taken over, so applying the new style later
    // brings neither along.
    style.paragraph.style.clear();
    style.paragraph.frame = {};
    // An existing name, compared with case, is overwritten in place and keeps its row.
    const auto same = std::find_if(styles.begin(), styles.end(), [&](const NamedStyle& s) { return s.name == name; });
    if (same != styles.end())
      *same = style;
    else
      styles.push_back(style);
    fill();
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    const int row = list->currentRow();
    if (row < 0) return;
    // Takes effect in the caller's list at once; Close doesn't bring the style back.
    styles.erase(styles.begin() + row);
    fill();
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Close ends here too, though new and deleted styles remain in the list.
  if (dialog.exec() != QDialog::Accepted || chosen < 0 || chosen >= static_cast<int>(styles.size()))
    return std::nullopt;
  const NamedStyle& style = styles[static_cast<std::size_t>(chosen)];
  QTextBlockFormat block = textBlockFormat(style.paragraph);
  // Marks the paragraph format with the name of the style it came from.
  block.setProperty(kStyleProperty, platform::qs(style.name));
  return std::make_pair(block, textCharFormat(style.character));
}

// The button handlers capture locals by reference, which holds because exec blocks until the
// dialog closes. The callbacks before and after surround changes to the text, not searches.
void findReplaceDialog(QWidget* parent, QTextEdit& text, bool replace, const std::function<void()>& before,
                       const std::function<void()>& after) {
  QDialog dialog(parent);
  dialog.setObjectName(replace ? "ReplaceDialog" : "FindDialog");
  dialog.setWindowTitle(replace ? "Replace" : "Find");
  auto* layout = new QHBoxLayout(&dialog);
  auto* form = new QFormLayout;
  // Starts with the selected text as the search text.
  auto* find = new QLineEdit(text.textCursor().selectedText(), &dialog);
  auto* with = new QLineEdit(&dialog);
  auto* matchCase = new QCheckBox("Match &case", &dialog);
  form->addRow("Fi&nd what:", find);
  // The replace widgets exist in both modes because the handlers refer to them; when finding they
  // are hidden.
  if (replace)
    form->addRow("Re&place with:", with);
  else
    with->hide();
  form->addRow(matchCase);
  layout->addLayout(form);
  auto* column = new QVBoxLayout;
  auto* next = new QPushButton("&Find Next", &dialog);
  next->setDefault(true);
  auto* one = new QPushButton("&Replace", &dialog);
  auto* all = new QPushButton("Replace &All", &dialog);
  auto* close = new QPushButton("Close", &dialog);
  column->addWidget(next);
  if (replace) {
    column->addWidget(one);
    column->addWidget(all);
  } else {
    one->hide();
    all->hide();
  }
  column->addWidget(close);
  column->addStretch();
  layout->addLayout(column);
  // Read at each search, so a change of the check box counts from the next click.
  const auto flags = [&] {
    return matchCase->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  };
  const auto findNext = [&] {
    if (find->text().isEmpty()) return false;
    // Searching from a cursor with a selection starts after it, so repeated clicks move on from
    // match to match.
    QTextCursor found = text.document()->find(find->text(), text.textCursor(), flags());
    // Wraps round to the start, so the message appears only when the text occurs nowhere.
    if (found.isNull()) found = text.document()->find(find->text(), 0, flags());
    if (found.isNull()) {
      platform::showMessage("The search item was not found.", dialog.windowTitle().toStdString());
      return false;
    }
    text.setTextCursor(found);
    return true;
  };
  const auto replaceSelection = [&] {
    QTextCursor cursor = text.textCursor();
    // Compares by the same case rule as the search, so what findNext selected passes.
    const bool matches = matchCase->isChecked() ? cursor.selectedText() == find->text()
                                                : cursor.selectedText().compare(find->text(), Qt::CaseInsensitive) == 0;
    // Without a match selected nothing is replaced, so a first click on Replace merely finds; the
    // next one replaces and moves on.
    if (!cursor.hasSelection() || !matches) return;
    before();
    cursor.insertText(with->text());
    after();
  };
  QObject::connect(next, &QPushButton::clicked, &dialog, [&] { findNext(); });
  QObject::connect(one, &QPushButton::clicked, &dialog, [&] {
    replaceSelection();
    findNext();
  });
  QObject::connect(all, &QPushButton::clicked, &dialog, [&] {
    if (find->text().isEmpty() || text.isReadOnly()) return;
    QTextCursor cursor(text.document());
    // Called before searching, so both callbacks run even when nothing matches.
    before();
    // Joins the replacements into one undo step.
    cursor.beginEditBlock();
    // Runs forward once from the start without wrapping. After insertText the cursor stands behind
    // the new text, so replacing "a" with "aa" doesn't find its own result and ends.
    for (QTextCursor found = text.document()->find(find->text(), 0, flags()); !found.isNull();
         found = text.document()->find(find->text(), found, flags()))
      found.insertText(with->text());
    cursor.endEditBlock();
    after();
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Read-only text can still be searched; the replace controls are switched off.
  with->setReadOnly(text.isReadOnly());
  one->setEnabled(!text.isReadOnly());
  all->setEnabled(!text.isReadOnly());
  dialog.exec();
}

std::optional<int> tableBorderDialog(QWidget* parent, int border) {
  QDialog dialog(parent);
  dialog.setObjectName("TablePropertiesDialog");
  dialog.setWindowTitle("Table Properties");
  auto* form = new QFormLayout(&dialog);
  auto* width = new QSpinBox(&dialog);
  // Set before the value, which is cut to it: a border of 15 shows as 12. With 0 the table has no
  // lines of its own, and paintTableGridLines draws dotted ones.
  width->setRange(0, 12);
  width->setSuffix(" pt");
  width->setValue(border);
  form->addRow("Cell lines:", width);
  form->addRow(okCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return width->value();
}

}  // namespace kr::designer::ui
