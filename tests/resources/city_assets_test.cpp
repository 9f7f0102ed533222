// The city's authored data (map.xml, quiz.xml) against the generated pictures:
// what the data names exists and has the layout the map and the quiz rely on,
// texts fit the places they are shown in, and every quiz answer can be looked up
// on the city map.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/TovXmlDocument.h"
#include "framework/Types.h"
#include "support/ResourcePictures.h"

namespace {

// Alpha of one pixel of a 32-bit surface (255 for surfaces without alpha).
int AlphaAt(SDL_Surface* s, int x, int y) {
  if (s->format->BytesPerPixel != 4) return 255;
  Uint32 raw = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
  return a;
}

struct MapPointData {
  int x = 0, y = 0;
  std::string type, image, image2, title, clickable, info;  // Latin-1, as the game reads them
  bool complete = false;                                    // all seven attributes present
};

struct QuizItem {
  std::vector<std::string> attributes;  // by position in the framework's attribute order
  std::vector<std::string> attributeNames;
  std::vector<std::string> answers;
};

const char* const kTypes[] = {"sight", "nightlife", "restaurant", "shop", "culture", "leisure", "panorama"};
const char* const kPictureNames[] = {"Annakirche", "Dom", "St. Ulrich", "Zeughaus", "Maximilianmuseum"};

bool IsTrue(std::string v) {
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  if (v == "true") return true;
  if (v == "false") return false;
  return std::atoi(v.c_str()) != 0;
}

// Letters (Latin-1 included) and digits: a line break between two of them splits a word.
bool IsWordChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || u >= 0xC0;
}

class CityData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TovXmlDocument map;
    ASSERT_TRUE(map.LoadFile(ResourceDir() + "data/map.xml"));
    const char* names[] = {"PosX", "PosY", "type", "image", "image2", "title", "clickable"};
    for (const TovXmlElement& e : map.Root().Children()) {
      MapPointData p;
      p.complete = true;
      for (const char* n : names) p.complete = p.complete && e.HasAttribute(n);
      p.x = std::atoi(e.Attribute("PosX").c_str());
      p.y = std::atoi(e.Attribute("PosY").c_str());
      p.type = e.Attribute("type");
      p.image = e.Attribute("image");
      p.image2 = e.Attribute("image2");
      p.title = e.Attribute("title");
      p.clickable = e.Attribute("clickable");
      for (const TovXmlElement& info : e.Children()) p.info = info.FirstChildText();
      Points().push_back(p);
    }
    TovXmlDocument quiz;
    ASSERT_TRUE(quiz.LoadFile(ResourceDir() + "data/quiz.xml"));
    for (const TovXmlElement& e : quiz.Root().Children()) {
      QuizItem q;
      for (int i = 0; i < e.AttributeCount(); ++i) {
        q.attributeNames.push_back(e.AttributeName(i));
        q.attributes.push_back(e.AttributeValue(i));
      }
      for (const TovXmlElement& a : e.Children()) q.answers.push_back(a.FirstChildText());
      Items().push_back(q);
    }
  }
  static std::vector<MapPointData>& Points() {
    static std::vector<MapPointData> points;
    return points;
  }
  // Needs SDL_ttf started; closes its fonts before returning.
  static void CheckQuizTextWidths();
  static std::vector<QuizItem>& Items() {
    static std::vector<QuizItem> items;
    return items;
  }
};

TEST_F(CityData, MapHasEnoughPointsOfEveryCategory) {
  ASSERT_GE(Points().size(), 30u);
  std::map<std::string, int> perType;
  int withDetail = 0, panoramas = 0;
  for (const MapPointData& p : Points()) {
    EXPECT_TRUE(p.complete) << p.title;
    ++perType[p.type];
    bool clickable = IsTrue(p.clickable);
    if (clickable && p.type != "panorama") {
      EXPECT_FALSE(p.image2.empty()) << p.title << " opens an empty screen";
      ++withDetail;
    }
    if (clickable && p.type == "panorama") ++panoramas;
    if (!clickable) {
      EXPECT_TRUE(p.image2.empty()) << p.title << " names a picture nobody can open";
    }
  }
  for (const char* t : kTypes) EXPECT_GE(perType[t], 1) << t;
  EXPECT_EQ(perType.size(), 7u) << "a type outside the seven escapes every filter";
  EXPECT_GE(withDetail, 12);
  EXPECT_GE(panoramas, 2);
}

// The info panel cuts the text every 55 characters without looking at words, so
// the authored text must break between words exactly there.
TEST_F(CityData, MapTextsFitTheInfoPanel) {
  for (const MapPointData& p : Points()) {
    EXPECT_FALSE(p.title.empty());
    EXPECT_LE(p.title.size(), 50u) << p.title;
    EXPECT_LE(p.info.size(), 330u) << p.title;
    EXPECT_EQ(p.title.find('?'), std::string::npos) << p.title << ": a character outside Latin-1";
    EXPECT_EQ(p.info.find('?'), std::string::npos) << p.title << ": a character outside Latin-1";
    for (size_t cut = 55; cut < p.info.size(); cut += 55) {
      bool wordSplit = IsWordChar(p.info[cut - 1]) && IsWordChar(p.info[cut]);
      EXPECT_FALSE(wordSplit) << p.title << ": a word is cut at character " << cut;
      EXPECT_NE(p.info[cut], ' ') << p.title << ": line " << cut / 55 << " starts with a blank";
    }
  }
}

TEST_F(CityData, MapPicturesLoadWithTheLayoutsTheMapUses) {
  SurfacePtr map = LoadResource("images/stadtplan.png");
  ASSERT_TRUE(map);
  // The map must scroll both ways in the 800 x 520 area below the header.
  EXPECT_GT(map->w, 800);
  EXPECT_GT(map->h, 520);
  SurfacePtr panorama = LoadResource("images/panorama.jpg");
  ASSERT_TRUE(panorama);
  EXPECT_GT(panorama->w, 800);
  EXPECT_EQ(panorama->h, 768);  // covers the large window too
  std::set<std::string> checked;
  for (const MapPointData& p : Points()) {
    // The whole marker lies on the map picture.
    EXPECT_GE(p.x, 16) << p.title;
    EXPECT_GE(p.y, 16) << p.title;
    EXPECT_LE(p.x, map->w - 16) << p.title;
    EXPECT_LE(p.y, map->h - 16) << p.title;
    if (!p.image2.empty() && checked.insert(p.image2).second) {
      SurfacePtr detail = LoadResource("data/" + p.image2);
      ASSERT_TRUE(detail) << p.image2;
      EXPECT_EQ(detail->w, 1024) << p.image2;  // drawn for the large window
      EXPECT_EQ(detail->h, 768) << p.image2;
    }
    ASSERT_FALSE(p.image.empty()) << p.title;
    if (!checked.insert(p.image).second) continue;
    SurfacePtr marker = LoadResource("data/" + p.image);
    ASSERT_TRUE(marker) << p.image;
    // Two square frames side by side; round badges centred in them, so the
    // corners are clear and the centre (the point itself) is covered.
    EXPECT_EQ(marker->w, 2 * marker->h) << p.image;
    EXPECT_GE(marker->h, 24) << p.image;
    int f = marker->w / 2;
    for (int frame = 0; frame < 2; ++frame) {
      EXPECT_EQ(AlphaAt(marker.get(), frame * f, 0), 0) << p.image;
      EXPECT_EQ(AlphaAt(marker.get(), frame * f + f - 1, 0), 0) << p.image;
      EXPECT_EQ(AlphaAt(marker.get(), frame * f + f / 2, marker->h / 2), 255) << p.image;
    }
  }
}

// Every marker must be reachable with the pointer: none may hide another.
TEST_F(CityData, MarkersDoNotCoverEachOther) {
  const auto& pts = Points();
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      EXPECT_GE(std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y), 24.0)
          << pts[i].title << " / " << pts[j].title;
}

TEST_F(CityData, QuizHasEnoughWellFormedQuestions) {
  ASSERT_GE(Items().size(), 60u);
  int pictures = 0;
  std::set<std::string> pictureNames;
  for (const QuizItem& q : Items()) {
    ASSERT_EQ(q.attributes.size(), 4u);
    // The quiz reads by position: type, question, solution, picturename.
    EXPECT_EQ(q.attributeNames, (std::vector<std::string>{"type", "question", "solution", "picturename"}));
    const std::string &kind = q.attributes[0], &question = q.attributes[1], &solution = q.attributes[2];
    ASSERT_EQ(q.answers.size(), 4u) << question;
    EXPECT_EQ(std::set<std::string>(q.answers.begin(), q.answers.end()).size(), 4u) << question;
    EXPECT_EQ(std::count(q.answers.begin(), q.answers.end(), solution), 1) << question;
    EXPECT_LE(question.size(), 160u);
    EXPECT_LE(solution.size(), 50u);
    for (const std::string& a : q.answers) EXPECT_EQ(a.find('?'), std::string::npos) << a;
    if (kind == "Bilder") {
      ++pictures;
      pictureNames.insert(q.attributes[3]);
      EXPECT_NE(std::find(std::begin(kPictureNames), std::end(kPictureNames), q.attributes[3]),
                std::end(kPictureNames))
          << question;
    }
  }
  EXPECT_GE(pictures, 20);
  EXPECT_EQ(pictureNames.size(), 5u) << "every landmark picture is asked about";
  // The picture a name selects, as the quiz maps it; drawn at (320, 85) above the
  // title strip at y 270.
  const std::map<std::string, std::string> files = {
      {"Annakirche", "Annakirche.png"}, {"Dom", "Dom.png"}, {"St. Ulrich", "Ullrichskirche.png"},
      {"Zeughaus", "Zeughaus.png"},     {"Maximilianmuseum", "Maximilianmuseum.png"}};
  for (const auto& [name, file] : files) {
    SurfacePtr picture = LoadResource("images/" + file);
    ASSERT_TRUE(picture) << file;
    EXPECT_LE(85 + picture->h, 270) << file;
    EXPECT_LE(320 + picture->w, 800) << file;
  }
}

// One answer placement holds for a whole quiz, so a place that held most solutions
// would give the game away: each of the four places holds 20 to 30 % of them.
TEST_F(CityData, QuizSolutionsSpreadOverTheFourAnswerPlaces) {
  int perPlace[4] = {0, 0, 0, 0};
  for (const QuizItem& q : Items()) {
    auto at = std::find(q.answers.begin(), q.answers.end(), q.attributes[2]);
    if (at != q.answers.end() && at - q.answers.begin() < 4) ++perPlace[at - q.answers.begin()];
  }
  const double total = static_cast<double>(Items().size());
  for (int place = 0; place < 4; ++place) {
    EXPECT_GE(perPlace[place] / total, 0.20) << "answer place " << place;
    EXPECT_LE(perPlace[place] / total, 0.30) << "answer place " << place;
  }
}

// Question and answers are drawn on one line each: the question at 18 pt bold
// across the screen, each answer at 12 pt bold on the answer button.
TEST_F(CityData, QuizTextsFitTheirLines) {
  ASSERT_EQ(TTF_WasInit() ? 0 : TTF_Init(), 0);
  CheckQuizTextWidths();
  TTF_Quit();
}

void CityData::CheckQuizTextWidths() {
  std::string fontFile = ResourceDir() + "fonts/DejaVuSans.ttf";
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> big(TTF_OpenFont(fontFile.c_str(), 18), &TTF_CloseFont);
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> small(TTF_OpenFont(fontFile.c_str(), 12), &TTF_CloseFont);
  ASSERT_TRUE(big && small);
  TTF_SetFontStyle(big.get(), TTF_STYLE_BOLD);
  TTF_SetFontStyle(small.get(), TTF_STYLE_BOLD);
  SurfacePtr button = LoadResource("images/qbutton.png");
  ASSERT_TRUE(button);
  for (const QuizItem& q : Items()) {
    int w = 0, h = 0;
    TTF_SizeText(big.get(), q.attributes[1].c_str(), &w, &h);
    EXPECT_LE(w, 780) << q.attributes[1];
    for (const std::string& a : q.answers) {
      TTF_SizeText(small.get(), a.c_str(), &w, &h);
      EXPECT_LE(w, button->w - 16) << a;
    }
  }
}

// Lower-case words of a text with line-break hyphens closed up ("Silber-   münzen").
std::string Normalised(const std::string& latin1) {
  std::string out;
  for (size_t i = 0; i < latin1.size(); ++i) {
    unsigned char c = latin1[i];
    if (c == '-' && i + 1 < latin1.size() && latin1[i + 1] == ' ') {
      while (i + 1 < latin1.size() && latin1[i + 1] == ' ') ++i;
      continue;
    }
    out += static_cast<char>(c < 128 ? std::tolower(c) : (c >= 0xC0 && c <= 0xDE && c != 0xD7 ? c + 32 : c));
  }
  return out;
}

// The words of an answer that carry its meaning: numbers and words of four or
// more letters, without the articles a player would not look for.
std::vector<std::string> KeyWords(const std::string& answer) {
  static const std::set<std::string> skip = {"einen", "einem", "eine", "einer", "jeden"};
  std::vector<std::string> words;
  std::istringstream in(Normalised(answer));
  std::string w;
  while (in >> w) {
    bool digit = std::any_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); });
    if ((digit || w.size() >= 4) && !skip.count(w)) words.push_back(w);
  }
  return words;
}

// The joker opens the map: each solution must stand in the title and info text of one point.
TEST_F(CityData, EveryQuizAnswerIsOnTheMap) {
  for (const QuizItem& q : Items()) {
    const std::string& solution = q.attributes[2];
    std::vector<std::string> keys = KeyWords(solution);
    ASSERT_FALSE(keys.empty()) << solution;
    bool found = false;
    for (const MapPointData& p : Points()) {
      std::string text = Normalised(p.title + " " + p.info);
      found = found || std::all_of(keys.begin(), keys.end(),
                                   [&](const std::string& k) { return text.find(k) != std::string::npos; });
    }
    EXPECT_TRUE(found) << q.attributes[1] << " -> " << solution;
  }
}

}  // namespace
