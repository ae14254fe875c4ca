/*
 * Checks how records of named fields are laid out as bytes, and how a buffer reads and writes
 * them. One sample layout of 46 bytes serves most tests, with texts, numbers, repeated fields and
 * a reserved stretch. Values are compared both as read back and as raw bytes, so that matching
 * mistakes in a setter and its getter still show. Texts are padded with spaces, numbers go low
 * byte first, and an access outside a field or the record must leave every byte alone.
 */
#include "platform/runtime/RecordLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kr::platform {
namespace {

// Copies raw bytes from the field's first element on. The length is in bytes and may span several
// elements, as the 6 for the three Scores does; nothing checks it here, so offset plus length must
// stay inside the record.
std::vector<std::uint8_t> bytesAt(const RecordBuffer& buffer, const FieldDef& f, int length) {
  const auto all = buffer.bytes();
  return std::vector<std::uint8_t>(all.begin() + f.offset, all.begin() + f.offset + length);
}

// Each offset is the end of the field before it: Scores takes three times two bytes from 7, so
// Paid starts at 13. A field that changes size moves those after it and the total of 46.
const FieldDef kName = textField("Name", 0, 6);
const FieldDef kFlag = field("Flag", FieldType::Byte, 6);
const FieldDef kScores = field("Scores", FieldType::Integer, 7, 3);
const FieldDef kPaid = field("Paid", FieldType::Boolean, 13);
const FieldDef kId = field("Id", FieldType::Long, 15);
const FieldDef kHandicap = field("Handicap", FieldType::Single, 19);
const FieldDef kJoined = field("Joined", FieldType::Date, 23);
const FieldDef kFee = field("Fee", FieldType::Currency, 31);
const FieldDef kTees = textField("Tees", 39, 2, 2);
const FieldDef kSpare = reservedField("Spare", 43, 3);
// Must stand below the fields it lists: globals of one source file are initialised in the order
// they are written.
const RecordLayout kLayout("Sample", 46, {kName, kFlag, kScores, kPaid, kId, kHandicap, kJoined, kFee, kTees, kSpare});

TEST(RecordLayoutTest, ContiguityCheckFindsTheFirstFault) {
  EXPECT_EQ(kLayout.checkContiguous(), "");
  // A ends at 4 but B starts at 5, leaving a hole; in the next layout B starts at 3, inside A. The
  // message names the field at fault.
  const RecordLayout gap("Gap", 10, {textField("A", 0, 4), textField("B", 5, 5)});
  EXPECT_NE(gap.checkContiguous().find("B"), std::string::npos);
  const RecordLayout overlap("Overlap", 8, {textField("A", 0, 4), field("B", FieldType::Long, 3)});
  EXPECT_NE(overlap.checkContiguous().find("B"), std::string::npos);
  // The fields join up but end at byte 8 of 12, so the declared size is checked as well.
  const RecordLayout shortOfSize("Short", 12, {textField("A", 0, 4), field("B", FieldType::Long, 4)});
  EXPECT_NE(shortOfSize.checkContiguous(), "");
  const RecordLayout empty("Empty", 4, {textField("A", 0, 0), textField("B", 0, 4)});
  EXPECT_NE(empty.checkContiguous().find("A"), std::string::npos);
}

TEST(RecordLayoutTest, BlankRecordHasSpacesForTextsAndZerosForNumbers) {
  const std::vector<std::uint8_t> blank = kLayout.blankRecord();
  ASSERT_EQ(blank.size(), 46u);
  for (int i = 0; i < 46; ++i) {
    // Bytes 0 to 5 are Name, and from 39 on come Tees and the reserved field, which is blanked
    // with spaces like a text.
    const bool spaces = i < 6 || i >= 39;
    EXPECT_EQ(blank[static_cast<std::size_t>(i)], spaces ? ' ' : 0) << i;
  }
  RecordBuffer buffer(kLayout);
  EXPECT_TRUE(std::equal(blank.begin(), blank.end(), buffer.bytes().begin()));
  buffer.setLong(kId, 5);
  buffer.blank();
  EXPECT_EQ(buffer.longValue(kId), 0);
}

TEST(RecordLayoutTest, TextsArePaddedOrCutWithSpaces) {
  RecordBuffer buffer(kLayout);
  buffer.setText(kName, "Ann");
  EXPECT_EQ(buffer.text(kName), "Ann   ");
  buffer.setText(kName, "Bartholomew");
  EXPECT_EQ(buffer.text(kName), "Bartho");
  EXPECT_EQ(buffer.byte(kFlag), 0);  // the neighbour is untouched
  // The text comes in and goes out as UTF-8 but is stored as one byte a character, so ë becomes
  // 0xEB and the padding counts characters: three letters and three spaces.
  buffer.setText(kName, "Zoë");
  EXPECT_EQ(bytesAt(buffer, kName, 6), (std::vector<std::uint8_t>{'Z', 'o', 0xEB, ' ', ' ', ' '}));
  EXPECT_EQ(buffer.text(kName), "Zoë   ");
  // Element 1 lies two bytes further on, and writing it must leave element 0 blank.
  buffer.setText(kTees, "W", 1);
  EXPECT_EQ(buffer.text(kTees, 0), "  ");
  EXPECT_EQ(buffer.text(kTees, 1), "W ");
}

TEST(RecordLayoutTest, NeverWrittenTextReadsAsBlanksAndKeepsItsBytes) {
  RecordBuffer buffer(kLayout);
  // Zero bytes stand for a text that was not written. Reading shows them as spaces but must not
  // change the record.
  std::memcpy(buffer.bytes().data() + kName.offset, "Al\0\0\0\0", 6);
  EXPECT_EQ(buffer.text(kName), "Al    ");
  EXPECT_EQ(bytesAt(buffer, kName, 6), (std::vector<std::uint8_t>{'A', 'l', 0, 0, 0, 0}));
}

TEST(RecordLayoutTest, NumbersAreStoredLittleEndian) {
  RecordBuffer buffer(kLayout);
  buffer.setByte(kFlag, 0xAB);
  buffer.setInteger(kScores, 0x0102, 1);
  // True is stored as -1 in two bytes, which is why the same field read as an integer gives -1.
  buffer.setBoolean(kPaid, true);
  buffer.setLong(kId, 0x01020304);
  buffer.setSingle(kHandicap, 1.0f);
  buffer.setDate(kJoined, 1.5);
  // Currency is held as a whole number of ten-thousandths: 1 becomes 10000, or 0x2710, stored as
  // 10 27 and zeros.
  buffer.setCurrency(kFee, Currency::fromDouble(1));
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(bytesAt(buffer, kFlag, 1), Bytes{0xAB});
  EXPECT_EQ(bytesAt(buffer, kScores, 6), (Bytes{0, 0, 0x02, 0x01, 0, 0}));
  EXPECT_EQ(bytesAt(buffer, kPaid, 2), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(bytesAt(buffer, kId, 4), (Bytes{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(bytesAt(buffer, kHandicap, 4), (Bytes{0x00, 0x00, 0x80, 0x3F}));
  EXPECT_EQ(bytesAt(buffer, kJoined, 8), (Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
  EXPECT_EQ(bytesAt(buffer, kFee, 8), (Bytes{0x10, 0x27, 0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(buffer.byte(kFlag), 0xAB);
  EXPECT_EQ(buffer.integer(kScores, 1), 0x0102);
  EXPECT_TRUE(buffer.boolean(kPaid));
  EXPECT_EQ(buffer.integer(kPaid), -1);
  EXPECT_EQ(buffer.longValue(kId), 0x01020304);
  EXPECT_EQ(buffer.single(kHandicap), 1.0f);
  EXPECT_EQ(buffer.date(kJoined), 1.5);
  EXPECT_EQ(buffer.currency(kFee), Currency::fromDouble(1));
  // The third score starts at byte 7 + 2 x 2 = 11, and -2 is 0xFFFE, stored as FE FF; the second
  // score stays.
  buffer.setInteger(kScores, -2, 2);
  EXPECT_EQ(bytesAt(buffer, kScores, 6), (Bytes{0, 0, 0x02, 0x01, 0xFE, 0xFF}));
}

TEST(RecordLayoutTest, IndexOutOfRangeNeitherReadsNorWrites) {
  RecordBuffer buffer(kLayout);
  buffer.setInteger(kScores, 7, 0);
  const std::vector<std::uint8_t> before(buffer.bytes().begin(), buffer.bytes().end());
  // Scores has three elements, Tees two and Fee one, so the index 3 is swapped for 2 and 1 to hit
  // the first place past the end of each.
  for (int index : {-1, 3, 100}) {
    buffer.setInteger(kScores, 9, index);
    buffer.setText(kTees, "XX", index == 3 ? 2 : index);
    buffer.setCurrency(kFee, Currency::fromDouble(5), index == 3 ? 1 : index);
    EXPECT_EQ(buffer.integer(kScores, index), 0) << index;
    EXPECT_EQ(buffer.text(kTees, index == 3 ? 2 : index), "") << index;
  }
  // Eight bytes from 44 would end at 52, beyond the 46 of the record. Such a write is dropped
  // whole, not cut to the bytes that fit.
  const FieldDef pastTheEnd = field("Other", FieldType::Currency, 44);
  buffer.setCurrency(pastTheEnd, Currency::fromDouble(5));
  buffer.setText(textField("Other", 40, 10), "overflowing");
  EXPECT_EQ(buffer.currency(pastTheEnd), Currency{});
  EXPECT_EQ(buffer.integer(kScores, 0), 7);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), buffer.bytes().begin()));
}

}  // namespace
}  // namespace kr::platform
