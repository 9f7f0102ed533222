// The map's search field: opened by the search symbol in the filter strip's
// place, over the plain map view of either map screen. Typed letters (Latin-1,
// umlauts included) and Backspace edit the text; as it changes, up to five
// points whose name contains it are listed under the field, each with its
// marker. A click on a listed point, or Enter for the first, closes the field,
// switches the point's category on, scrolls the map to the point (as near the
// middle of the map area as the scroll bounds allow) and highlights its marker
// for two seconds of true time: its highlighted frame, and a blinking ring.
//
// While the field is open it owns the keyboard: the shell leaves its letter keys
// alone and the map its cursor keys, and the pointer over the list reaches no
// marker or arrow below it. Texts are composed and measured only when the typed
// text or the language changes; a steady frame only blits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/TovSprite.h"
#include "framework/TovTimer.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"
#include "map/PlaceFinder.h"

class TMap;

class TMapSearch {
 public:
  // The longest text the field takes, in characters.
  static constexpr size_t TextLimit = 30;
  // How long a chosen point's marker stays highlighted, in milliseconds.
  static constexpr int32_t HighlightTime = 2000;

  void Load();
  void SetTexts();
  bool IsOpen() const { return Open; }
  // Opening starts with an empty text; closing keeps the map as it is.
  void Show();
  void Close();
  // One frame of the open field over the map: input, list, drawing. The filter
  // strip calls it in its own place; the field must be open.
  void Handle(TMap& map);
  // Ends a highlight once its time is up; called every frame on the map screens,
  // before the map draws.
  void Tick(TMap& map);
  // A blinking ring around the highlighted marker, over the map view.
  void DrawHighlight(const TMap& map);
  // Screen pixels the list covers this frame; empty when nothing is listed.
  TovRect ListArea() const;
  // The line beside the prompt: a hint, or "Nichts gefunden" when nothing matches.
  const std::string& StatusText() const { return *Status; }
  // Brings point i into view as a choice from the list does, and closes.
  void Choose(TMap& map, int32_t point);

  std::string Text;  // Latin-1
  TFoundPlaces Found;
  // True time of the highlight; tests may give it their own tick source.
  TovTimer HighlightClock;

 private:
  void EditText(TMap& map);
  void Refresh(TMap& map);
  void DrawField();
  void DrawList();
  TovRect RowRect(size_t row) const;
  int32_t RowUnderPointer() const;

  bool Open = false;
  TPlaceFinder Finder;
  TovTrueTypeFont PromptFont, StatusFont, FieldFont;
  std::array<TovTrueTypeFont, TFoundPlaces::MaxFound> RowFonts;
  std::array<TovSprite, TFoundPlaces::MaxFound> RowMarkers;
  std::array<bool, TFoundPlaces::MaxFound> RowHasMarker{};
  std::array<const std::string*, TFoundPlaces::MaxFound> RowTitles{};
  std::string Prompt, Hint, FoundHint, NothingFound;
  const std::string* Status = &Hint;
  int32_t PromptWidth = 0, TextWidth = 0;
};
