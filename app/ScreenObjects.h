// What several shell screens truly share: the logo pieces, the background and the
// header, the status fonts, the back button, the language flags and the map
// provider's logo of the two menus, and the template of the large menu buttons.
// The program body loads them once behind the loading screen and keeps them for
// the whole run; every screen's own widgets live with that screen.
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
  TovSprite GermanFlag, EnglishFlag, OsmLogo;
  TovSprite Back;
  // Picture and font of every large button, decoded once and shared.
  TovButton Template;
  // Clips of the large buttons.
  TovRect ButtonNormal{}, ButtonHover{};
};

// The shared objects of the live run (see app/Run.h).
TScreenObjects& Objects();
