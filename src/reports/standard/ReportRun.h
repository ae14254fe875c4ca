#pragma once
// What a standard report's routine works with: the viewer's core it builds the report into and
// the club's data. The Reports menu's dispatch hands one to the routine of the code chosen.
namespace kr::model {
class DataContext;
}

namespace kr::reports {

class ReportViewerCore;

struct ReportRun {
  ReportViewerCore& viewer;
  model::DataContext& context;
};

}  // namespace kr::reports
