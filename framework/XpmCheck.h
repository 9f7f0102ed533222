// Structural check of XPM pictures before an image decoder sees them: the header,
// the colour table and every pixel row must be present and agree in size.
#pragma once

#include <string>

// Largest icon side accepted: window icons are small, and a header promising a
// huge picture is a damaged one.
constexpr int XpmMaxSide = 1024;

// "" when the bytes are a complete XPM picture; otherwise what is wrong.
std::string XpmProblem(const std::string& bytes);
// For an icon file: "" when it may go to the decoder, else what is wrong. Files
// that start like an XPM or are named *.xpm must pass XpmProblem; others (PNG and
// friends, which the decoder checks itself) pass when they can be read.
std::string CheckIconFile(const std::string& path, const std::string& name);
