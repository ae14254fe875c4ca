/*
 * Lists, per template, the marker texts its page needs, as constant data handed out through one
 * function. The spans point into arrays that live as long as the program, so callers may keep
 * them.
 */
#include "designer/build/TemplateMarkers.h"

#include <array>

namespace kr::designer {

namespace {

constexpr std::array<std::string_view, 6> kAnnouncement{
    "<!--PageTitle-->", "<!--PageSubTitle-->", "<!--Header0", "<Header0>", "<Text0>", "Header0-->"};
// An optional block needs three entries, its opening, its value place and its end, matching what
// fillOptionalBlock searches for.
constexpr std::array<std::string_view, 9> kTable{"<!--PageTitle",     "<PageTitle>",      "PageTitle-->",
                                                 "<!--PageSubTitle",  "<PageSubTitle>",   "PageSubTitle-->",
                                                 "<!--PageHeader-->", "<!--TableText-->", "<!--PageFooter-->"};
constexpr std::array<std::string_view, 9> kList{"<!--PageTitle",     "<PageTitle>",    "PageTitle-->",
                                                "<!--PageSubTitle",  "<PageSubTitle>", "PageSubTitle-->",
                                                "<!--PageHeader-->", "<!--LINK-->",    "<!--PageFooter-->"};
// The case differs from the "<Weblogo>" written by siteNameCell, so a comparison has to ignore
// case.
constexpr std::array<std::string_view, 3> kMenu{"<weblogo>", "home.htm", "<!--<menu>-->"};
constexpr std::array<std::string_view, 1> kIndex{"<framepage>"};

// The sizes are written out: one larger than its list would leave empty entries at the end.
constexpr std::array<TemplateMarkers, 5> kTemplates{{{"announce.wtp", kAnnouncement},
                                                     {"table.wtp", kTable},
                                                     {"reportlist.wtp", kList},
                                                     {"menu.wtp", kMenu},
                                                     {"index.wtp", kIndex}}};

}  // namespace

std::span<const TemplateMarkers> templateMarkers() { return kTemplates; }

}  // namespace kr::designer
