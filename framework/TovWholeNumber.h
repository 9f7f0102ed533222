// The one reader of whole numbers in data files (settings, map, level): what one
// file accepts as a number, every other file accepts too.
#pragma once

#include <cstdint>
#include <string>

// A decimal integer: optional blanks (space, tab, CR, LF), an optional sign,
// digits, optional blanks; it must fit 32 bits. " 420", "+7" and "-3\n" are
// numbers; "", "12px", "0x10", "1e3", "3.5", "1 2" and 99999999999 are not.
// `value` is set only on success.
bool ParseWholeNumber(const std::string& text, int32_t& value);
// The same, and the value must lie within [low, high].
bool ParseWholeNumber(const std::string& text, int32_t& value, int32_t low, int32_t high);
