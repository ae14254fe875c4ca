#pragma once
// One XML document bound to one file. Every value is addressed by a path and a node name:
// the XPath expression xmlPath + "/" + xmlNode, evaluated against the document ("*" as the
// path is the root element, whatever its name). Members never throw; a failing expression
// reads as a missing node.
//
// With FileSharing on, every change first reloads the file and saves it straight after, so
// programs that share a settings file see each other's changes; the reload, the change and
// the save happen under a lock on the file's folder that the other programs honour too, so
// none of them writes back an old copy over another's change. Saving writes a temporary
// file in the same folder and renames it over the old one, so a reader never meets a
// half-written file.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/BasicDate.h"

namespace kr::shared {

class XMLClass {
 public:
  XMLClass();
  // Saves pending changes (as SaveFile) unless SaveFileCANCELAutoSave was called.
  ~XMLClass();
  XMLClass(const XMLClass&) = delete;
  XMLClass& operator=(const XMLClass&) = delete;

  void SetFileSharing(bool on);
  // Saves write the file readable by its owner alone (a document holding passwords).
  void SetOwnerOnly(bool on) { ownerOnly_ = on; }
  // A shared file that does not read is tried again for a moment, in case a program that does
  // not replace it whole is writing it just then. Off (one attempt, no pause) for the fuzz
  // targets and for tests of damaged files, which would otherwise wait at every try.
  static void SetRetryPauses(bool on);
  static bool RetryPauses();

  // Saves the document held so far, binds the path and starts a new document of
  // "<?xml version="1.0"?>" + xmlInitialization (e.g. "<globalmachineconfig/>"), marked
  // changed so the next SaveFile writes it.
  bool NewFile(const std::filesystem::path& fullPathAndFileName, std::string_view xmlInitialization);
  // Saves the document held so far, binds the path and loads it. False when the file is
  // missing, not well-formed or nested deeper than any settings document; the document is
  // then empty and the path stays bound.
  bool OpenFile(const std::filesystem::path& fullPathAndFileName);
  // Writes the document when it has changes, a bound path and non-blank text. False only
  // when a write was tried and failed (the changes then stay pending).
  bool SaveFile();
  // Drops the pending changes: neither SaveFile nor the end of the object writes them.
  void SaveFileCANCELAutoSave();
  void DeleteFile();
  const std::filesystem::path& FullPathAndFileName() const { return path_; }

  // Text of the first node found ("" when none). An empty xmlPath means the last path used.
  std::string data(std::string_view xmlPath, std::string_view xmlNode);
  // The number at the start of the node's text; 0 when none or no node.
  double dataNumber(std::string_view xmlPath, std::string_view xmlNode);
  // The node's text read as a "YYYYMMDDHHMMSS" stamp; now when missing or no valid stamp.
  platform::Date dataDate(std::string_view xmlPath, std::string_view xmlNode);

  // Writes a value (trimmed). optionFlag 0 (or less): replaces the text of the first node,
  // or adds the node when missing (an empty value adds nothing); 1: always appends a new
  // node as the last child (an empty value makes an empty element); 2: always inserts a new
  // node before the first child element. Missing elements along xmlPath are created.
  // False when nothing could be written.
  bool Setdata(std::string_view xmlPath, std::string_view xmlNode, int optionFlag, std::string_view value);
  // As Setdata with the date's "YYYYMMDDHHMMSS" stamp.
  bool SetdataDate(std::string_view xmlPath, std::string_view xmlNode, int optionFlag, platform::Date value);
  // Sets attribute "@name" (xmlNode) on the first element xmlPath selects, which must exist.
  bool SetdataAttribute(std::string_view xmlPath, std::string_view xmlNode, std::string_view value);

  long NumberOfNodes(std::string_view xmlPath, std::string_view anyNode);
  long NumberOfAttributes(std::string_view xmlPath, std::string_view anyNode);
  std::string NodeName(std::string_view xmlPath, std::string_view xmlNode);

  // The XML text of the first node found ("" when none).
  std::string dataXML(std::string_view xmlPath, std::string_view xmlNode);
  // Puts the root element of an XML text into the first element xmlPath selects: optionFlag
  // 2 appends it as the last child, any other inserts it before the first child element.
  bool SetdataXML(std::string_view xmlPath, int optionFlag, std::string_view xmlText);

  // Removes the direct child xmlNode (an element, or "@name" for an attribute) of the first
  // element xmlPath selects. False when there is no such node.
  bool dataDeleteNode(std::string_view xmlPath, std::string_view xmlNode);
  bool dataDeleteNodeAttribute(std::string_view xmlPath, std::string_view xmlNode);

  // Exchanges nodes nodeNumber and nodeNumber + 1 (from 1) of xmlPath/xmlNode.
  bool SwapNodes(std::string_view xmlPath, std::string_view xmlNode, long nodeNumber);
  // Sorts the nodes xmlPath1 selects (children of one parent) by the upper-cased text of
  // their first child xmlNode1, ascending.
  void SortNodes(std::string_view xmlPath1, std::string_view xmlNode1, bool sortHow1 = true);

  std::string XMLDocumentAsText();
  // Replaces the whole document by the parsed text; false (document kept) when it does not parse.
  bool SetXMLDocumentAsText(std::string_view text);

 private:
  struct Document;
  std::unique_ptr<Document> doc_;
  std::filesystem::path path_;
  std::string lastPath_;
  bool changed_ = false;
  bool fileSharing_ = false;
  bool ownerOnly_ = false;

  // Held by every change in file-sharing mode: the folder lock, then the reload.
  class SharedChange;

  bool loadInto(Document& target) const;
  void reloadShared();
  void saveShared();
  std::string resolvePath(std::string_view xmlPath) const;
  bool writeValue(const std::string& xmlPath, std::string_view xmlNode, int optionFlag, const std::string& value);
  bool addNode(const std::string& xmlPath, std::string_view xmlNode, int optionFlag, const std::string& value);
  bool writeAttribute(const std::string& xmlPath, std::string_view xmlNode, const std::string& value);
  bool createPath(const std::string& xmlPath);
};

}  // namespace kr::shared
