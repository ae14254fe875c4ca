/*
 * Builds a temporary program folder, makes it the current one for as long as the object lives, and
 * fills its record files on request. Rosters and golfers come in as plain structs, are copied
 * field by field into a record buffer and pass through write() to writeRecord(), which puts them
 * at a numbered place in a file. The object keeps no copy of them, so the files are the only state
 * shared with the code under test. The free functions at the end go the other way and load an XML
 * file afresh on each call. Two of these objects should not overlap in time, since destroying
 * either one resets the program folder.
 */
#pragma once
// A program folder for one exporter test: the settings documents in place, and the main
// program's master record, roster list and golfer records written byte by byte from the
// record layouts. XML output is read back as an outline of names, attributes and texts.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/records/GolferRecord.h"
#include "model/records/MasterRecord.h"
#include "model/records/RosterListRecord.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"
#include "support/TempFolder.h"

namespace kr::exporters::testing {

namespace fs = std::filesystem;
using model::records::GolferRecord;
using model::records::MasterRecord;
using model::records::RosterListRecord;

// The place in the file and the golfer's number are separate, so a test can leave gaps or store an
// unused record between used ones.
struct Golfer {
  long record;
  long id;  // 0: not in use
  const char* first;
  const char* last;
  // Roster numbers the golfer belongs to, in any slot, with 0 for a free slot: {2, 1, 0} is a
  // member of rosters 2 and 1.
  std::array<int, 3> rosters{};
  const char* email = "";
};

// Has no number of its own; the position in the list passed to addRosters() decides it.
struct Roster {
  const char* name;
  const char* phone = "";
};

class ExporterTestFolder {
 public:
  // The data folder must be created first, because an output stream does not create missing
  // folders. The program folder is set last, when the documents are in place.
  ExporterTestFolder() {
    fs::create_directories(data());
    // The node "other" belongs to no exporter and lets a test see that foreign nodes survive a
    // save.
    std::ofstream(home() / "GlobalMachineConfig.xml")
        << "<globalmachineconfig><other>kept</other></globalmachineconfig>";
    std::ofstream(home() / "KRMachineConfig.xml") << "<memachineconfig/>";
    std::ofstream(data() / "KRDataConfig.xml") << "<medataconfig/>";
    platform::setProgramFolder(home());
  }
  // The body runs before home_ is destroyed, so the setting is dropped while the folder still
  // exists.
  ~ExporterTestFolder() { platform::setProgramFolder({}); }

  const fs::path& home() const { return home_.path(); }
  fs::path data() const { return home_ / "krdata"; }
  fs::path golferFile() const { return data() / "KRGOLFER.K9D"; }
  // Only names the path; the folder is not created here, so a test can check whether an exporter
  // made it.
  fs::path emailFolder() const { return home_ / "KRDATAXML"; }
  fs::path globalSettings() const { return home() / "GlobalMachineConfig.xml"; }

  void setActiveRoster(int roster) const {
    platform::RecordBuffer master(MasterRecord::layout());
    master.setInteger(MasterRecord::ActiveRoster, static_cast<std::int16_t>(roster));
    write("KRMASTER.K9D", 1, master);
  }

  // Numbering restarts at 1 on each call, so a second call overwrites the first rosters instead of
  // adding to them. {"North"}, {"South"} become records 1 and 2.
  void addRosters(std::initializer_list<Roster> rosters) const {
    long n = 0;
    for (const Roster& r : rosters) {
      platform::RecordBuffer record(RosterListRecord::layout());
      record.setBoolean(RosterListRecord::IsRosterActive, true);
      record.setText(RosterListRecord::ClubName, r.name);
      record.setText(RosterListRecord::ClubPhone, r.phone);
      write("KRROSTER.K9D", ++n, record);
    }
  }

  // Each golfer names its own record, so repeated calls add up as long as the record numbers
  // differ.
  void addGolfers(std::initializer_list<Golfer> golfers) const {
    for (const Golfer& g : golfers) {
      platform::RecordBuffer record(GolferRecord::layout());
      record.setLong(GolferRecord::IDNum, static_cast<std::int32_t>(g.id));
      record.setText(GolferRecord::NameFirst, g.first);
      record.setText(GolferRecord::NameLast, g.last);
      record.setText(GolferRecord::Flight, "A");
      record.setInteger(GolferRecord::GroupTee, 1);
      record.setText(GolferRecord::Email, g.email);
      for (int i = 0; i < 3; ++i) record.setInteger(GolferRecord::Rosters, static_cast<std::int16_t>(g.rosters[i]), i);
      write("KRGOLFER.K9D", g.record, record);
    }
  }

  // Writes record n of a record file, creating the file when missing.
  static void writeRecord(const fs::path& file, long n, const platform::RecordBuffer& record) {
    platform::RecordFile records;
    // The record size comes from the buffer's own layout, so one file must be written with one
    // layout throughout. A failed assertion marks the test as failed but returns only from this
    // function; the caller goes on.
    ASSERT_TRUE(records.open(file, static_cast<std::size_t>(record.layout().recordSize())));
    ASSERT_TRUE(records.write(n, record.bytes()));
  }

 private:
  void write(const char* file, long n, const platform::RecordBuffer& record) const {
    writeRecord(data() / file, n, record);
  }

  kr::testing::TempFolder home_;
};

// The element tree as text: name, [attributes], "text", {children}; e.g.
// roster[id=roster1xx..]{version"200700" player[id=..,idn=5,lfname=Adams, Al]}.
inline void outlineOf(const pugi::xml_node& node, std::string& out) {
  // Appends to out and calls itself for child elements, so the caller passes in an empty string.
  out += node.name();
  if (node.first_attribute()) {
    out += '[';
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
      if (a != node.first_attribute()) out += ',';
      out += std::string(a.name()) + "=" + a.value();
    }
    out += ']';
  }
  // child_value() gives an empty string, not null, when there is no text, so reading its first
  // character is valid. Only the first text of the node is shown.
  if (const char* text = node.child_value(); *text) out += std::string("\"") + text + "\"";
  bool first = true;
  for (pugi::xml_node child : node.children()) {
    // Text nodes are skipped, so the brace opens at the first child element, and first still being
    // true at the end means there is none to close.
    if (child.type() != pugi::node_element) continue;
    out += first ? "{" : " ";
    first = false;
    outlineOf(child, out);
  }
  if (!first) out += '}';
}

inline std::string outline(const fs::path& file) {
  pugi::xml_document document;
  // A file that exists but does not parse gives the same answer as a missing one.
  if (!document.load_file(file.c_str())) return "(no file)";
  std::string out;
  outlineOf(document.document_element(), out);
  return out;
}

// The value of one child of the root element of an XML file.
inline std::string rootValue(const fs::path& file, const char* node) {
  pugi::xml_document document;
  document.load_file(file.c_str());
  // A missing file, root or child gives "", just like an empty child. The text is copied into the
  // returned string because the document that owns it ends here.
  return document.document_element().child_value(node);
}

}  // namespace kr::exporters::testing
