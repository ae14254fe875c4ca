/*
 * Checks a layout's table, builds its blank record and moves typed values between a record's bytes
 * and the caller. A RecordBuffer starts out blank and keeps only a pointer to its layout, which
 * must outlive it. The accessors get an element's address from at(); a null address makes a read
 * give zero or an empty text and a write do nothing.
 */
#include "platform/runtime/RecordLayout.h"

#include "platform/runtime/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace kr::platform {

std::string RecordLayout::checkContiguous() const {
  int expected = 0;
  // Fields must be listed in the order of their offsets. After a field at 0 of 20 bytes the next
  // must start at 20: 22 would be a gap, 18 an overlap.
  for (const FieldDef& f : fields_) {
    if (f.offset != expected)
      return std::string(f.name) + " starts at " + std::to_string(f.offset) + ", expected " + std::to_string(expected);
    // A field of no size would leave the expected offset unchanged and so pass as contiguous.
    if (f.width <= 0 || f.count <= 0) return std::string(f.name) + " has no size";
    expected = f.end();
  }
  if (expected != recordSize_)
    return std::string(name_) + " fields end at " + std::to_string(expected) + ", record size is " +
           std::to_string(recordSize_);
  return {};
}

std::vector<std::uint8_t> RecordLayout::blankRecord() const {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(recordSize_), 0);
  // fill_n checks no bounds, so the fields must lie within recordSize_, as they do when
  // checkContiguous() gives an empty text.
  for (const FieldDef& f : fields_) {
    if (f.type == FieldType::Text || f.type == FieldType::Reserved)
      std::fill_n(bytes.begin() + f.offset, f.size(), std::uint8_t{' '});
  }
  return bytes;
}

RecordBuffer::RecordBuffer(const RecordLayout& layout) : layout_(&layout), bytes_(layout.blankRecord()) {}

void RecordBuffer::blank() { bytes_ = layout_->blankRecord(); }

namespace {
template <typename T>
void store(std::uint8_t* p, T value) {
  // memcpy, because a field may start at an address not aligned for T. It copies sizeof(T) bytes
  // whatever the field's width, so the setter has to match the field's type.
  if (p) std::memcpy(p, &value, sizeof(T));
}
}  // namespace

std::string RecordBuffer::text(const FieldDef& f, int index) const {
  const std::uint8_t* p = at(f, index);
  if (!p) return {};
  // Zero bytes are parts of a record that were never written (a file extended past them):
  // they read as the blanks a written text is padded with.
  std::string ansi(reinterpret_cast<const char*>(p), static_cast<std::size_t>(f.width));
  std::replace(ansi.begin(), ansi.end(), '\0', ' ');
  return Cp1252ToUtf8(ansi);
}

void RecordBuffer::setText(const FieldDef& f, std::string_view utf8, int index) {
  std::uint8_t* p = at(f, index);
  if (!p) return;
  const std::string ansi = Utf8ToCp1252(utf8);
  // Cut after the conversion, so the width counts Windows-1252 bytes: "é" is two bytes in UTF-8
  // but takes one here.
  const std::size_t n = std::min(ansi.size(), static_cast<std::size_t>(f.width));
  std::memcpy(p, ansi.data(), n);
  std::memset(p + n, ' ', static_cast<std::size_t>(f.width) - n);
}

std::uint8_t RecordBuffer::byte(const FieldDef& f, int index) const { return load<std::uint8_t>(at(f, index)); }
void RecordBuffer::setByte(const FieldDef& f, std::uint8_t value, int index) { store(at(f, index), value); }
void RecordBuffer::setInteger(const FieldDef& f, std::int16_t value, int index) { store(at(f, index), value); }
void RecordBuffer::setLong(const FieldDef& f, std::int32_t value, int index) { store(at(f, index), value); }
void RecordBuffer::setSingle(const FieldDef& f, float value, int index) { store(at(f, index), value); }
double RecordBuffer::date(const FieldDef& f, int index) const { return load<double>(at(f, index)); }
void RecordBuffer::setDate(const FieldDef& f, double value, int index) { store(at(f, index), value); }
Currency RecordBuffer::currency(const FieldDef& f, int index) const {
  return Currency::fromScaled(load<std::int64_t>(at(f, index)));
}
void RecordBuffer::setCurrency(const FieldDef& f, Currency value, int index) { store(at(f, index), value.scaled); }

}  // namespace kr::platform
