// The sprites, fonts and buttons all shell screens share. The program body
// creates them once behind the loading screen and keeps them for the whole run.
#pragma once

#include <memory>

#include "framework/TovButton.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"

struct TScreenObjects {
  TovSprite Logo, HeaderLogo, Background, Header;
  TovTrueTypeFont StatusFont;
  // One font per status text, all on the status font's handle: each keeps its own
  // rendering, so an unchanged text is never rendered again.
  TovTrueTypeFont HintFont, CreditsFont, NameFont, PointsFont, FpsFont, FooterFont;
  TovSprite LeftMapLabel, RightMapLabel;
  TovSprite GermanFlag, EnglishFlag, Trophy, OsmLogo;

  TovButton Template;
  TovButton Start, Map, Quiz, Discover, Memory, Coins;
  TovButton Fullscreen, Resolution, LowGraphics, Apply;
  TovSprite Back, Joker, Search, Switch;
  TovButton Trophies, Settings, Exit;
  // Category grouping, then profile grouping of the city-map filter strip.
  TovButton Sights, Nightlife, Restaurants, Shops, Culture, Leisure;
  TovButton Businessman, Student, Family, Tourist, EatingOut, GoingOut;

  // Clips of the large buttons and of the small filter buttons.
  TovRect ButtonNormal{}, ButtonHover{};
  TovRect FilterOff{}, FilterOffHover{}, FilterOn{}, FilterOnHover{};
};

// The shared objects of this run; created on first use.
TScreenObjects& Objects();
// Frees them (the program's shut-down, and tests between runs).
void FreeObjects();
