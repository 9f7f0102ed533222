// Every text the shell shows, in German and English. Sources are UTF-8 for the
// reader; Tr() hands out the Latin-1 bytes the fonts draw with the Latin1 encoding.
#pragma once

#include <string>

#include "appdata/Settings.h"

struct TLocalized {
  const char* German;
  const char* English;
};

// The text in the given language (Latin-1).
std::string Tr(const TLocalized& text, TLanguage language);
// The text in the language of the current settings.
std::string Tr(const TLocalized& text);

// The product's web address in the footer, and the map provider's in the credits.
extern const char* const ProductWebAddress;
extern const char* const MapProviderAddress;

namespace Texts {
struct TButtonTexts {
  TLocalized Caption;
  TLocalized Description;
};
extern const TButtonTexts Start, Map, Trophies, Settings, Exit, Discover, Quiz, Memory, Coins;
extern const TLocalized GermanFlagHint, EnglishFlagHint;
extern const TLocalized CreditsPrefix;
extern const TLocalized FullscreenOn, FullscreenOff, Resolution800, Resolution1024, LowGraphicsOn,
    LowGraphicsOff, Apply;
extern const TLocalized PointsPrefix, TrophiesPrefix;
extern const TLocalized Sights, Nightlife, Restaurants, Shops, Culture, Leisure;
extern const TLocalized Businessman, Student, Family, Tourist, EatingOut, GoingOut;
extern const TLocalized SearchPrompt, SearchHint, SearchFound, NothingFound;
extern const TLocalized Loading;
// The best results on the trophies screen.
extern const TLocalized BestResults, NoBestYet, QuizKing, QuizWinner, WithoutRetry, WithRetry, OneCoin, ManyCoins,
    PointsUnit, ClearQuestion, ClearYes, ClearNo;
extern const TButtonTexts ClearBest;
}  // namespace Texts
