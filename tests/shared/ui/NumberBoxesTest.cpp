/*
 * Checks how the numeric entry boxes treat typed keys, values set from code, and the checks that
 * explain a wrong value. Many cases go through typedAndLeft or typedOver, which put a fresh box in
 * a hosting window, focus its line edit, send the keys one at a time and move the focus away,
 * since leaving finishes the entry; the text then shown is compared. Cases that look at the state
 * between keys drive a Host or a bare box themselves. Where messages are checked, a
 * ScriptedPrompter and its Scope have to exist before the box is used, so that the messages are
 * recorded there.
 */
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/ui/CurrBox.h"
#include "shared/ui/HcpBox.h"
#include "shared/ui/IndexBox.h"
#include "shared/ui/IntegerBox.h"
#include "shared/ui/RatingBox.h"
#include "shared/ui/SlopeBox.h"
#include "shared/ui/TypeKeys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <type_traits>

namespace {

using kr::platform::Currency;
using kr::platform::MessageIcon;
using kr::platform::ScriptedPrompter;
using namespace kr::shared;
using kr::testing::Host;
using kr::testing::typeKeys;

// Types into a fresh box and leaves it; returns the text shown afterwards.
template <typename Box, typename Setup>
std::string typedAndLeft(const QString& keys, Setup setup) {
  Host<Box> host;
  // The setup runs before the focus arrives, so that digits, limits or style are already in force
  // for the first key.
  setup(*host.box);
  host.enter(host.box->textBox());
  // Drops whatever text the box was created with, so that the keys start from an empty, focused
  // box.
  host.box->textBox()->clear();
  typeKeys(host.box->textBox(), keys);
  host.leave();
  return host.box->textBox()->text().toStdString();
}
template <typename Box>
std::string typedAndLeft(const QString& keys) {
  return typedAndLeft<Box>(keys, [](Box&) {});
}

TEST(NumberBoxes, FocusSelectsTheLeadingCharacters) {
  Host<IntegerBox> host;
  // A new box takes two digits, so five are allowed before the value is set.
  host.box->SetIntNumDigits(5);
  host.box->SetIntValue(12345);
  host.enter(host.box->textBox());
  // Without the focus the selection below would prove nothing, so the case stops here if it did
  // not arrive.
  ASSERT_EQ(QApplication::focusWidget(), host.box->textBox());
  EXPECT_EQ(host.box->textBox()->selectedText(), "12345");
}

TEST(RatingBox, TypedValues) {
  EXPECT_EQ(typedAndLeft<RatingBox>("72.5"), "72.5");
  // 150 is above the largest rating and is brought down to 99.9 on leaving.
  EXPECT_EQ(typedAndLeft<RatingBox>("150"), "99.9");
  // Letters and a second point are refused; the box holds five characters.
  EXPECT_EQ(typedAndLeft<RatingBox>("7a2.3.4"), "72.3");
  // The backspace takes the 4 away, leaving "70." for the 5 to complete.
  EXPECT_EQ(typedAndLeft<RatingBox>("70.4\b5"), "70.5");
  EXPECT_EQ(typedAndLeft<RatingBox>(""), "0.0");
  EXPECT_EQ(typedAndLeft<RatingBox>("7.25", [](RatingBox& b) { b.SetDecimalPlaces(2); }), "7.25");
  // Three decimals are not taken: the box still shows one, and 7.25 is rounded up to 7.3.
  EXPECT_EQ(typedAndLeft<RatingBox>("7.25", [](RatingBox& b) { b.SetDecimalPlaces(3); }), "7.3");
  const auto twoDecimals = [](RatingBox& b) { b.SetDecimalPlaces(2); };
  // With two decimals the box has room for more than five characters: cut at five, the entry would
  // be 72.34 and could not end as 72.35.
  EXPECT_EQ(typedAndLeft<RatingBox>("72.345", twoDecimals), "72.35");
  EXPECT_EQ(typedAndLeft<RatingBox>("72.3456", twoDecimals), "72.35");
  EXPECT_EQ(typedAndLeft<RatingBox>("72.3456",
                                    [](RatingBox& b) {
                                      // Going from two decimals back to one has to bring back the
                                      // rounding to one decimal as well, so the same keys end as
                                      // 72.3.
                                      b.SetDecimalPlaces(2);
                                      b.SetDecimalPlaces(1);
                                    }),
            "72.3");
}

TEST(RatingBox, ValueEqualsWhatIsShown) {
  RatingBox box;
  box.SetDecimalPlaces(2);
  // The text is set without keys or focus, so it is the reading of RatingValue that finishes the
  // entry. The value has to be read before the text is compared: only then has 1.345 become 1.35
  // in the box too.
  box.textBox()->setText("1.345");
  EXPECT_FLOAT_EQ(box.RatingValue(), 1.35f);
  EXPECT_EQ(box.textBox()->text(), "1.35");
  box.textBox()->setText("72.345");
  EXPECT_FLOAT_EQ(box.RatingValue(), 72.35f);
  // The setter limits at both ends: -4 becomes 0 and 120 becomes 99.9.
  box.SetRatingValue(-4);
  EXPECT_EQ(box.RatingValue(), 0.0f);
  box.SetRatingValue(120);
  EXPECT_FLOAT_EQ(box.RatingValue(), 99.9f);
}

TEST(RatingBox, ValidityCheckExplains) {
  ScriptedPrompter prompter;
  // While this scope lives, the box puts its messages to this prompter, where they can be read
  // back.
  ScriptedPrompter::Scope scope(prompter);
  RatingBox box;
  box.SetRatingValue(46);
  // 46 lies just above the 9 hole range. The second argument picks the advice in the message: 1
  // brings the line about ladies without a rating, 0 the one about men, and 5 leaves that line
  // out.
  EXPECT_FALSE(box.RatingValid(9, 1));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "9 hole Rating is usually between 25 and 45\n"
            "If ladies do not have a rating for this tee, enter the men's rating.\n\n"
            "If your course is not rated enter par.");
  EXPECT_EQ(prompter.messages[0].title, "Need a correct rating");
  EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Information);

  box.SetRatingValue(30);
  EXPECT_FALSE(box.RatingValid(18, 0));
  EXPECT_EQ(prompter.messages[1].text,
            "18 hole Rating is usually between 45 and 90\n"
            "If men do not have a rating for this tee, enter the ladies' rating.\n\n"
            "If your course is not rated enter par.");
  EXPECT_FALSE(box.RatingValid(18, 5));
  EXPECT_EQ(prompter.messages[2].text,
            "18 hole Rating is usually between 45 and 90\nIf your course is not rated enter par.");
  // The box still holds 30, which fits 9 holes. For 27 holes it passes too, although it was too
  // low for 18. Neither call adds a message, so the count stays at three.
  EXPECT_TRUE(box.RatingValid(9, 0));
  EXPECT_TRUE(box.RatingValid(27, 0));
  EXPECT_EQ(prompter.messages.size(), 3u);
}

TEST(SlopeBox, TypedValuesAndCheck) {
  EXPECT_EQ(typedAndLeft<SlopeBox>("1a2-"), "12");
  EXPECT_EQ(typedAndLeft<SlopeBox>("250"), "199");
  EXPECT_EQ(typedAndLeft<SlopeBox>("11.5"), "115");  // no point in a slope

  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope(prompter);
  SlopeBox box;
  // 54 and 55 lie on either side of the lower limit, and 199 is the upper one. 54 and 0 fail,
  // which gives the two messages expected below.
  for (auto [slope, valid] : {std::pair{54, false}, {55, true}, {199, true}, {0, false}}) {
    box.SetSlopeValue(static_cast<std::int16_t>(slope));
    EXPECT_EQ(box.SlopeValid(), valid) << slope;
  }
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Slope must be between 55 and 199\nIf your course is not sloped type in 113.");
  EXPECT_EQ(prompter.messages[0].title, "Need a correct slope");
  // The setter keeps the value between 0 and 199, which is wider than what SlopeValid accepts: a
  // slope of 0 can be held but does not pass the check.
  box.SetSlopeValue(-3);
  EXPECT_EQ(box.SlopeValue(), 0);
  box.SetSlopeValue(250);
  EXPECT_EQ(box.SlopeValue(), 199);
}

TEST(IntegerBox, LimitsAndCheck) {
  EXPECT_EQ(typedAndLeft<IntegerBox>("123"), "12");  // two digits when created
  // Leaving brings the entry to the limit it has passed: 99 goes down to 50, and 3 goes up to 5 in
  // the next case.
  EXPECT_EQ(typedAndLeft<IntegerBox>("99", [](IntegerBox& b) { b.SetIntMax(50); }), "50");
  EXPECT_EQ(typedAndLeft<IntegerBox>("3", [](IntegerBox& b) { b.SetIntMin(5); }), "5");
  EXPECT_EQ(typedAndLeft<IntegerBox>("4321", [](IntegerBox& b) { b.SetIntNumDigits(4); }), "4321");

  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope(prompter);
  IntegerBox box;
  box.SetIntMin(-5);
  // The value is set before the maximum, so 11 stays in the box above the new limit of 10.
  // IntValid judges the entry as it stands; reading IntValue first would limit it to 10 and the
  // check would pass.
  box.SetIntValue(11);
  box.SetIntMax(10);
  EXPECT_FALSE(box.IntValid());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Value must be between-5 and 10");
  EXPECT_EQ(prompter.messages[0].title, "Need a correct value");
  EXPECT_EQ(box.IntValue(), 10);  // reading finishes the entry, which brings it into range
  EXPECT_TRUE(box.IntValid());
}

TEST(CurrBox, TypedValues) {
  EXPECT_EQ(typedAndLeft<CurrBox>(""), "0.00");
  EXPECT_EQ(typedAndLeft<CurrBox>("15-"), "0.00");  // "-" replaces the text by itself
  EXPECT_EQ(typedAndLeft<CurrBox>("-12.5"), "-12.50");
  // The second point is refused, so the 3 becomes the second decimal.
  EXPECT_EQ(typedAndLeft<CurrBox>("1.2.3"), "1.23");
  EXPECT_EQ(typedAndLeft<CurrBox>("1234567"), "0.00");  // cleared at the seventh digit
  // The 8 comes after the clearing and starts a new entry.
  EXPECT_EQ(typedAndLeft<CurrBox>("12345678"), "8.00");

  Host<CurrBox> host;
  host.enter(host.box->textBox());
  host.box->textBox()->clear();
  typeKeys(host.box->textBox(), "15-");
  EXPECT_EQ(host.box->textBox()->text(), "-");
  // The caret has to stand behind the minus, or the digits typed next would land in front of it.
  EXPECT_EQ(host.box->textBox()->cursorPosition(), 1);
  typeKeys(host.box->textBox(), "99999.5");
  EXPECT_EQ(host.box->textBox()->text(), "-99999.5");
  // Two backspaces leave -99999, and the 9 would make it -999999, so the entry is cleared while
  // typing, without waiting for the focus to leave.
  typeKeys(host.box->textBox(), "\b\b9");
  EXPECT_EQ(host.box->textBox()->text(), "");  // below -99999.99
  typeKeys(host.box->textBox(), "42.1");
  // The box is read while it still has the focus, and the unfinished 42.1 already comes back as
  // 42.10.
  EXPECT_EQ(host.box->CurrValue(), Currency::fromDouble(42.1));
  EXPECT_EQ(host.box->CurrText(), "42.10");
}

TEST(CurrBox, ValueLetKeepsTheRange) {
  CurrBox box;
  // The range is not symmetric: it goes up to 999999.99 but down only to -99999.99.
  box.SetCurrValue(Currency::fromDouble(2000000));
  EXPECT_EQ(box.CurrText(), "999999.99");
  box.SetCurrValue(Currency::fromDouble(-100000));
  EXPECT_EQ(box.CurrValue(), Currency::fromDouble(-99999.99));
}

TEST(HcpBox, TypedHandicaps) {
  struct Row {
    const char* keys;
    // The decimals shown in these rows: with 0, 4.4 becomes 4; with 1, 5.55 becomes 5.6; with 2,
    // 5.5 becomes 5.50.
    int style;
    const char* shown;
  };
  // A typed "-" turns into "+". Letters come after the number, and no N is taken after an L, so
  // 12ln ends as 12L; a digit after the letters is refused, so 12nL3 loses its 3. In "3+" the lone
  // plus left over ends as 0. Empty and blank entries stay as they are instead of becoming 0.
  const Row rows[] = {
      {"+3", 0, "+3"},     {"-3", 0, "+3"},      {"3+", 0, "0"},  // "+" replaces the text
      {"12nl", 0, "12NL"}, {"12ln", 0, "12L"},   {"12n", 0, "12N"},     {"12L", 0, "12L"},  {"12j", 0, "12"},
      {"n5", 0, "5"},      {"123", 0, "100"},  // limited to 99.99 when left
      {"+12", 2, "+9.99"}, {"12nL3", 0, "12NL"}, {"12j", 0, "12"},      {"12nj", 0, "12N"}, {"5.5", 2, "5.50"},
      {"5.55", 1, "5.6"},  {"4.4", 0, "4"},      {"+1.5.", 2, "+1.50"}, {"", 0, ""},        {"  ", 0, "  "},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(typedAndLeft<HcpBox>(row.keys, [&](HcpBox& b) { b.SetHcpStyle(row.style); }), row.shown)
        << row.keys << " style " << row.style;
  }
}

// A typed number the box cannot hold is limited where the user sees it, and the user is told:
// "+12" once vanished from the handicap box and was saved as 0.00, "1131" became a slope of 199
// without a word.
TEST(NumberBoxes, ALimitedValueIsShownAndExplained) {
  struct Row {
    // Lambdas without captures convert to this plain function pointer, so one table can hold cases
    // for different box types.
    std::string (*run)(const QString&);
    const char* keys;
    const char* shown;
  };
  const Row rows[] = {
      {[](const QString& k) { return typedAndLeft<HcpBox>(k, [](HcpBox& b) { b.SetHcpStyle(2); }); }, "+12", "+9.99"},
      {[](const QString& k) { return typedAndLeft<SlopeBox>(k); }, "1131", "199"},
      {[](const QString& k) { return typedAndLeft<RatingBox>(k); }, "123.4", "99.9"},
      {[](const QString& k) { return typedAndLeft<IndexBox>(k); }, "+15", "+10.0"},
  };
  for (const Row& row : rows) {
    // Each row gets its own prompter, so that the count of one message belongs to that row alone.
    ScriptedPrompter prompter;
    ScriptedPrompter::Scope scope(prompter);
    EXPECT_EQ(row.run(row.keys), row.shown) << row.keys;
    ASSERT_EQ(prompter.messages.size(), 1u) << row.keys;
    EXPECT_EQ(prompter.messages[0].title, "Value limited");
    // With position 0, rfind can match only at the start, so the message has to begin with the
    // text as the user typed it, in quotes, and not with the limited value.
    EXPECT_EQ(prompter.messages[0].text.rfind("\"" + std::string(row.keys) + "\" is outside ", 0), 0u)
        << prompter.messages[0].text;
  }
  // The counterpart: 113 is within the limits, so it is left alone and no message appears.
  ScriptedPrompter quiet;
  ScriptedPrompter::Scope scope(quiet);
  EXPECT_EQ(typedAndLeft<SlopeBox>("113"), "113");
  EXPECT_TRUE(quiet.messages.empty());
}

// A click into a box selects its text, as the focus from the keyboard does; Ctrl+A selects it
// again after the caret moved.
TEST(NumberBoxes, AClickSelectsTheTextAndCtrlASelectsAll) {
  Host<SlopeBox> host;
  host.box->SetSlopeValue(125);
  QLineEdit* text = host.box->textBox();
  host.leave();  // the focus is elsewhere when the user clicks into the box
  const QPoint at(text->width() / 2, text->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, text->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // At the release the left button is the cause of the event but is no longer held, hence NoButton
  // as the state.
  QMouseEvent release(QEvent::MouseButtonRelease, at, text->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  text->setFocus(Qt::MouseFocusReason);  // what a real click does before the box sees the press
  QApplication::processEvents();
  ASSERT_TRUE(text->hasFocus());
  QApplication::sendEvent(text, &press);
  QApplication::sendEvent(text, &release);
  EXPECT_EQ(text->selectedText(), "125");
  // Moves the caret without keeping the selection, so that the selection found next can only come
  // from Ctrl+A.
  text->end(false);
  // Ctrl+A carries the control character 1 as its text, not the letter.
  QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  QApplication::sendEvent(text, &selectAll);
  EXPECT_EQ(text->selectedText(), "125");
}

TEST(HcpBox, ValuesAndStyles) {
  HcpBox box;
  // A plus handicap is a negative number: "+3" reads as -3.0 and is shown as "+3" again.
  box.SetHcpText("+3");
  EXPECT_FLOAT_EQ(box.HcpValue(), -3.0f);
  EXPECT_EQ(box.HcpText(), "+3");
  box.SetHcpStyle(1);
  box.SetHcpValue(12.34f);
  EXPECT_EQ(box.HcpText(), "12.3");
  box.SetHcpStyle(7);  // stored, format unchanged
  EXPECT_EQ(box.HcpStyle(), 7);
  box.SetHcpValue(150);  // kept at 99.99, shown with one decimal
  EXPECT_EQ(box.HcpText(), "100.0");
  // -20 is limited to -9.99, which one decimal shows as +10.0; the same value shows as +9.99 once
  // the style is 2.
  box.SetHcpValue(-20);
  EXPECT_EQ(box.textBox()->text(), "+10.0");
  box.SetHcpStyle(2);
  box.SetHcpValue(-20);
  EXPECT_FLOAT_EQ(box.HcpValue(), -9.99f);
  EXPECT_EQ(box.HcpText(), "+9.99");
}

TEST(HcpBox, DisabledBoxTakesNoKeys) {
  Host<HcpBox> host;
  host.box->SetHcpText("8");
  host.box->SetEnabled(false);
  EXPECT_FALSE(host.box->Enabled());
  // The events go straight to the line edit, so the keys do reach it without the focus, and the
  // disabled box has to ignore them.
  typeKeys(host.box->textBox(), "12");
  EXPECT_EQ(host.box->textBox()->text(), "8");
  EXPECT_EQ(host.box->textBox()->focusPolicy(), Qt::NoFocus);
  host.box->SetEnabled(true);
  host.enter(host.box->textBox());
  // Entering selects the 8. Without moving the caret to the end, the 1 would replace it instead of
  // making 81.
  host.box->textBox()->end(false);
  typeKeys(host.box->textBox(), "1");
  EXPECT_EQ(host.box->textBox()->text(), "81");
}

// Types over the whole text of a box that starts with it (selected as the focus arrives) and
// leaves it; returns the text shown afterwards.
template <typename Box>
std::string typedOver(const QString& start, const QString& keys) {
  Host<Box> host;
  // Style 2 gives the two decimals that the handicap rows below expect.
  if constexpr (std::is_same_v<Box, HcpBox>) host.box->SetHcpStyle(2);
  host.box->textBox()->setText(start);
  host.enter(host.box->textBox());
  // An ASSERT cannot be used in a function that returns a value, so a missing selection is
  // reported and the typing goes on.
  EXPECT_EQ(host.box->textBox()->selectedText(), start);
  typeKeys(host.box->textBox(), keys);
  host.leave();
  return host.box->textBox()->text().toStdString();
}

// A key typed over the selected text replaces it, so "+" and "-" are judged against the text
// as it will be: "+1" typed over a selected "+3.00" keeps its "+" (it once became 1.00).
TEST(NumberBoxes, KeysTypedOverTheSelectionFollowTheTextAsItWillBe) {
  struct Row {
    std::string (*run)(const QString&, const QString&);
    const char* start;
    const char* keys;
    const char* shown;
  };
  // In the handicap and index boxes a typed "-" becomes "+", so "-1" gives +1.00, while the
  // currency box keeps it as a minus. The N of 12.00N goes away with the text it belongs to.
  const Row rows[] = {
      {typedOver<HcpBox>, "+3.00", "+1", "+1.00"}, {typedOver<HcpBox>, "+3.00", "-1", "+1.00"},
      {typedOver<HcpBox>, "+3.00", "2", "2.00"},   {typedOver<HcpBox>, "12.00N", "+2", "+2.00"},
      {typedOver<IndexBox>, "+3.0", "+1", "+1.0"}, {typedOver<IndexBox>, "+3.0", "-2.5", "+2.5"},
      {typedOver<IndexBox>, "4.0", "+1", "+1.0"},  {typedOver<CurrBox>, "-5.00", "-7", "-7.00"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.run(row.start, row.keys), row.shown) << row.start << " " << row.keys;
}

TEST(IndexBox, EmptyStaysEmpty) {
  EXPECT_EQ(typedAndLeft<IndexBox>("+1.4"), "+1.4");
  EXPECT_EQ(typedAndLeft<IndexBox>("14.3n"), "14.3N");
  IndexBox box;
  // An empty index reads as 0, but reading it must not write a 0 into the box.
  box.SetIndexText("");
  EXPECT_EQ(box.IndexValue(), 0.0f);
  EXPECT_EQ(box.IndexText(), "");
  // The letters stay in the text and are left out of the value.
  box.SetIndexText("2.5NL");
  EXPECT_FLOAT_EQ(box.IndexValue(), 2.5f);
  EXPECT_EQ(box.IndexText(), "2.5NL");
  box.SetIndexText("+2.5");
  EXPECT_FLOAT_EQ(box.IndexValue(), -2.5f);
}

}  // namespace
