#pragma once
// Declarative record layouts: each field of a fixed-length record is one row of a table
// (name, type, offset, element width, element count), and a RecordBuffer reads and writes
// the fields of one record in memory. Integers are little-endian; texts are Windows-1252
// padded with spaces; arrays are stored element by element.
#include "platform/runtime/Currency.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kr::platform {

enum class FieldType : std::uint8_t { Text, Byte, Integer, Boolean, Long, Single, Date, Currency, Reserved };

// Width in bytes of one element of a type; texts and reserved areas give their own width.
constexpr int fieldTypeWidth(FieldType type) {
  switch (type) {
    case FieldType::Byte: return 1;
    case FieldType::Integer:
    case FieldType::Boolean: return 2;
    case FieldType::Long:
    case FieldType::Single: return 4;
    case FieldType::Date:
    case FieldType::Currency: return 8;
    default: return 0;
  }
}

struct FieldDef {
  std::string_view name;
  FieldType type;
  int offset;
  int width;      // bytes of one element
  int count = 1;  // elements (a two-index array is flattened, first index fastest)

  constexpr int size() const { return width * count; }
  constexpr int end() const { return offset + size(); }
};

// Makes a field whose element width follows from its type.
constexpr FieldDef field(std::string_view name, FieldType type, int offset, int count = 1) {
  return FieldDef{name, type, offset, fieldTypeWidth(type), count};
}
constexpr FieldDef textField(std::string_view name, int offset, int length, int count = 1) {
  return FieldDef{name, FieldType::Text, offset, length, count};
}
constexpr FieldDef reservedField(std::string_view name, int offset, int length) {
  return FieldDef{name, FieldType::Reserved, offset, length, 1};
}

class RecordLayout {
 public:
  RecordLayout(std::string_view name, int recordSize, std::initializer_list<FieldDef> fields)
      : name_(name), recordSize_(recordSize), fields_(fields) {}

  std::string_view name() const { return name_; }
  int recordSize() const { return recordSize_; }
  const std::vector<FieldDef>& fields() const { return fields_; }
  // Empty when the fields follow each other without gap or overlap and end at the record
  // size; otherwise a description of the first fault.
  std::string checkContiguous() const;
  // Bytes of a blank record: reserved areas and texts as spaces, numbers zero.
  std::vector<std::uint8_t> blankRecord() const;

 private:
  std::string_view name_;
  int recordSize_;
  std::vector<FieldDef> fields_;
};

// One record's bytes with typed access to its fields. Indexes are 0-based element numbers.
// An index outside the field's array (or an element beyond the record, for a field of another
// layout) is never read or written: reads give the type's zero value and writes are ignored.
class RecordBuffer {
 public:
  explicit RecordBuffer(const RecordLayout& layout);

  const RecordLayout& layout() const { return *layout_; }
  std::span<std::uint8_t> bytes() { return bytes_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  void blank();

  // Text of the element as stored (converted to UTF-8, not trimmed); zero bytes read as blanks.
  std::string text(const FieldDef& f, int index = 0) const;
  // Writes the text cut or padded with spaces to the element's width.
  void setText(const FieldDef& f, std::string_view utf8, int index = 0);

  std::uint8_t byte(const FieldDef& f, int index = 0) const;
  void setByte(const FieldDef& f, std::uint8_t value, int index = 0);
  std::int16_t integer(const FieldDef& f, int index = 0) const { return load<std::int16_t>(at(f, index)); }
  void setInteger(const FieldDef& f, std::int16_t value, int index = 0);
  bool boolean(const FieldDef& f, int index = 0) const { return integer(f, index) != 0; }
  void setBoolean(const FieldDef& f, bool value, int index = 0) { setInteger(f, value ? -1 : 0, index); }
  std::int32_t longValue(const FieldDef& f, int index = 0) const { return load<std::int32_t>(at(f, index)); }
  void setLong(const FieldDef& f, std::int32_t value, int index = 0);
  float single(const FieldDef& f, int index = 0) const { return load<float>(at(f, index)); }
  void setSingle(const FieldDef& f, float value, int index = 0);
  double date(const FieldDef& f, int index = 0) const;
  void setDate(const FieldDef& f, double value, int index = 0);
  Currency currency(const FieldDef& f, int index = 0) const;
  void setCurrency(const FieldDef& f, Currency value, int index = 0);

 private:
  // A field of another layout may reach past this record; such an element is out of range too.
  // Inline with the numeric reads, as scoring reads every hole of every round.
  bool holds(const FieldDef& f, int index) const {
    if (index < 0 || index >= f.count || f.offset < 0 || f.width <= 0) return false;
    return static_cast<std::size_t>(f.offset) +
               static_cast<std::size_t>(index + 1) * static_cast<std::size_t>(f.width) <=
           bytes_.size();
  }
  std::uint8_t* at(const FieldDef& f, int index) {
    return holds(f, index) ? bytes_.data() + f.offset + index * f.width : nullptr;
  }
  const std::uint8_t* at(const FieldDef& f, int index) const {
    return holds(f, index) ? bytes_.data() + f.offset + index * f.width : nullptr;
  }
  template <typename T>
  static T load(const std::uint8_t* p) {
    T value{};
    if (p) std::memcpy(&value, p, sizeof(T));  // the suite's files are little-endian, as is this machine
    return value;
  }

  const RecordLayout* layout_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace kr::platform
