#pragma once
// Where the words of a printed PDF file stand ("pdftotext -bbox") and how a page looks
// ("pdftoppm"), in points from the page's top left.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/PdfText.h"

namespace kr::testing {

struct PdfWord {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};

// Every word of the file with the pages' count and the last page's size.
struct PdfRead {
  int pages = 0;
  double width = 0, height = 0;  // points
  std::vector<PdfWord> words;
  std::vector<PdfWord> all(const std::string& text) const {
    std::vector<PdfWord> found;
    std::copy_if(words.begin(), words.end(), std::back_inserter(found),
                 [&](const PdfWord& w) { return w.text == text; });
    return found;
  }
};

inline PdfRead readPdfWords(const std::filesystem::path& pdf) {
  PdfRead read;
  std::istringstream html(commandOutput("pdftotext -bbox '" + pdf.string() + "' -"));
  const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (std::string line; std::getline(html, line);) {
    std::smatch m;
    if (std::regex_search(line, m, page)) {
      ++read.pages;
      read.width = std::stod(m[1]);
      read.height = std::stod(m[2]);
    } else if (std::regex_search(line, m, word)) {
      read.words.push_back({read.pages, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
  }
  return read;
}

// Every word of the file, page by page, in the order pdftotext reads them.
inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf, int* pages = nullptr) {
  PdfRead read = readPdfWords(pdf);
  if (pages != nullptr) *pages = read.pages;
  return std::move(read.words);
}

// One page rendered in grey at the resolution: 0 black .. 255 white.
struct GreyPage {
  int width = 0, height = 0, dpi = 0;
  std::string pixels;
  bool dark(long x, long y, int threshold = 128) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < threshold;
  }
  struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
  };
  // The pixels darker than the threshold inside a box given in points: their bounding box.
  Box darkBox(double left, double top, double right, double bottom, int threshold = 128) const {
    Box box;
    const double scale = dpi / 72.0;
    for (int y = static_cast<int>(top * scale); y < static_cast<int>(bottom * scale) && y < height; ++y)
      for (int x = static_cast<int>(left * scale); x < static_cast<int>(right * scale) && x < width; ++x) {
        if (static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) >= threshold) continue;
        const double px = x / scale, py = y / scale;
        if (box.empty) box = {px, py, px, py, false};
        box.left = std::min(box.left, px);
        box.top = std::min(box.top, py);
        box.right = std::max(box.right, px + 1 / scale);
        box.bottom = std::max(box.bottom, py + 1 / scale);
      }
    return box;
  }
};

// Without smoothing a thin rule stays dark instead of fading into grey.
inline GreyPage renderPdfPage(const std::filesystem::path& pdf, int page, int dpi, bool smooth = true) {
  GreyPage grey;
  grey.dpi = dpi;
  const std::string p = std::to_string(page);
  std::istringstream pgm(commandOutput(std::string("pdftoppm -gray ") + (smooth ? "" : "-aa no -aaVector no ") + "-r " +
                                       std::to_string(dpi) + " -f " + p + " -l " + p + " '" + pdf.string() + "'"));
  std::string magic;
  int maxValue = 0;
  pgm >> magic >> grey.width >> grey.height >> maxValue;
  pgm.get();
  if (magic != "P5" || maxValue != 255) return {};
  grey.pixels.assign(static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height), '\xff');
  pgm.read(grey.pixels.data(), static_cast<std::streamsize>(grey.pixels.size()));
  return grey;
}

}  // namespace kr::testing
