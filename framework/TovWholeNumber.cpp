/*
 * Trims blanks from both ends, takes one optional sign, reads only decimal digits into a 64-bit
 * magnitude, and writes `value` only when the signed result fits int32_t; the ranged form parses
 * first, then checks the bounds.
 */
#include "framework/TovWholeNumber.h"

namespace {
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

bool ParseWholeNumber(const std::string& text, int32_t& value) {
  size_t begin = 0, end = text.size();
  while (begin < end && Blank(text[begin])) ++begin;
  while (end > begin && Blank(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
  if (begin == end) return false;
  // Accumulated as a negative number: INT32_MIN has no positive twin.
  int64_t magnitude = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    // The limit is one past INT32_MAX, so "-2147483648" survives; stopping at once also keeps long
    // digit runs from overflowing the 64-bit sum.
    if (magnitude > int64_t(INT32_MAX) + 1) return false;
  }
  const int64_t signed_value = negative ? -magnitude : magnitude;
  // Only positive values can still exceed the range: "2147483648" passes the loop and is refused
  // here.
  if (signed_value > INT32_MAX) return false;
  value = static_cast<int32_t>(signed_value);
  return true;
}

bool ParseWholeNumber(const std::string& text, int32_t& value, int32_t low, int32_t high) {
  int32_t parsed = 0;
  if (!ParseWholeNumber(text, parsed) || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}
