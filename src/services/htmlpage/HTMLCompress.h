#pragma once
// The page conversion: one sheet part file (the grid's own file: ".ssh" header, ".sst"
// title, ".ssb" body, ".ssf" footer) exported as an HTML table and rewritten into compact
// HTML in which the cells' formats are CSS classes. The upload to the site builder and the
// site designer build a page from the parts in turn:
//
//   HTMLCompress compress;             // one a page
//   long classes = 0, pictures = 0;    // carried from part to part
//   for each part:
//     html = compress.FileConvertSStoHTM(folder, "working", ".ssh", pictures);
//     if html is empty the part is absent;
//     set the options; compress.CompressHTMLFile(classes); read html and append it.
//
// The window that shows the work is online/ui/HTMLCompressWindow; this class needs none.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kr::services {

class HTMLCompress {
 public:
  // The options, clear at the start.
  bool ShowVerticalLinesCheck = false;    // "Show Vertical grid lines"
  bool ShowHorizontalLinesCheck = false;  // "Show Horizontal grid lines"
  bool ShowBorderCheck = false;           // "Show border around page"
  bool AllowWrapCheck = false;            // "Allow text TO wide for a column to wrap"
  bool StandardCompressionCheck = false;  // "Standard compression.  (Makes HTML file 4 to 10 times smaller in size.)"
  bool FullCompressionCheck =
      false;  // "Full compression (If you intend to edit the HTML file do not mark this option.)"

  // Told the progress label's text as the work goes on ("Compressing ...", "Compression - 40%").
  std::function<void(const std::string& label)> progress;

  // Loads folder/fileName+extension, writes it as HTML to folder/fileName+".htm" and loads
  // that text. Sets the grid-line boxes from the table's RULES and the wrap box from the
  // sheet. Pictures are copied beside the .htm as fileName, the picture number ("00") and
  // ".jpg", numbered on from pictureCount (which comes back advanced), and the page names
  // them so. The .htm's path, or empty when the part file cannot be loaded or the HTML not
  // written (nothing is written then).
  std::filesystem::path FileConvertSStoHTM(const std::filesystem::path& folder, const std::string& fileName,
                                           const std::string& extension, long& pictureCount);

  // Rewrites the loaded file in place; the classes made are numbered from classCount + 1 on
  // and classCount comes back holding the last number used. False when the file could not
  // be written.
  bool CompressHTMLFile(long& classCount);

  // The rewrite itself, on a text (CompressHTMLFile works on the loaded file's text).
  std::string compressText(std::string text, long& classCount);

  const std::filesystem::path& workingPath() const { return workingPath_; }
  const std::string& workingText() const { return workingText_; }
  // Loads a text as if it had been converted to `path` (for callers with HTML of their own).
  void setWorking(std::filesystem::path path, std::string text);

 private:
  void readExportedHTML();
  void convertImagesToNumberedFiles(const std::string& fileName, long& pictureCount);
  void showProgress(const std::string& text, bool first);

  std::filesystem::path workingPath_;
  std::string workingText_;
  std::size_t startLength_ = 0;
};

}  // namespace kr::services
