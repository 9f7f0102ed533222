// The one whole-number reader of the data files: what settings, map and level
// files accept as a number.
#include <gtest/gtest.h>

#include "framework/TovWholeNumber.h"

namespace {

// The value starts at 12345 before each parse so that any write on failure shows. The table covers
// signs, blanks around the number, both int32 edges and one past each. It also covers forms that
// must be refused: hex, exponent, fraction, inner blanks, a doubled sign and a leading non-ASCII
// byte.
TEST(WholeNumber, AcceptsDecimalIntegersWithBlanksAroundAndNothingElse) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"800", true, 800},           {"-3", true, -3},         {"+7", true, 7},
      {" 420", true, 420},          {"420 ", true, 420},      {"\t12\r\n", true, 12},
      {"0", true, 0},               {"-0", true, 0},          {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},     {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
      {"", false, 0},               {"   ", false, 0},        {"-", false, 0},
      {"+ 5", false, 0},            {"1 2", false, 0},        {"12px", false, 0},
      {"0x10", false, 0},           {"1e3", false, 0},        {"3.5", false, 0},
      {"\xA0" "5", false, 0},       {"--5", false, 0},
  };
  for (const Case& c : cases) {
    int32_t value = 12345;
    EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 12345) << '"' << c.text << "\" changes the value only on success";
  }
}

// The optional bounds are closed at both ends: the limit itself passes and one past it fails. A
// failed call leaves the value alone, so the -1000000 from the second call survives the third.
TEST(WholeNumber, BoundsAreInclusive) {
  int32_t value = 0;
  EXPECT_TRUE(ParseWholeNumber("1000000", value, -1000000, 1000000));
  EXPECT_TRUE(ParseWholeNumber(" -1000000", value, -1000000, 1000000));
  EXPECT_EQ(value, -1000000);
  EXPECT_FALSE(ParseWholeNumber("1000001", value, -1000000, 1000000));
  EXPECT_EQ(value, -1000000);
}

}  // namespace
