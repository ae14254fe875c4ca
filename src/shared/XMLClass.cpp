/*
 * Keeps one pugixml document in memory and reads and changes it through XPath expressions joined
 * from a path and a node name. The methods that change single nodes first construct a
 * SharedChange, which with file sharing on locks the folder and reloads, then select their nodes,
 * set changed_ and call saveShared. That order matters: the reload replaces doc_, so a node handle
 * selected earlier would point into a destroyed document. SaveFile writes only while changed_ is
 * set; the destructor, NewFile and OpenFile call it before the document is given up.
 */
#include "shared/XMLClass.h"

#include <pugixml.hpp>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/FolderLock.h"
#include "shared/DateStamps.h"
#include "shared/FileRoutines.h"

namespace kr::shared {

namespace fs = std::filesystem;
using platform::Trim;

// The encoding is the one found when the file was parsed; SaveFile passes it back to pugixml so
// the file keeps it. A new document starts as UTF-8.
struct XMLClass::Document {
  pugi::xml_document dom;
  pugi::xml_encoding encoding = pugi::encoding_utf8;
};

namespace {

// Comments, processing instructions, the declaration, the doctype and whitespace-only text stay in
// the document as nodes, so loading and saving does not lose them. An element's first child may
// therefore be whitespace.
constexpr unsigned kParseOptions = pugi::parse_full | pugi::parse_ws_pcdata;
constexpr unsigned kSaveOptions = pugi::format_raw | pugi::format_no_declaration;

std::string joinPath(std::string_view xmlPath, std::string_view xmlNode) {
  std::string expression(xmlPath);
  expression += '/';
  expression += xmlNode;
  return expression;
}

// Every node an expression selects, in document order; empty when it fails.
pugi::xpath_node_set selectAll(const pugi::xml_document& dom, const std::string& expression) {
  // pugixml throws on an expression it cannot parse and on one that yields no node set, such as
  // count(*); both end as an empty set. The sort is needed because an evaluated set need not be in
  // document order, which selectFirst and SwapNodes rely on.
  try {
    pugi::xpath_query query(expression.c_str());
    if (!query) return {};
    pugi::xpath_node_set nodes = query.evaluate_node_set(dom);
    nodes.sort();
    return nodes;
  } catch (const std::exception&) {
    return {};
  }
}

pugi::xpath_node selectFirst(const pugi::xml_document& dom, const std::string& expression) {
  const pugi::xpath_node_set nodes = selectAll(dom, expression);
  return nodes.empty() ? pugi::xpath_node() : nodes.first();
}

pugi::xml_node selectElement(const pugi::xml_document& dom, const std::string& expression) {
  const pugi::xpath_node found = selectFirst(dom, expression);
  return found.attribute() ? pugi::xml_node() : found.node();
}

// Element nesting deeper than any document of the suite; a document nested deeper is
// treated as damaged rather than walked.
constexpr int kMaxDepth = 256;

// The node after this one in document order among the descendants of top (depth-first,
// without recursion); empty at the end. depth follows the moves.
pugi::xml_node nextInside(pugi::xml_node node, pugi::xml_node top, int& depth) {
  if (node.first_child()) {
    ++depth;
    return node.first_child();
  }
  for (; node && node != top; node = node.parent(), --depth)
    if (node.next_sibling()) return node.next_sibling();
  return {};
}

// Children of top have depth 0, so a file's root element is at 0 and a node at depth 256 is
// refused. Text nodes count like elements.
bool nestedTooDeep(pugi::xml_node top) {
  int depth = 0;
  for (pugi::xml_node node = top.first_child(); node; node = nextInside(node, top, depth))
    if (depth >= kMaxDepth) return true;
  return false;
}

// The text of every text and CDATA node inside, in document order.
void appendText(pugi::xml_node top, std::string& out) {
  int depth = 0;
  for (pugi::xml_node node = top.first_child(); node; node = nextInside(node, top, depth))
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) out += node.value();
}

// Parses an XML text; false (document reset) when it is not well-formed, has no root element
// or is nested deeper than kMaxDepth.
bool parseDocument(pugi::xml_document& dom, const void* bytes, std::size_t size, pugi::xml_encoding* encoding) {
  const pugi::xml_parse_result result = dom.load_buffer(bytes, size, kParseOptions);
  if (!result || !dom.document_element() || nestedTooDeep(dom)) {
    dom.reset();
    return false;
  }
  if (encoding) *encoding = result.encoding;
  return true;
}

std::string textOf(const pugi::xpath_node& found) {
  if (found.attribute()) return found.attribute().value();
  std::string text;
  const pugi::xml_node node = found.node();
  if (node.type() == pugi::node_element || node.type() == pugi::node_document)
    appendText(node, text);
  else
    text = node.value();
  return text;
}

void setTextOf(const pugi::xpath_node& found, const std::string& value) {
  if (found.attribute()) {
    found.attribute().set_value(value.c_str());
    return;
  }
  pugi::xml_node node = found.node();
  if (node.type() != pugi::node_element) {
    node.set_value(value.c_str());
    return;
  }
  while (node.first_child()) node.remove_child(node.first_child());
  if (!value.empty()) node.append_child(pugi::node_pcdata).set_value(value.c_str());
}

bool isNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

// Keeps expressions out of names: a step such as * or item[2] can select a node but cannot be
// created as one.
bool isXmlName(std::string_view name) {
  if (name.empty() || !isNameStart(static_cast<unsigned char>(name.front()))) return false;
  for (char c : name)
    if (!isNameChar(static_cast<unsigned char>(c))) return false;
  return true;
}

// Skips text and comments, so an insertion before the result lands next to the first element and
// not ahead of leading whitespace.
pugi::xml_node firstChildElement(pugi::xml_node parent) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element) return child;
  return {};
}

std::string printNode(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", kSaveOptions);
  return out.str();
}

// Exchanges two siblings (first before second) in place; the handles stay valid.
void swapSiblings(pugi::xml_node first, pugi::xml_node second) {
  pugi::xml_node parent = first.parent();
  // Read before anything moves, because it marks the place first has to take. For A B C D,
  // swapping A and C notes D, moves C before A (C A B D), then A before D (C B A D).
  const pugi::xml_node afterSecond = second.next_sibling();
  parent.insert_move_before(second, first);
  if (afterSecond)
    parent.insert_move_before(first, afterSecond);
  else
    parent.append_move(first);
}

}  // namespace

XMLClass::XMLClass() : doc_(std::make_unique<Document>()) {}

XMLClass::~XMLClass() { SaveFile(); }

void XMLClass::SetFileSharing(bool on) { fileSharing_ = on; }

namespace {
bool retryPauses = true;
}  // namespace

void XMLClass::SetRetryPauses(bool on) { retryPauses = on; }
bool XMLClass::RetryPauses() { return retryPauses; }

bool XMLClass::loadInto(Document& target) const {
  std::error_code error;
  if (path_.empty() || !fs::is_regular_file(path_, error)) return false;
  std::ifstream in(path_, std::ios::binary);
  // Read whole and in binary, so the parser sees the raw bytes it detects the encoding from. A
  // file that cannot be opened gives no bytes and fails in parseDocument for want of a root
  // element.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return !in.bad() && parseDocument(target.dom, bytes.data(), bytes.size(), &target.encoding);
}

// Must live until saveShared has run, so the changing methods hold it as a local for the rest of
// their body. With sharing off it neither locks nor reloads.
class XMLClass::SharedChange {
 public:
  explicit SharedChange(XMLClass& owner) {
    if (!owner.fileSharing_) return;
    // The lock comes before the reload; the other way round, another program could save between
    // the two and have its change overwritten.
    lock_.emplace(owner.path_.parent_path());
    owner.reloadShared();
  }

 private:
  std::optional<platform::FolderLock> lock_;
};

void XMLClass::reloadShared() {
  if (!fileSharing_) return;
  // A file that does not read is tried again for a moment (a program that does not replace
  // it whole may be writing it); after that the copy in memory is kept rather than emptied.
  const int attempts = RetryPauses() ? 5 : 1;
  for (int attempt = 1;; ++attempt) {
    // Loaded into a separate document, so a failed read leaves doc_ untouched.
    auto fresh = std::make_unique<Document>();
    if (loadInto(*fresh)) {
      doc_ = std::move(fresh);
      return;
    }
    std::error_code error;
    // A missing file is not waited for. A damaged one costs five attempts with four pauses of 20
    // ms between them, about 80 ms in all.
    if (attempt == attempts || !fs::exists(path_, error)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void XMLClass::saveShared() {
  if (fileSharing_) SaveFile();
}

bool XMLClass::NewFile(const fs::path& fullPathAndFileName, std::string_view xmlInitialization) {
  // Must run before path_ changes, or the old document would be written to the new path.
  SaveFile();
  path_ = fullPathAndFileName;
  std::string text = "<?xml version=\"1.0\"?>";
  text += xmlInitialization;
  doc_ = std::make_unique<Document>();
  doc_->dom.load_string(text.c_str(), kParseOptions);
  changed_ = true;
  return true;
}

bool XMLClass::OpenFile(const fs::path& fullPathAndFileName) {
  SaveFile();
  // The pending mark belongs to the old document and must not carry over to the one loaded below,
  // which has no changes yet.
  changed_ = false;
  path_ = fullPathAndFileName;
  doc_ = std::make_unique<Document>();
  return loadInto(*doc_);
}

bool XMLClass::SaveFile() {
  if (!changed_) return true;
  // Cleared first and set again below only when a write fails; a document without a path or with
  // blank text counts as saved.
  changed_ = false;
  const std::string text = XMLDocumentAsText();
  if (path_.empty() || Trim(text).empty()) return true;
  std::ostringstream out;
  doc_->dom.save(out, "", kSaveOptions, doc_->encoding);
  // A write that failed stays pending, so the next save tries again.
  if (!platform::writeFileAtomically(path_, out.str(), ownerOnly_)) changed_ = true;
  return !changed_;
}

void XMLClass::SaveFileCANCELAutoSave() { changed_ = false; }

void XMLClass::DeleteFile() { RemoveFile(path_, 1); }

std::string XMLClass::resolvePath(std::string_view xmlPath) const {
  return xmlPath.empty() ? lastPath_ : std::string(xmlPath);
}

std::string XMLClass::data(std::string_view xmlPath, std::string_view xmlNode) {
  lastPath_ = resolvePath(xmlPath);
  const pugi::xpath_node found = selectFirst(doc_->dom, joinPath(lastPath_, xmlNode));
  return found ? textOf(found) : std::string();
}

double XMLClass::dataNumber(std::string_view xmlPath, std::string_view xmlNode) {
  return platform::Val(data(xmlPath, xmlNode));
}

platform::Date XMLClass::dataDate(std::string_view xmlPath, std::string_view xmlNode) {
  return StampToDate(data(xmlPath, xmlNode), platform::Now());
}

bool XMLClass::Setdata(std::string_view xmlPath, std::string_view xmlNode, int optionFlag, std::string_view value) {
  const std::string path = resolvePath(xmlPath);
  const SharedChange change(*this);
  if (!writeValue(path, xmlNode, optionFlag, Trim(value))) return false;
  saveShared();
  lastPath_ = path;
  return true;
}

bool XMLClass::SetdataDate(std::string_view xmlPath, std::string_view xmlNode, int optionFlag, platform::Date value) {
  return Setdata(xmlPath, xmlNode, optionFlag, DateToStamp(value));
}

bool XMLClass::writeValue(const std::string& xmlPath, std::string_view xmlNode, int optionFlag,
                          const std::string& value) {
  if (optionFlag <= 0) {
    const pugi::xpath_node found = selectFirst(doc_->dom, joinPath(xmlPath, xmlNode));
    if (found) {
      // A node that already holds the value is left alone and changed_ stays as it was, so writing
      // the same value again causes no save of its own.
      if (textOf(found) != value) {
        setTextOf(found, value);
        changed_ = true;
      }
      return true;
    }
    if (value.empty()) return true;
  }
  // The first try fails when the parent element is missing; createPath then adds the missing steps
  // and the second try can find the parent.
  if (addNode(xmlPath, xmlNode, optionFlag, value)) return true;
  return createPath(xmlPath) && addNode(xmlPath, xmlNode, optionFlag, value);
}

bool XMLClass::addNode(const std::string& xmlPath, std::string_view xmlNode, int optionFlag, const std::string& value) {
  if (xmlNode.find('@') != std::string_view::npos) return writeAttribute(xmlPath, xmlNode, value);
  pugi::xml_node parent = selectElement(doc_->dom, xmlPath);
  if (!parent || parent.type() != pugi::node_element || !isXmlName(xmlNode)) return false;
  const std::string name(xmlNode);
  pugi::xml_node before = optionFlag == 2 ? firstChildElement(parent) : pugi::xml_node();
  pugi::xml_node added = before ? parent.insert_child_before(name.c_str(), before) : parent.append_child(name.c_str());
  if (!value.empty()) added.append_child(pugi::node_pcdata).set_value(value.c_str());
  changed_ = true;
  return true;
}

bool XMLClass::createPath(const std::string& xmlPath) {
  // The first step is the root element, which is never created.
  for (std::size_t slash = xmlPath.find('/'); slash != std::string::npos; slash = xmlPath.find('/', slash + 1)) {
    const std::string parentPath = xmlPath.substr(0, slash);
    const std::size_t end = xmlPath.find('/', slash + 1);
    const std::string segment =
        xmlPath.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
    if (selectFirst(doc_->dom, joinPath(parentPath, segment))) continue;
    if (!addNode(parentPath, segment, 1, "")) return false;
  }
  return true;
}

bool XMLClass::SetdataAttribute(std::string_view xmlPath, std::string_view xmlNode, std::string_view value) {
  const SharedChange change(*this);
  if (!writeAttribute(std::string(xmlPath), xmlNode, Trim(value))) return false;
  saveShared();
  return true;
}

bool XMLClass::writeAttribute(const std::string& path, std::string_view xmlNode, const std::string& text) {
  const pugi::xpath_node found = selectFirst(doc_->dom, joinPath(path, xmlNode));
  if (found.attribute()) {
    if (text != found.attribute().value()) {
      found.attribute().set_value(text.c_str());
      changed_ = true;
    }
    return true;
  }
  const std::size_t at = xmlNode.find('@');
  if (at == std::string_view::npos) return false;
  const std::string name(xmlNode.substr(at + 1));
  pugi::xml_node element = selectElement(doc_->dom, path);
  if (!element || element.type() != pugi::node_element || !isXmlName(name)) return false;
  element.append_attribute(name.c_str()).set_value(text.c_str());
  changed_ = true;
  return true;
}

long XMLClass::NumberOfNodes(std::string_view xmlPath, std::string_view anyNode) {
  // Counting reloads without the folder lock, as nothing is written back; data and NodeName read
  // the copy already in memory.
  reloadShared();
  return static_cast<long>(selectAll(doc_->dom, joinPath(xmlPath, anyNode)).size());
}

long XMLClass::NumberOfAttributes(std::string_view xmlPath, std::string_view anyNode) {
  reloadShared();
  // Counts over all selected nodes together: two items with 2 and 1 attributes give 3.
  return static_cast<long>(selectAll(doc_->dom, joinPath(xmlPath, anyNode) + "/@*").size());
}

std::string XMLClass::NodeName(std::string_view xmlPath, std::string_view xmlNode) {
  const pugi::xpath_node found = selectFirst(doc_->dom, joinPath(xmlPath, xmlNode));
  if (found.attribute()) return found.attribute().name();
  return found ? found.node().name() : std::string();
}

std::string XMLClass::dataXML(std::string_view xmlPath, std::string_view xmlNode) {
  const pugi::xpath_node found = selectFirst(doc_->dom, joinPath(xmlPath, xmlNode));
  if (found.attribute()) return std::string(found.attribute().name()) + "=\"" + found.attribute().value() + "\"";
  return found ? printNode(found.node()) : std::string();
}

bool XMLClass::SetdataXML(std::string_view xmlPath, int optionFlag, std::string_view xmlText) {
  pugi::xml_document fragment;
  // Parsed before the lock is taken, so malformed text is refused without touching the shared
  // file.
  if (!parseDocument(fragment, xmlText.data(), xmlText.size(), nullptr)) return false;
  const SharedChange change(*this);
  pugi::xml_node parent = selectElement(doc_->dom, std::string(xmlPath));
  if (!parent || parent.type() != pugi::node_element) return false;
  const pugi::xml_node before = optionFlag == 2 ? pugi::xml_node() : firstChildElement(parent);
  if (before)
    parent.insert_copy_before(fragment.document_element(), before);
  else
    parent.append_copy(fragment.document_element());
  changed_ = true;
  saveShared();
  return true;
}

bool XMLClass::dataDeleteNode(std::string_view xmlPath, std::string_view xmlNode) {
  const SharedChange change(*this);
  const std::string path(xmlPath);
  const pugi::xpath_node found = selectFirst(doc_->dom, joinPath(path, xmlNode));
  pugi::xml_node element = selectElement(doc_->dom, path);
  bool removed = false;
  // The parent check limits removal to what belongs directly to the element: an xmlNode such as
  // a/b finds a grandchild, which is refused.
  if (found.attribute())
    removed = found.parent() == element && element.remove_attribute(found.attribute());
  else if (found)
    removed = found.node().parent() == element && element.remove_child(found.node());
  if (!removed) return false;
  changed_ = true;
  saveShared();
  return true;
}

bool XMLClass::dataDeleteNodeAttribute(std::string_view xmlPath, std::string_view xmlNode) {
  return xmlNode.find('@') != std::string_view::npos && dataDeleteNode(xmlPath, xmlNode);
}

bool XMLClass::SwapNodes(std::string_view xmlPath, std::string_view xmlNode, long nodeNumber) {
  const SharedChange change(*this);
  const pugi::xpath_node_set nodes = selectAll(doc_->dom, joinPath(xmlPath, xmlNode));
  // The partner must exist too: with 3 nodes, 1 and 2 are valid and 3 is not. Number 2 takes
  // indexes 1 and 2.
  if (nodeNumber <= 0 || static_cast<long>(nodes.size()) < nodeNumber + 1) return false;
  const pugi::xml_node first = nodes[static_cast<std::size_t>(nodeNumber - 1)].node();
  const pugi::xml_node second = nodes[static_cast<std::size_t>(nodeNumber)].node();
  if (!first || !second || first.parent() != second.parent()) return false;
  swapSiblings(first, second);
  changed_ = true;
  saveShared();
  return true;
}

void XMLClass::SortNodes(std::string_view xmlPath1, std::string_view xmlNode1, bool /*sortHow1*/) {
  const SharedChange change(*this);
  const pugi::xpath_node_set selected = selectAll(doc_->dom, std::string(xmlPath1));
  std::vector<pugi::xml_node> nodes;
  std::vector<std::string> keys;
  const std::string keyExpression(xmlNode1);
  for (const pugi::xpath_node& item : selected) {
    const pugi::xml_node node = item.node();
    // Every node is checked and given its key before the first one moves, so a selection with
    // mixed parents keeps its order.
    if (!node || (!nodes.empty() && node.parent() != nodes.front().parent())) return;
    nodes.push_back(node);
    pugi::xpath_node key;
    try {
      key = node.select_node(keyExpression.c_str());
    } catch (const std::exception&) {
    }
    // A missing key or a failing expression counts as empty text, which sorts to the front.
    keys.push_back(key ? platform::UCase(textOf(key)) : std::string());
  }
  const std::size_t n = nodes.size();
  bool exchanged = false;
  for (std::size_t gap = n / 2; gap >= 1; gap /= 2) {
    bool again = true;
    while (again) {
      again = false;
      for (std::size_t i = 0; i + gap < n; ++i) {
        if (keys[i + gap] < keys[i]) {
          std::swap(keys[i], keys[i + gap]);
          swapSiblings(nodes[i], nodes[i + gap]);
          // The array follows the document, so nodes[i] stays ahead of nodes[i + gap], as
          // swapSiblings requires. Keys C, A, B with gap 1 become A, C, B, then A, B, C; one more
          // pass without an exchange ends the loop.
          std::swap(nodes[i], nodes[i + gap]);
          again = exchanged = true;
        }
      }
    }
  }
  // Nodes already in order leave changed_ alone, so the sort itself gives the save below nothing
  // to write.
  if (exchanged) changed_ = true;
  saveShared();
}

std::string XMLClass::XMLDocumentAsText() { return printNode(doc_->dom); }

bool XMLClass::SetXMLDocumentAsText(std::string_view text) {
  auto fresh = std::make_unique<Document>();
  if (!parseDocument(fresh->dom, text.data(), text.size(), &fresh->encoding)) return false;
  doc_ = std::move(fresh);
  return true;
}

}  // namespace kr::shared
