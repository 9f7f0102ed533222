// The six user settings, kept for the whole run and stored in data/settings.xml.
#pragma once

#include <cstdint>
#include <string>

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

// Full path of settings.xml.
std::string SettingsFile();
// Reads settings.xml into Settings. A missing file or element keeps the value
// held; a malformed file or a value that is not a decimal integer is logged as
// an Error and keeps it as well.
void LoadSettings();
// Writes all six values; the old file stays whole if writing fails, and a folder
// that cannot be written is skipped silently.
void SaveSettings();
// Drops changes not yet saved: the defaults, overlaid with what the file holds
// (exactly what the next start would read).
void RevertSettings();
// Strict decimal integer (optional sign, surrounding blanks allowed, fits 32 bits).
bool ParseDecimal(const std::string& text, int32_t& value);
