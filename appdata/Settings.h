// The six user settings, kept for the whole run and stored in settings.xml: in the
// data folder, or in the player's configuration folder when that one is read-only.
#pragma once

#include <cstdint>
#include <string>

#include "appdata/Layout.h"
#include "appdata/SettingsLocation.h"  // SettingsFile(): where the file is kept

enum class TLanguage : uint8_t { German = 0, English = 1 };

struct TSettings {
  int32_t Width = 800;
  int32_t Height = 600;
  int32_t Bits = 32;
  bool LowGraphicsMode = false;
  bool Fullscreen = false;
  TLanguage Language = TLanguage::German;
};

// The settings of this run.
extern TSettings Settings;

// The smallest window the game is usable in: its screens are laid out for 800x600.
constexpr int32_t MinScreenWidth = kLayoutWidth;
constexpr int32_t MinScreenHeight = kLayoutHeight;

// Reads settings.xml into Settings. A missing file or element keeps the value
// held; a malformed file or a value that is not a decimal integer is logged as
// an Error and keeps it as well. Screen values the game cannot use are then
// replaced (see CheckScreenSettings) against the largest screen available.
void LoadSettings();
// Width and Height below the minimum or beyond the screen go back to 800x600
// together, a colour depth other than 0 (the desktop's), 8, 15, 16, 24 or 32 to
// 32; each replaced value is one Error line naming settings.xml and the value.
void CheckScreenSettings(TSettings& settings, int32_t screenWidth, int32_t screenHeight);
// Writes all six values; the old file stays whole if writing fails. A failed
// save is not shown to the player: it is one Warning line naming the file and
// the reason.
void SaveSettings();
// Drops changes not yet saved: the defaults, overlaid with what the file holds
// (exactly what the next start would read).
void RevertSettings();
