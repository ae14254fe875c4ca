// The document editor's file work: the page's own file (read, damaged, saved), import and
// export in the other formats, pictures and text files inserted at the cursor, printing.
#include "designer/ui/DocumentEditor.h"

#include <QApplication>
#include <QPrinter>
#include <QTextDocumentFragment>
#include <algorithm>
#include <sstream>

#include "designer/document/DcwContainer.h"
#include "designer/document/DocumentPictures.h"
#include "designer/document/HtmlExport.h"
#include "designer/document/PageSetupRules.h"
#include "designer/document/RtfReader.h"
#include "designer/document/RtfWriter.h"
#include "designer/store/SiteFolders.h"
#include "designer/ui/DocumentPages.h"
#include "designer/ui/DocumentPrinting.h"
#include "designer/ui/PictureEncoding.h"
#include "designer/ui/DocumentTextArea.h"
#include "designer/ui/TextDocumentBridge.h"
#include "designer/ui/frmPageDlg.h"
#include "designer/ui/frmPrintPreview.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/BoundedRead.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/QtText.h"
#include "shared/FileRoutines.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;
using platform::MessageIcon;

namespace {

// The file's bytes, or none with the reason in `error`.
std::optional<std::string> readFile(const fs::path& file, std::string& error) {
  // The size limit applies during the read, so an oversized file never reaches the parsers. The
  // `tooLarge` flag picks the size message over the general one.
  platform::BoundedRead read = platform::readFileUpTo(file, kLargestDocumentBytes);
  if (!read.bytes) error = read.tooLarge ? documentTooLarge(file.string()) : "Cannot read " + file.string() + ".";
  return std::move(read.bytes);
}

// Text that is not well-formed UTF-8 is read as Windows-1252.
std::string textOfFile(const std::string& bytes) {
  // `decodeUtf8` moves `pos` forward by one character per call. A single bad sequence anywhere
  // sends the whole text through the Windows-1252 conversion, so the two encodings are never mixed
  // in one result. An empty file comes back empty.
  std::size_t pos = 0;
  while (pos < bytes.size())
    if (platform::decodeUtf8(bytes, pos) == platform::kInvalidUtf8) return platform::Cp1252ToUtf8(bytes);
  return bytes;
}

// The filter with the entry of the given index first, so the dialog preselects it.
std::string filterStartingAt(const std::string& filter, int entry) {
  // The filter alternates label and pattern, so entry n begins at part 2n.
  std::vector<std::string> parts;
  std::stringstream in(filter);
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  // Entry 0 is first already, and an entry past the end leaves the filter as it is. With three
  // entries there are 6 parts: entry 2 gives 5 against 7 and passes, entry 3 gives 7 and is turned
  // away.
  if (entry <= 0 || static_cast<std::size_t>(entry * 2 + 1) >= parts.size() + 1) return filter;
  // Rotation keeps each label next to its pattern. Entry 1 of "A|*.a|B|*.b|C|*.c" gives
  // "B|*.b|C|*.c|A|*.a".
  std::rotate(parts.begin(), parts.begin() + entry * 2, parts.end());
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
  return out;
}

void showError(const std::string& text) { platform::showMessage(text, "Notice"); }

// Why a file's RTF was refused: the editor's size message for what is too large to hold.
std::string rtfError(const RtfRead& read, const fs::path& file) {
  return read.tooLarge ? documentTooLarge(file.string()) : read.error;
}

}  // namespace

// The path follows from the two fields on each call, so both must be set before it is used.
fs::path DocumentEditor::pageFile() const { return dataPath_ / (fileName_ + ".dcw"); }

void DocumentEditor::LoadDocument(const fs::path& pdatapath, const std::string& pFileName,
                                  const std::string& PageName) {
  // Both fields must be in place before `pageFile()` is called, and the state of a damaged page
  // shown earlier is undone before the new one is read.
  dataPath_ = pdatapath;
  fileName_ = pFileName;
  damaged_ = false;
  TXTextControl1->setReadOnly(false);
  const fs::path file = pageFile();
  const DcwRead read = readDcw(file);
  switch (read.status) {
    case DcwStatus::Ok: setDocument(read.document); break;
    case DcwStatus::Missing:  // a new page: nothing of the page shown before stays
      clearDocument();
      break;
    case DcwStatus::Damaged:
    case DcwStatus::Newer:
      // The editor is emptied before the message appears, so the former page's content cannot be
      // taken for this one's.
      clearDocument();
      showDamaged(file, read.status == DcwStatus::Newer);
      break;
  }
  setTitle(PageName);
  refreshMenus();
  refreshButtons();
}

// Locks the editor on a file that cannot be read and, if the user agrees, rebuilds the page from
// its built HTML. The flag is set first because `SaveDocument`, `importDocument` and `SaveToHTML`
// all refuse to work while it stands, which keeps the empty editor from being written over the
// file.
void DocumentEditor::showDamaged(const fs::path& file, bool newer) {
  damaged_ = true;
  TXTextControl1->setReadOnly(true);
  platform::MessageRequest notice;
  notice.title = "Damaged file";
  notice.icon = MessageIcon::Critical;
  notice.text = newer ? "This document was saved by a newer version of the designer and cannot be read here. "
                        "It is kept as it is: " +
                            file.string()
                      : "This document has been damaged and cannot be read. It is kept as it is: " + file.string();
  platform::prompter().message(notice);
  // A newer file is intact, only unreadable here, so no replacement from the website is offered.
  if (newer) return;
  const fs::path built = siteFoldersOfDataFolder(dataPath_).website / (fileName_ + ".htm");
  // The overload with an error code reports a failed lookup as "no such file" instead of throwing,
  // and then there is simply no offer.
  std::error_code error;
  if (!fs::is_regular_file(built, error)) return;
  platform::MessageRequest offer;
  offer.title = "Damaged file";
  offer.icon = MessageIcon::Question;
  offer.buttons = platform::MessageButtons::YesNo;
  offer.text = "The website holds this page as it was last built (" + built.string() +
               "). Import that page with its pictures as the document? The damaged file is kept aside.";
  if (platform::prompter().message(offer) != platform::MessageResult::Yes) return;
  // The rename has to succeed before the lock is lifted. Otherwise the next save would write to
  // the same path and the damaged file would be lost.
  if (shared::keepDamagedAside(file).empty()) {
    showError("The damaged file " + file.string() + " could not be renamed, so the page stays read-only.");
    return;
  }
  damaged_ = false;
  TXTextControl1->setReadOnly(false);
  importFile(built);
  // HTML carries no page setup and `importFile` keeps the editor's current one for it, so the
  // default setup is put in place afterwards.
  page_ = PageSetup{};
  setPageSetup(page_);
}

int DocumentEditor::SaveDocument(bool) {
  // While the page is damaged the editor holds an empty document that must not replace the file.
  // Without a file name there is no page to write to.
  if (damaged_ || fileName_.empty()) return 0;
  switch (writeDcw(pageFile(), document())) {
    // The modified mark is cleared only after a successful write, so a failed save leaves the
    // document marked as changed. Failures are told to the user by message; the return value is 0
    // on every path.
    case DcwWrite::Ok: TXTextControl1->document()->setModified(false); break;
    case DcwWrite::NewerKept:
      showError("The page file " + pageFile().string() + " is of a newer version and is kept as it is.");
      break;
    case DcwWrite::Failed: showError("The page file " + pageFile().string() + " could not be written."); break;
  }
  return 0;
}

// Writes the document in the format that the file name stands for. Each case leaves its outcome in
// `ok` and `error`, and the message is shown once at the end.
bool DocumentEditor::SaveFile(const std::string& FileName) {
  const fs::path target(FileName);
  const RichDocument content = document();
  std::string error;
  bool ok = true;
  // Qt keeps override cursors on a stack, so this call needs exactly one restore. The cases
  // therefore break and do not return, or the wait cursor would stay.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (documentFormatOf(FileName)) {
    case DocumentFormat::Own:
      ok = writeDcw(target, content) == DcwWrite::Ok;
      if (!ok) error = "Cannot write " + FileName + ".";
      break;
    case DocumentFormat::Rtf:
      ok = platform::writeFileAtomically(target, writeRtf(content));
      if (!ok) error = "Cannot write " + FileName + ".";
      break;
    // Word files are made in two steps: the document is written as RTF, which the converter then
    // turns into the target.
    case DocumentFormat::Word: ok = rtfToWord(writeRtf(content), target, converters_, error); break;
    case DocumentFormat::Html:
      // The HTML writer takes folder and bare name apart: "out/page.htm" becomes folder "out" and
      // name "page".
      ok = saveDocumentHtml(content, target.parent_path(), target.stem().string(), smallerEncoding, error);
      break;
    case DocumentFormat::Pdf: {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(platform::qs(FileName));
      // Pages are laid out from the live text document and `page_`, as for print and preview, and
      // not from the `content` copy.
      ok =
          printDocumentPages(DocumentPages(*TXTextControl1->document(), page_), printer, 1, 1 << 20, 1, title(), error);
      break;
    }
    case DocumentFormat::Xml:
    case DocumentFormat::Css:
      ok = false;
      error = kFormatRefused;
      break;
    case DocumentFormat::PlainText:
      ok = platform::writeFileAtomically(target, plainText(content));
      if (!ok) error = "Cannot write " + FileName + ".";
      break;
  }
  // The cursor is restored before the message, so the user does not answer it under a wait cursor.
  QApplication::restoreOverrideCursor();
  if (!ok) showError(error);
  return ok;
}

// Replaces the shown document with the file's content. Everything is gathered in `loaded` first
// and `setDocument` comes last, so a refused or unreadable file leaves the shown document as it
// was.
bool DocumentEditor::importFile(const fs::path& file) {
  std::string error;
  // Reading the bytes up front applies the size limit to every format, even to the page and Word
  // formats, which are opened again by path below.
  const auto bytes = readFile(file, error);
  if (!bytes) {
    showError(error);
    return false;
  }
  RichDocument loaded;
  bool takePage = false;
  std::string notice;
  switch (documentFormatOf(file.string())) {
    case DocumentFormat::Own: {
      const DcwRead read = readDcw(file);
      if (read.status != DcwStatus::Ok) {
        showError("The file " + file.string() + " is not a document this editor can read.");
        return false;
      }
      loaded = read.document;
      takePage = true;
      break;
    }
    case DocumentFormat::Word:
    case DocumentFormat::Rtf: {
      std::string rtf = *bytes;
      // Word differs from RTF only in this first step: the converter supplies the RTF, and the
      // reading below is shared.
      if (documentFormatOf(file.string()) == DocumentFormat::Word) {
        const WordImport converted = wordToRtf(file, converters_);
        if (!converted.rtf) {
          showError(converted.error);
          return false;
        }
        rtf = *converted.rtf;
      }
      const RtfRead read = readRtf(rtf);
      if (!read.document) {
        showError(rtfError(read, file));
        return false;
      }
      loaded = *read.document;
      // The file's page setup counts only if the RTF states one; otherwise the editor's stays.
      takePage = read.hasPage;
      notice = leftOutNotice(read.leftOut);
      break;
    }
    case DocumentFormat::Html: {
      QTextDocument html;
      // The closing slash makes the URL name a folder. Relative to "/site/", "pic.png" is
      // "/site/pic.png"; relative to "/site" it would be "/pic.png" and the picture would not be
      // found.
      html.setBaseUrl(QUrl::fromLocalFile(platform::qs(file.parent_path().string() + "/")));
      html.setHtml(platform::qs(textOfFile(*bytes)));
      loaded = richDocumentOf(html);
      break;
    }
    case DocumentFormat::Xml:
    case DocumentFormat::Css:
    case DocumentFormat::Pdf: showError(kFormatRefused); return false;
    case DocumentFormat::PlainText: {
      const auto text = documentOfText(textOfFile(*bytes));
      if (!text) {
        showError(documentTooLarge(file.string()));
        return false;
      }
      loaded = *text;
      break;
    }
  }
  // A page setup from the file passes through the limits first, with the current one as reference.
  // Formats without a setup keep the current one.
  loaded.page = takePage ? pageSetupWithinLimits(loaded.page, page_) : page_;
  setDocument(loaded);
  if (!notice.empty()) showError(notice);
  return true;
}

void DocumentEditor::importDocument(DocItem item) {
  // Import is closed for a damaged page, since its file has not been moved aside.
  if (damaged_) return;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.folder = dataPath_.string();
  // These are positions in `kDocumentFilter`; 0 keeps the filter's own order.
  const int entry = item == DocItem::ImportRtf ? 1 : item == DocItem::ImportText ? 2 : 0;
  request.filter = filterStartingAt(kDocumentFilter, entry);
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  std::error_code error;
  if (!fs::is_regular_file(*chosen, error)) {
    showError("The file " + *chosen + " does not exist.");
    return;
  }
  importFile(*chosen);
}

void DocumentEditor::saveAs() {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = "Save As";
  request.filter = kDocumentFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  std::string name = *chosen;
  // The ending decides the format in `SaveFile`, so a bare name gets one: "letter" becomes
  // "letter.txm", while "letter.rtf" stays. This comes before the test for an existing file, so
  // the question concerns the name really written.
  if (fs::path(name).extension().empty()) name += ".txm";
  std::error_code error;
  if (fs::exists(name, error)) {
    platform::MessageRequest confirm;
    confirm.title = "Save As";
    confirm.text = name + " already exists.\nDo you want to replace it?";
    confirm.buttons = platform::MessageButtons::YesNo;
    confirm.icon = MessageIcon::Warning;
    if (platform::prompter().message(confirm) != platform::MessageResult::Yes) return;
  }
  SaveFile(name);
}

void DocumentEditor::pageSetupDialog() {
  frmPageDlg dialog(this);
  dialog.setPage(page_);
  // The dialog works on its own setup, so cancelling leaves `page_` untouched.
  if (dialog.exec() == QDialog::Accepted) setPageSetup(dialog.page());
}

void DocumentEditor::printPreview() {
  const DocumentPages pages(*TXTextControl1->document(), page_);
  frmPrintPreview dialog(pages, title(), this);
  dialog.exec();
}

void DocumentEditor::print() {
  const DocumentPages pages(*TXTextControl1->document(), page_);
  printDocumentWithDialog(pages, title());
}

void DocumentEditor::insertPicture() {
  platform::FileDialogRequest request;
  request.title = "Insert Image";
  request.folder = dataPath_.string();
  request.filter =
      std::string("PNG (*.png)|*.png|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif|Bitmap (*.bmp)|*.bmp|") +
      kPictureFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  const fs::path source(*chosen);
  const auto fail = [&](const std::string& why) {
    showError("Cannot Insert image: " + *chosen + ". Error " + why + ".");
  };
  std::error_code error;
  // The size is asked for before any reading, so a picture that is too big gets its own message
  // without being loaded.
  const auto size = fs::file_size(source, error);
  if (error) return fail("the file cannot be read");
  if (const auto tooBig = pictureTooBig(size)) {
    platform::MessageRequest notice;
    notice.title = "Picture too big";
    notice.icon = MessageIcon::Information;
    notice.text = *tooBig;
    platform::prompter().message(notice);
    return;
  }
  std::string unread;
  const auto bytes = readFile(source, unread);
  if (!bytes) return fail("the file cannot be read");
  std::optional<Picture> picture = pagePicture(*bytes);
  if (!picture) {
    // The ending matters only after the content was not recognised, so a real picture with a wrong
    // ending is still inserted.
    if (platform::EqualsText(source.extension().string(), ".wmf"))
      return fail("Windows metafiles cannot be shown; save the picture as PNG or JPEG and insert that");
    return fail("the file is not a picture");
  }
  // The copy into the page's folder comes before the edit, so a failure leaves the text unchanged.
  // Without a data folder no copy is made. `copy_file` without options refuses to overwrite, hence
  // the need for a free name.
  const fs::path copy = freePictureFile(dataPath_, fileName_, source.extension().string());
  if (!dataPath_.empty() && (copy.empty() || !fs::copy_file(source, copy, error)))
    return fail("the picture cannot be copied into the page's folder");
  edit(kInsertImages, [&] {
    QTextImageFormat image;
    // The image format holds just a name; the text document finds the picture through the resource
    // stored under it.
    image.setName(addPictureResource(*TXTextControl1->document(), *picture));
    TXTextControl1->textCursor().insertImage(image);
  });
}

void DocumentEditor::insertDocumentAtCursor(const RichDocument& inserted) {
  // A fragment can only be taken from a text document, so the content is first built in a scratch
  // one. Inserting the fragment puts it at the cursor, or in place of the selection, with its
  // formatting.
  QTextDocument scratch;
  fillTextDocument(scratch, inserted, TXTextControl1->document());
  edit(kInsertText, [&] { TXTextControl1->textCursor().insertFragment(QTextDocumentFragment(&scratch)); });
}

void DocumentEditor::insertTextFile() {
  platform::FileDialogRequest request;
  request.title = "Insert Text";
  request.folder = dataPath_.string();
  request.filter = kTextFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  std::string error;
  const auto bytes = readFile(*chosen, error);
  if (!bytes) return showError(error);
  // RTF keeps its formatting and is inserted as a document. Any other file goes in as plain text
  // with the formatting at the cursor.
  if (documentFormatOf(*chosen) == DocumentFormat::Rtf) {
    const RtfRead read = readRtf(*bytes);
    if (!read.document) return showError(rtfError(read, *chosen));
    insertDocumentAtCursor(*read.document);
    if (!read.leftOut.empty()) showError(leftOutNotice(read.leftOut));
    return;
  }
  edit(kInsertText, [&] { TXTextControl1->textCursor().insertText(platform::qs(textOfFile(*bytes))); });
}

bool DocumentEditor::SaveToHTML(const fs::path& pathname, const std::string& FileName) {
  // The editor is empty while the page is damaged, so writing here would produce an empty page.
  if (damaged_) return false;
  std::string error;
  if (!saveDocumentHtml(document(), pathname, FileName, smallerEncoding, error)) {
    showError(error);
    return false;
  }
  return true;
}

}  // namespace kr::designer::ui
