/*
 * Answers the program's questions with Qt dialogs: a request is translated into Qt's types, shown
 * over the active window, and the user's choice translated back. The dialogs block until they are
 * closed, except a modeless tip, which returns at once with an empty answer and reports through
 * its callback later. Cancelling a text, file, font or colour dialog gives nullopt.
 */
#include "platform/ui/QtPrompter.h"

#include "platform/ui/GridPrinter.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TipWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpacerItem>

#include <cstdlib>
#include <limits>

namespace kr::platform {

namespace {

// A prompt's text with its carriage returns (the Windows line ends many texts carry) as line breaks.
QString promptText(const std::string& text) {
  QString shown = qs(text);
  // The pair goes first: replacing single returns first would turn "\r\n" into two line breaks.
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

// A box without a title of its own is titled by the program's name.
QString boxTitle(const std::string& title) { return title.empty() ? QApplication::applicationName() : qs(title); }

constexpr int kTitleBarButtonsWidth = 120;  // pixels for the title bar's icon and buttons

QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  // Reached by a value that no case names; the box still gets a button to close it.
  return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(MessageResult answer) {
  switch (answer) {
    case MessageResult::Ok: return QMessageBox::Ok;
    case MessageResult::Cancel: return QMessageBox::Cancel;
    case MessageResult::Abort: return QMessageBox::Abort;
    case MessageResult::Retry: return QMessageBox::Retry;
    case MessageResult::Ignore: return QMessageBox::Ignore;
    case MessageResult::Yes: return QMessageBox::Yes;
    case MessageResult::No: return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

// exec() gives the value of the standard button pressed; a value not listed here is left to
// escapeAnswer, which decides by the set of buttons.
MessageResult resultOf(int button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return MessageResult::Ok;
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Abort: return MessageResult::Abort;
    case QMessageBox::Retry: return MessageResult::Retry;
    case QMessageBox::Ignore: return MessageResult::Ignore;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
  }
  return escapeAnswer(buttons);
}
}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// TipWindow, which the header only declares.
QtPrompter::QtPrompter() = default;
QtPrompter::~QtPrompter() = default;

MessageResult QtPrompter::message(const MessageRequest& request) {
  QMessageBox box(standardIcon(request.icon), boxTitle(request.title), promptText(request.text),
                  standardButtons(request.buttons), QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // the text may hold names and file names
  // Without a default in the request, Qt picks the default button itself.
  if (request.defaultButton) box.setDefaultButton(standardButton(*request.defaultButton));
  // A box sized to a short text ("Kestrun 2012", a version) is narrower than its title bar
  // needs; it is made wide enough for the title beside the window manager's buttons.
  if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
    const int titleWidth =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    // An empty spacer in a new last row, across all columns, forces the width without moving the
    // box's own widgets: a title 90 pixels wide asks for 210.
    layout->addItem(new QSpacerItem(titleWidth + kTitleBarButtonsWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    layout->rowCount(), 0, 1, layout->columnCount());
  }
  return resultOf(box.exec(), request.buttons);
}

TipAnswer QtPrompter::tip(const TipRequest& request) {
  if (!request.modal) {
    TipWindow& window = modelessTipWindow();
    // The window is reused, so handlers of an earlier request are removed first; otherwise they
    // would receive this answer too. This drops every connection to the signal, whoever made it.
    QObject::disconnect(&window, &TipWindow::answered, nullptr, nullptr);
    if (request.onAnswer) {
      QObject::connect(&window, &TipWindow::answered, &window, request.onAnswer);
    }
    window.setRequest(request);
    window.show();
    window.raise();
    return TipAnswer{};
  }
  TipWindow window(QApplication::activeWindow());
  window.setRequest(request);
  window.exec();
  return window.answer();
}

// Created on first use and kept until the prompter is destroyed, so the reference must not outlive
// the prompter.
TipWindow& QtPrompter::modelessTipWindow() {
  if (!modelessTip_) modelessTip_ = std::make_unique<TipWindow>();
  return *modelessTip_;
}

std::optional<std::string> QtPrompter::input(const InputRequest& request) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(boxTitle(request.title));
  dialog.setLabelText(promptText(request.prompt));
  dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
  dialog.setTextValue(qs(request.defaultText));
  // Plain text keeps a "<b>" in the prompt from being read as markup. The label must already exist
  // to be found, so this comes after setLabelText.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // An empty text confirmed with OK is returned as an empty string, distinct from the nullopt of a
  // cancelled dialog.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

// Rebuilds each pair of description and patterns in Qt's form: "Text files (*.txt)|*.txt;*.log"
// becomes "Text files (*.txt *.log)".
QString QtPrompter::toQtFilter(const std::string& filter) {
  const QStringList parts = qs(filter).split('|');
  // Removes the patterns a description already ends with, as they are appended again below and
  // would show twice.
  static const QRegularExpression trailingPatterns(R"(\s*\([^()]*\)\s*$)");
  QStringList filters;
  // Descriptions and patterns alternate; a last description without patterns is left out, so an
  // empty filter gives an empty result.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(trailingPatterns);
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    // The Windows dialog's "*.*" meant every file, also those without a dot.
    patterns.replaceInStrings(QRegularExpression(R"(^\*\.\*$)"), "*");
    // The two-argument arg() fills both places in one pass, so a "%2" inside a description stays
    // as it is.
    filters << QString("%1 (%2)").arg(description.trimmed(), patterns.join(' '));
  }
  return filters.join(";;");
}

std::optional<std::string> QtPrompter::chooseFile(const FileDialogRequest& request) {
  // The starting path joins folder and file name: "/a" and "b.txt" give "/a/b.txt". Without a
  // folder the name stands alone, and an absolute file name replaces the folder.
  QString start = qs(request.folder);
  if (!request.fileName.empty())
    start = start.isEmpty() ? qs(request.fileName) : QDir(start).filePath(qs(request.fileName));
  const QString filter = toQtFilter(request.filter);
  QWidget* owner = QApplication::activeWindow();
  if (request.mode == FileDialogRequest::Mode::Open) {
    const QString chosen = QFileDialog::getOpenFileName(owner, qs(request.title), start, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
  }
  // A name typed without an extension gets the one of the chosen file type.
  QFileDialog dialog(owner, qs(request.title), start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Takes the extension of the first pattern that has one: "Text files (*.txt *.log)" gives "txt",
  // while "All files (*)" gives an empty suffix, so nothing is appended.
  const auto suffixOf = [](const QString& nameFilter) {
    static const QRegularExpression firstPattern(R"(\*\.(\w+))");
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
  };
  // filterSelected reports only later choices, so the filter selected at the start is handled
  // here.
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&](const QString& nameFilter) { dialog.setDefaultSuffix(suffixOf(nameFilter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

namespace {

// The face of a family with the asked weight and slant at the family's normal width ("Book" or
// "Regular" for a plain font): without it the font dialog opens on whichever face the family
// lists first, an oblique one for some.
QString faceOf(const QString& family, bool bold, bool italic) {
  static const QRegularExpression kWidthWords("condensed|narrow|compressed|expanded|extended|wide",
                                              QRegularExpression::CaseInsensitiveOption);
  QString best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const QString& style : QFontDatabase::styles(family)) {
    const bool slanted = QFontDatabase::font(family, style, 8).style() != QFont::StyleNormal;
    // The smallest distance wins. A wrong slant costs 10000 and a width word 1000, so slant
    // outranks width and width outranks weight. For a plain font, an upright regular face scores
    // 0, a bold one 300 and a condensed regular one 1000.
    const int distance = std::abs(QFontDatabase::weight(family, style) - (bold ? QFont::Bold : QFont::Normal)) +
                         (slanted != italic ? 10000 : 0) + (style.contains(kWidthWords) ? 1000 : 0);
    // The strict comparison keeps the first of equal faces; a family without styles gives an empty
    // name.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = style;
    }
  }
  return best;
}

}  // namespace

std::optional<FontChoice> QtPrompter::chooseFont(const FontChoice& start) {
  QFont initial(qs(start.name));
  // Qt takes only point sizes above zero, so a missing size becomes 8.
  initial.setPointSizeF(start.size > 0 ? start.size : 8);
  initial.setBold(start.bold);
  initial.setItalic(start.italic);
  if (const QString face = faceOf(initial.family(), start.bold, start.italic); !face.isEmpty())
    initial.setStyleName(face);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
  if (!ok) return std::nullopt;
  return FontChoice{font.family().toStdString(), font.pointSizeF(), font.bold(), font.italic()};
}

std::optional<std::uint32_t> QtPrompter::chooseColor(std::uint32_t start) {
  const QColor color = QColorDialog::getColor(fromOleColor(start), QApplication::activeWindow());
  // A cancelled dialog returns an invalid colour, which keeps black (0) available as a real
  // choice.
  if (!color.isValid()) return std::nullopt;
  return toOleColor(color);
}

bool QtPrompter::choosePrinter() {
  QPrinter& printer = sharedPrinter();
  // Without printers the dialog offers only a PDF file; it proposes one in the home folder.
  const bool proposeFile = noPrinterChosen(printer) && !printersInstalled();
  // The proposal is written into the shared printer before the user decides, so cancelling must
  // clear it again below; otherwise later printing would go to that file.
  if (proposeFile) printer.setOutputFileName(QDir::home().filePath("Kestrun.pdf"));
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  const bool chosen = dialog.exec() == QDialog::Accepted;
  if (!chosen && proposeFile) printer.setOutputFileName({});
  return chosen;
}

}  // namespace kr::platform
