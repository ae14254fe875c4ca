// Mailing labels printed to a Letter PDF: every label where its sheet has it, page after page.
#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/ProgramClass.h"
#include "platform/runtime/Format.h"
#include "platform/ui/GridPrinter.h"
#include "reports/standard/stock/DirectoryAndLabelsReport.h"
#include "reports/standard/ShippedLayouts.h"
#include "reports/standard/ViewerFixture.h"
#include "reports/ui/PrintLayoutToPdf.h"
#include "support/PdfWords.h"

namespace kr::reports::testing {
namespace {

struct WordBox {
  int page = 0;
  double x = 0, y = 0;  // points from the page's top left
};

// Where each word first stands, by its text.
std::map<std::string, WordBox> wordBoxes(const std::filesystem::path& pdf) {
  std::map<std::string, WordBox> words;
  for (const kr::testing::PdfWord& word : kr::testing::pdfWords(pdf))
    words.emplace(word.text, WordBox{word.page, word.xMin, word.yMin});
  return words;
}

class LabelsPrint : public ViewerFixture {};

TEST_F(LabelsPrint, ThirtyOneLabelsLineUpWithTheSheetOnTwoPages) {
  installShippedLayouts(data.context.dataFolder());
  for (int i = 1; i <= 31; ++i) data.addPlayer("L" + platform::Format(i, "0000"));
  dialogs.options.setNumber("XScroll(2)", 50);  // half an inch from the left edge
  DirectoryAndLabelsReport(run, kMailingLabels, true);

  const std::filesystem::path pdf = data.context.dataFolder() / "labels.pdf";
  printLayoutToPdf(viewer.BodyGrid(), data.context.dataFolder(), ")MailingLabels", pdf);

  const auto words = wordBoxes(pdf);
  const auto at = [&](int label) { return words.at("L" + platform::Format(label, "0000")); };
  ASSERT_EQ(words.size(), 31u + 1u) << "the last name of every label and the first name they share";
  constexpr double kTolerance = 72.0 / 50;  // points
  const WordBox first = at(1);
  EXPECT_EQ(first.page, 1);
  // "Pat" of label 1: the left margin, the 300-twip gutter, the cell's text inset.
  EXPECT_NEAR(words.at("Pat").x, 36 + 15 + 1.5, kTolerance);
  for (int label = 1; label <= 31; ++label) {
    const int onPage = (label - 1) % 30;
    const WordBox box = at(label);
    EXPECT_EQ(box.page, (label - 1) / 30 + 1) << label;
    EXPECT_NEAR(box.x - first.x, (onPage % 3) * 3950 / 20.0, kTolerance) << label;
    EXPECT_NEAR(box.y - first.y, (onPage / 3) * 6 * 230 / 20.0, kTolerance) << label;
  }
}

}  // namespace
}  // namespace kr::reports::testing
