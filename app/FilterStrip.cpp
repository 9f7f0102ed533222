#include "app/FilterStrip.h"

#include <array>
#include <memory>

#include "app/Screen.h"
#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"

namespace {
// button_s.png: top row a switch that is off, bottom row one that is on; left
// column plain, right column under the pointer.
const TovRect kOff{0, 0, 105, 25}, kOffHover{105, 0, 105, 25};
const TovRect kOn{0, 25, 105, 25}, kOnHover{105, 25, 105, 25};
// switch.png and search.png: plain at x 0, under the pointer at x 40.
const TovRect kSymbol{0, 0, 40, 40}, kSymbolHover{40, 0, 40, 40};

struct TFilter {
  TovButton* button;
  bool* shown;
};

// Toggles on a click or key press, then draws the picture of the switch's new state.
void FilterStep(const TovFocusRing& ring, const TFilter& f) {
  if (ring.Activated(*f.button)) *f.shown = !*f.shown;
  const bool over = ring.Highlighted(*f.button);
  f.button->SetClipRect(*f.shown ? (over ? kOnHover : kOn) : (over ? kOffHover : kOff));
}

// Draws first, then picks the picture for the next frame; true when clicked or pressed.
bool SymbolStep(const TovFocusRing& ring, TovSprite& symbol) {
  symbol.Draw();
  symbol.SetClipRect(ring.Highlighted(symbol) ? kSymbolHover : kSymbol);
  return ring.Activated(symbol);
}

// `/` however the keyboard layout types it, or Ctrl+F.
bool SearchKeys() {
  const TovKeyboardHelper& keys = *InputHelper->Keyboard;
  return keys.Typed('/') || keys.ReleasedWith(TovKey::F, TovKeyMod::Ctrl);
}

void SetUpOverlaySprite(TovSprite& sprite, const char* file, TovVector2i position) {
  sprite.LoadImage(ImagePath() + file, kSymbol);
  sprite.Position = position;
  sprite.SetColorKeyFromPixel(MakeVector2i(0, 0));
  sprite.Alpha = 225;
  sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
}

void SetUpFilterButton(TovButton& button, int32_t x, int32_t y) {
  button.LoadImage(ImagePath() + "button_s.png", kOff);
  button.LoadFont(DefaultFontFile(), 10);
  button.Position = MakeVector2i(x, y);
}
}  // namespace

void TFilterStrip::Load() {
  SetUpOverlaySprite(Search, "search.png", MakeVector2i(Settings.Width - 100, 20));
  SetUpOverlaySprite(Switch, "switch.png", MakeVector2i(Settings.Width - 145, 20));
  struct Placement {
    TovButton* button;
    int32_t x, y;
  } filters[] = {{&Sights, 158, 8},       {&Nightlife, 158, 41}, {&Restaurants, 271, 41},
                 {&Shops, 271, 8},        {&Culture, 384, 8},    {&Leisure, 384, 41},
                 {&Businessman, 172, 41}, {&Student, 172, 8},    {&Family, 285, 8},
                 {&Tourist, 285, 41},     {&EatingOut, 420, 8},  {&GoingOut, 420, 41}};
  for (const Placement& f : filters) SetUpFilterButton(*f.button, f.x, f.y);
  LeftMapLabel.LoadImage(ImagePath() + "map_stxt.png", MakeRect(0, 0, 13, 66));
  LeftMapLabel.Position = MakeVector2i(152, 7);
  LeftMapLabel.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  RightMapLabel.LoadImage(ImagePath() + "map_stxt.png", MakeRect(13, 0, 13, 66));
  RightMapLabel.Position = MakeVector2i(400, 7);
  RightMapLabel.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  SearchField.Load();
  Ring.Clear();
  RingProfiles = false;
  for (TovButton* button : {&Sights, &Shops, &Culture, &Nightlife, &Restaurants, &Leisure}) Ring.Add(*button);
  Ring.Add(Switch);
  Ring.Add(Search);
  Ring.VerticalKeys = false;
  Ring.Reset();
}

void TFilterStrip::RingFor(bool profiles) {
  if (profiles == RingProfiles) return;
  RingProfiles = profiles;
  TovButton* const categories[] = {&Sights, &Shops, &Culture, &Nightlife, &Restaurants, &Leisure};
  TovButton* const visitors[] = {&Student, &Family, &EatingOut, &Businessman, &Tourist, &GoingOut};
  for (int32_t i = 0; i < 6; ++i) Ring.Replace(i, *(profiles ? visitors : categories)[i]);
}

void TFilterStrip::SetTexts() {
  struct Caption {
    TovButton* button;
    const TLocalized* text;
  } captions[] = {{&Sights, &Texts::Sights},           {&Nightlife, &Texts::Nightlife},
                  {&Restaurants, &Texts::Restaurants}, {&Shops, &Texts::Shops},
                  {&Culture, &Texts::Culture},         {&Leisure, &Texts::Leisure},
                  {&Businessman, &Texts::Businessman}, {&Student, &Texts::Student},
                  {&Family, &Texts::Family},           {&Tourist, &Texts::Tourist},
                  {&EatingOut, &Texts::EatingOut},     {&GoingOut, &Texts::GoingOut}};
  for (const Caption& c : captions) c.button->Caption = Tr(*c.text);
  // map_stxt.png: German left and right labels at x 0 and 13, English at 26 and 39.
  int32_t labelX = Settings.Language == TLanguage::German ? 0 : 26;
  LeftMapLabel.SetClipRect(MakeRect(labelX, 0, 13, 66));
  RightMapLabel.SetClipRect(MakeRect(labelX + 13, 0, 13, 66));
  SearchField.SetTexts();
}

// The keys reach the strip only while it shows; elsewhere its focus is dropped.
// The search field opened by a key opens after this frame's text was handed
// out, so the `/` that opened it is not typed into it.
void TFilterStrip::Handle(TMap& map) {
  const bool mapView = map.Mode == TMapMode::MapView;
  if (!mapView) SearchField.Close();
  if (mapView) SearchField.DrawHighlight(map);
  const bool stripShown = mapView && !SearchField.IsOpen();
  if (stripShown) {
    RingFor(map.FilterPanel);
    Ring.Update();
  } else {
    Ring.Reset();
  }
  if (mapView && SearchField.IsOpen()) {
    SearchField.Handle(map);
  } else if (mapView) {
    DrawShadeBox(148, 4, Settings.Width - 160, 68);
    ButtonsStep(map.FilterPanel);
  }
  if (SymbolStep(Ring, Switch)) map.FilterPanel = !map.FilterPanel;
  if (SymbolStep(Ring, Search) && mapView) {
    if (SearchField.IsOpen())
      SearchField.Close();
    else
      SearchField.Show();
  } else if (stripShown && !SearchField.IsOpen() && SearchKeys()) {
    SearchField.Show();
  }
}

// Each profile button is a second handle on one of the six switches.
void TFilterStrip::ButtonsStep(bool profiles) {
  const std::array<TFilter, 6> categories = {{{&Sights, &ShowSights},   {&Nightlife, &ShowNightlife},
                                {&Restaurants, &ShowRestaurants}, {&Shops, &ShowShops},
                                {&Culture, &ShowCulture}, {&Leisure, &ShowLeisure}}};
  const std::array<TFilter, 6> visitors = {{{&Tourist, &ShowSights},     {&GoingOut, &ShowNightlife},
                              {&EatingOut, &ShowRestaurants}, {&Family, &ShowShops},
                              {&Businessman, &ShowLeisure}, {&Student, &ShowCulture}}};
  const std::array<TFilter, 6>& shown = profiles ? visitors : categories;
  if (profiles) {
    LeftMapLabel.Draw();
    RightMapLabel.Draw();
  }
  for (const TFilter& f : shown) FilterStep(Ring, f);
  for (const TFilter& f : shown) f.button->Draw();
}
