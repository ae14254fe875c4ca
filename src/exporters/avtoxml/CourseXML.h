#pragma once
// A course library as XML: one course file "<identifier>.crs" per course (root `course` with
// `id` and `ia`, the course's values, and one `tee` per exported tee with its `hole`
// elements), and the index "courseindex.xml" (root `courses`, one `crs` per course with its
// `name` and `tee` entries). Saving a course file marks the index as needing a rebuild.
#include <filesystem>
#include <string>
#include <string_view>

#include "services/exchange/ExchangeFileXML.h"
#include "shared/XMLClass.h"

namespace kr::exporters {

class CourseXML : public services::ExchangeFileXML {
 public:
  CourseXML() : ExchangeFileXML(".crs") {}

  void SetDataPath(const std::filesystem::path& folder);

  // An empty identifier is first replaced by a new one, handed back through the argument.
  // The file is written by SaveOpenedFile.
  bool NewFile(std::string& identifier);
  // Writes the course document when it changed, and marks the index for a rebuild.
  void SaveOpenedFile();
  using XMLClass::SaveFileCANCELAutoSave;

  using XMLClass::data;
  using XMLClass::NumberOfNodes;
  using XMLClass::Setdata;
  using XMLClass::SetdataAttribute;
  using XMLClass::SortNodes;
  // Always inserts the element as the first child of the node at the path.
  bool SetdataXML(std::string_view xmlPath, std::string_view xmlText) {
    return XMLClass::SetdataXML(xmlPath, 1, xmlText);
  }
  // Appends the element as the last child (how the export adds tees in tee order).
  bool appendXML(std::string_view xmlPath, std::string_view xmlText) {
    return XMLClass::SetdataXML(xmlPath, 2, xmlText);
  }

  // "courseindex.xml" in the data path holding only the empty root `courses`.
  bool IndexNewFile();
  // Loads the index; one that does not load is built anew from the course files. Always false.
  bool IndexOpenFile();
  void IndexSaveOpenedFile() { index_.SaveFile(); }
  std::string IndexData(std::string_view xmlPath, std::string_view xmlNode) { return index_.data(xmlPath, xmlNode); }
  bool SetIndexData(std::string_view xmlPath, std::string_view xmlNode, int optionFlag, std::string_view value) {
    return index_.Setdata(xmlPath, xmlNode, optionFlag, value);
  }
  bool SetIndexDataXML(std::string_view xmlPath, std::string_view xmlText) {
    return index_.SetdataXML(xmlPath, 1, xmlText);
  }
  // Sorts the index's courses by name.
  void IndexSortNodes() { index_.SortNodes("/courses/crs", "name"); }
  bool IndexNeedsToBeRebuilt() const { return indexNeedsToBeRebuilt_; }
  void SetIndexNeedsToBeRebuilt(bool value) { indexNeedsToBeRebuilt_ = value; }
  // Inserts the entry of that course file as the index's first course; nothing when the file
  // does not load.
  void IndexUpdateNode(std::string_view identifier);
  // The index anew: every "*.crs" file of the data path, sorted by name.
  void IndexCreateEntireFile();
  long IndexNumberofCourses() { return index_.NumberOfNodes("/courses", "crs"); }
  long IndexNumberOfTeesInCourse(std::string_view identifier);

  bool Allow18HoleCourses() const { return allow18HoleCourses_; }
  void SetAllow18HoleCourses(bool value) { allow18HoleCourses_ = value; }
  bool Allow9HoleCourses() const { return allow9HoleCourses_; }
  void SetAllow9HoleCourses(bool value) { allow9HoleCourses_ = value; }
  bool RequireHoleHandicaps() const { return requireHoleHandicaps_; }
  void SetRequireHoleHandicaps(bool value) { requireHoleHandicaps_ = value; }
  bool RequirePars() const { return requirePars_; }
  void SetRequirePars(bool value) { requirePars_ = value; }

 private:
  std::filesystem::path dataPath_;
  shared::XMLClass index_;
  bool indexNeedsToBeRebuilt_ = false;
  bool allow18HoleCourses_ = false;
  bool allow9HoleCourses_ = false;
  bool requireHoleHandicaps_ = false;
  bool requirePars_ = false;
};

}  // namespace kr::exporters
