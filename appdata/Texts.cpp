/*
 * Holds every shell text as a pair of UTF-8 literals, German first and English second, and picks
 * one in Tr(), which passes it through Utf8ToLatin1 before returning it. Callers hand Tr a
 * constant from namespace Texts, either with an explicit language or without one, in which case
 * the current settings decide.
 */
#include "appdata/Texts.h"

#include "framework/TovXmlElement.h"

// These are const objects at namespace scope, so only the extern declarations pulled in by the
// header above give them external linkage; without that include, other files could not link to
// them.
const char* const ProductWebAddress = "www.velmora-dererozi.de";
const char* const MapProviderAddress = "www.openstreetmap.org";

std::string Tr(const TLocalized& text, TLanguage language) {
  // Any language other than German yields the English text, and the conversion runs again on every
  // call.
  return Utf8ToLatin1(language == TLanguage::German ? text.German : text.English);
}

// Reads Settings.Language on every call, so a text fetched after the player switches language
// comes out in the new one.
std::string Tr(const TLocalized& text) { return Tr(text, Settings.Language); }

namespace Texts {
// Each button holds a caption and a description, each as a TLocalized pair in German, English
// order.
const TButtonTexts Start{{"Start", "Start"},
                         {"Zeigt den Spielebildschirm an", "Shows the game menu"}};
const TButtonTexts Map{{"Stadtplan", "Map"}, {"Zeigt den Stadtplan an", "Shows the map of Dererozi"}};
const TButtonTexts Trophies{{"Trophäen", "Trophies"},
                            {"Ruft den Trophäenbildschirm auf",
                             "Indicates how many trophies you have already won"}};
// Inside this namespace this name hides the global Settings object that Tr reads, so code added
// here must write ::Settings to reach the language setting.
const TButtonTexts Settings{{"Einstellungen", "Settings"},
                            {"Ruft den Konfigurationsbildschirm auf", "Shows the settings screen"}};
const TButtonTexts Exit{{"Beenden", "Exit"}, {"Beendet die Anwendung", "Closes the application"}};
const TButtonTexts Discover{{"Erkunde Dererozi", "Discover Dererozi"},
                            {"Ruft das Dirorarozamännchen-Jump'n'Run auf", "Play and discover Dererozi"}};
const TButtonTexts Quiz{{"Quiz", "Quiz"}, {"Spielen Sie das Quiz", "Play quiz"}};
const TButtonTexts Memory{{"Memory", "Memory"}, {"Spielen Sie das Memory", "Play memory"}};
const TButtonTexts Coins{{"Münzsammler", "Coins Collector"},
                         {"Ruft das Dirorarozamännchen-Einsammelspiel auf", "Play coins collector"}};

// The flags speak their own language whatever the current one is.
const TLocalized GermanFlagHint{"Auf deutsche Sprache wechseln", "Auf deutsche Sprache wechseln"};
const TLocalized EnglishFlagHint{"Switch to english language", "Switch to english language"};

// Ends with an opening parenthesis that whatever text is placed after it has to close.
const TLocalized CreditsPrefix{"Velmora nutzt Karten von Open Street Map (",
                               "Velmora uses maps from Open Street Map ("};

const TLocalized FullscreenOn{"Vollbild: An", "Fullscreen: On"};
const TLocalized FullscreenOff{"Vollbild: Aus", "Fullscreen: Off"};
const TLocalized Resolution800{"Aufloesung: 800x600", "Resolution: 800x600"};
const TLocalized Resolution1024{"Aufloesung: 1024x768", "Resulotion: 1024x768"};
const TLocalized LowGraphicsOn{"LowGraphicsMode: An", "LowGraphicsMode: On"};
const TLocalized LowGraphicsOff{"LowGraphicsMode: Aus", "LowGraphicsMode: Off"};
const TLocalized Apply{"Uebernehmen", "Ok"};

// The spaces at the ends of these prefixes are part of the texts; trimming them changes how they
// join with what precedes or follows them.
const TLocalized PointsPrefix{"Erspielte Punkte: ", "Points: "};
const TLocalized TrophiesPrefix{"  Erspielte Trophäen: ", "  Trophies: "};

const TLocalized Sights{"Touristen", "Tourists"};
const TLocalized Nightlife{"Nachtleben", "Nightlife"};
const TLocalized Restaurants{"Restaurants", "Restaurants"};
const TLocalized Shops{"Einzelhandel", "Shops"};
const TLocalized Culture{"Kultur", "Culture"};
const TLocalized Leisure{"Freizeit", "Book stores"};
const TLocalized Businessman{"Geschäftsmann", "Businessman"};
const TLocalized Student{"Student", "Student"};
const TLocalized Family{"Familie", "Family"};
const TLocalized Tourist{"Tourist", "Tourist"};
const TLocalized EatingOut{"Essen & Trinken", "Eating Out"};
const TLocalized GoingOut{"Nachtleben", "Nightlife"};

// The map's search field.
const TLocalized SearchPrompt{"Ort suchen:", "Find a place:"};
const TLocalized SearchHint{"Namen eintippen, Enter wählt den ersten Treffer",
                            "Type a name, Enter picks the first match"};
const TLocalized SearchFound{"Anklicken oder Enter für den ersten Treffer",
                             "Click one, or Enter for the first match"};
const TLocalized NothingFound{"Nichts gefunden", "Nothing found"};

// Both entries hold the German wording, so Tr gives the same text in either language.
const TLocalized Loading{"Wird geladen...", "Wird geladen..."};

// The best results kept across runs. The quiz's ranks are the quiz's own German
// names in both languages, as the games speak German only.
const TLocalized BestResults{"Bestleistungen", "Best results"};
// Units come as separate pairs, OneCoin and ManyCoins for one and several, so the caller chooses
// by count.
const TLocalized NoBestYet{"noch keine", "none yet"};
const TLocalized QuizKing{"Quiz-König(in)", "Quiz-König(in)"};
const TLocalized QuizWinner{"Quiz-Gewinner", "Quiz-Gewinner"};
const TLocalized WithoutRetry{"ohne Wiederholung", "without the retry"};
const TLocalized WithRetry{"mit Wiederholung", "with the retry"};
const TLocalized OneCoin{"Münze", "coin"};
const TLocalized ManyCoins{"Münzen", "coins"};
const TLocalized PointsUnit{"Punkte", "points"};
// A button like those above, paired with ClearQuestion, ClearYes and ClearNo for the confirmation
// step.
const TButtonTexts ClearBest{{"Bestleistungen löschen", "Clear best results"},
                             {"Löscht alle Bestleistungen nach einer Rückfrage",
                              "Clears every best result after asking"}};
const TLocalized ClearQuestion{"Alle Bestleistungen löschen?", "Clear all best results?"};
const TLocalized ClearYes{"Löschen", "Clear"};
const TLocalized ClearNo{"Abbrechen", "Cancel"};
}  // namespace Texts
