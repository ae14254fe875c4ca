#pragma once
// The handicap product's course library as course files and "courseindex.xml" for the web
// export, and the course identifier map the roster export reads for its `crs` elements.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kr::model {
class CourseClass;
}

namespace kr::exporters {

// The identifier of each course record 1..N written in this run, else empty.
class CourseIdentifierMap {
 public:
  void resize(long courses) { identifiers_.assign(static_cast<std::size_t>(courses < 0 ? 0 : courses), {}); }
  void note(long course, std::string identifier);
  // Empty for a course not written in this run and for a number outside the library.
  std::string identifier(long course) const;

 private:
  std::vector<std::string> identifiers_;
};

struct CourseExportOptions {
  bool web = false;   // false: the e-mail export, which writes no course files
  long course18 = 0;  // the default courses, exported and marked on the web
  long course9 = 0;
  std::filesystem::path outputFolder;
  std::filesystem::path libraryFolder;  // the handicap data folder, which holds "AVcrs.dat"
};

// Opens the course library ("AV" in the course object's data folder; a missing library is
// left uncreated and counts as empty) and, for the web,
// writes the file of every course in the library and on the web and of the two defaults,
// then the index: the 18-hole default first, the 9-hole default, then the others by name.
// Courses without an identifier get one in the library; the defaults get the on-web bit.
// step() is called for each course record.
CourseIdentifierMap ExportCourses(model::CourseClass& course, const CourseExportOptions& options,
                                  const std::function<void()>& step);

}  // namespace kr::exporters
