#include "games/jumpnrun/Game.h"

#include <map>

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TovKeys.h"
#include "framework/TovLogger.h"
#include "framework/TovSurface.h"
#include "games/NewBest.h"
#include "games/jumpnrun/LevelFile.h"
#include "games/jumpnrun/Player.h"
#include "games/jumpnrun/Ticks.h"

namespace {
constexpr TovColor kWhite{255, 255, 255};
constexpr TovColor kBlack{0, 0, 0};
// The figure's start line and the level end: fixed for an 800 x 600 layout.
constexpr TovVector2i kFigureStart{0, 500};
constexpr int32_t kLevelEndX = 800;
// The shell's header with its back button: clicks there never jump.
constexpr int32_t kHeaderBottom = 80;
constexpr int32_t kPointsPerCoin = 50;
// Fixed places of the end panel and its lines.
constexpr int32_t kResultLeft = 160, kResultTop = 120, kResultRight = 640, kResultBottom = 480;
constexpr int32_t kResultTextX = 165, kResultFirstLineY = 125, kResultLineStep = 20;
constexpr uint8_t kHudAlpha = 160, kResultAlpha = 192;
// Rank thresholds in points: more than these earns the rank.
constexpr int32_t kPathfinder = 750, kColumbus = 1000, kTracker = 1250;

const char* const kNoLevelText = "Das Level konnte nicht geladen werden.";
}  // namespace

TGame& TGame::Instance() {
  // Never destroyed: its pictures and font must not be freed after SDL and
  // SDL_ttf have shut down.
  static TGame* game = new TGame;
  return *game;
}

bool TGame::HasLevel() const { return Level->Image != nullptr; }

TovRect TGame::OpaqueArea() const {
  if (!HasLevel()) return {0, 0, 0, 0};
  return Backdrop->OpaqueArea();
}

void TGame::Unload() {
  ObjectCount = 0;
  Objects.clear();
  Level = std::make_unique<TovSprite>();
  Backdrop = std::make_unique<TovSprite>();
  CoinIcon = std::make_unique<TovSprite>();
  Sign = std::make_unique<TovSprite>();
  LineFonts.clear();
  Font = std::make_unique<TovTrueTypeFont>();
  TPlayer::Instance().Unload();
}

void TGame::LoadLevel() {
  Unload();
  LoadLevelFile();
  CoinIcon->LoadImage(DataPath() + "coin.png", {0, 0, 30, 30});
  CoinIcon->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  CoinIcon->Position = {HudArea.x + 10, HudArea.y + 10};
  LoadFontAndSign();
}

void TGame::LoadLevelFile() {
  const std::string path = ExecutableDirectory() + DataPath() + "level.xml";
  TLevelFile file;
  if (!file.Read(path)) return;
  // Without its picture the level cannot be played; it then counts as missing.
  const std::string levelPicture = DataPath() + file.LevelImage;
  if (!FileExists(ExecutableDirectory() + levelPicture)) {
    Logger().LogMessage("Level file " + path + " not used: level picture " + file.LevelImage +
                            " not found",
                        TovLogLevel::Error);
    return;
  }
  if (!Level->LoadImage(levelPicture)) {
    Logger().LogMessage("Level file " + path + " not used: level picture " + file.LevelImage +
                            " cannot be read",
                        TovLogLevel::Error);
    Level = std::make_unique<TovSprite>();
    return;
  }
  Level->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Level->SkipTransparentRuns();
  Level->Position = {0, 0};

  TPlayer& player = TPlayer::Instance();
  player.Figure->LoadImage(DataPath() + file.PlayerImage);
  const int32_t sheetWidth = player.Figure->ImageWidth(), sheetHeight = player.Figure->ImageHeight();
  player.Figure->SetClipRect({0, 0, sheetWidth / 2, sheetHeight});
  player.Figure->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  player.Shadow->LoadImage(DataPath() + file.PlayerImage);
  player.Shadow->SetClipRect({sheetWidth / 2, 0, sheetWidth / 2, sheetWidth / 2});
  player.Shadow->SetColorKey(kWhite);
  player.Shadow->ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  player.Shadow->Alpha = 128;

  Backdrop->LoadImage(DataPath() + file.BackdropImage);
  Backdrop->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Backdrop->Position = {0, 0};

  // Objects with the same picture strip borrow the first one's decoded image
  // (the first object owns it and is freed first, while nothing draws).
  std::map<std::string, const TovSprite*> strips;
  for (const TLevelObjectEntry& entry : file.Objects) {
    auto object = std::make_unique<TGameObject>();
    auto strip = strips.find(entry.Image);
    if (strip != strips.end()) {
      object->Sprite.ShareImage(*strip->second);
    } else {
      object->Sprite.LoadImage(DataPath() + entry.Image);
      object->Sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
      if (object->Sprite.Image) strips[entry.Image] = &object->Sprite;
    }
    object->Kind = entry.Kind;
    object->Position = {entry.X, entry.Y};
    const int32_t frameSize = object->Sprite.ImageWidth() / entry.Frames;
    object->Sprite.SetClipRect({0, 0, frameSize, object->Sprite.ImageHeight()});
    object->FrameCount = entry.Frames;
    object->FrameWidth = object->FrameHeight = frameSize;
    object->Sprite.Position = object->Position;
    Objects.push_back(std::move(object));
  }
  ObjectCount = static_cast<int32_t>(Objects.size());
}

void TGame::LoadFontAndSign() {
  Font->LoadFont(DefaultFontFile(), 15);
  Font->SetRenderQuality(TovRenderQuality::Blended);
  Font->SetEncoding(TovTextEncoding::Utf8);
  Font->SetStyle(TovFontStyle::Bold);
  Font->SetColor(kWhite);
  Sign->LoadImage(ImagePath() + "sign.png");
  Sign->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Sign->Position = {20, 420};
}

TovTrueTypeFont& TGame::LineFont(size_t line) {
  while (LineFonts.size() <= line) {
    auto font = std::make_unique<TovTrueTypeFont>();
    font->ShareFont(*Font);
    font->SetRenderQuality(TovRenderQuality::Blended);
    font->SetEncoding(TovTextEncoding::Utf8);
    font->SetStyle(TovFontStyle::Bold);
    font->SetColor(kWhite);
    LineFonts.push_back(std::move(font));
  }
  return *LineFonts[line];
}

void TGame::Start() {
  ResultBooked = false;
  NewBest = false;
  TPlayer& player = TPlayer::Instance();
  // A jump left in the air when the player last left the game lands first, as
  // it would have while the player was away.
  for (int tick = 0; Jumping && tick < 200; ++tick) JumpTick();
  player.Figure->Position = kFigureStart;
  player.Shadow->Position = kFigureStart;
  for (auto& object : Objects) {
    object->Sprite.Position = object->Position;
    object->Sprite.Visible = true;
  }
  Level->Position = {0, 0};
  JumpHeight = 0;
  Score = 0;
  Coins = 0;
  if (Finished) {
    Finished = false;
    Paused = false;
  }
  Clock.Rebase();
}

void TGame::Finish() {
  Finished = true;
  Paused = true;
}

bool TGame::LevelEndReached() const {
  return kLevelEndX - Level->ImageWidth() >= Level->Position.x;
}

void TGame::Update() {
  if (!HasLevel()) return;
  Clock.RunDue([this](TTickKind kind) {
    if (kind == TTickKind::Jump) {
      JumpTick();
    } else if (!LevelEndReached()) {
      // Scroll ticks due after the end in the same frame are dropped: the
      // level stops exactly at its end, whatever the frame timing.
      ScrollTick();
      AnimationTick();
    }
  });
  CollectTouchedCoins();
  if (LevelEndReached()) Finish();
  HandleInput();
}

void TGame::CollectTouchedCoins() {
  const TovSprite& figure = *TPlayer::Instance().Figure;
  for (auto& object : Objects) {
    if (!SpritesCollide(figure, object->Sprite)) continue;
    Coins += 1;
    Score += kPointsPerCoin;
    object->Sprite.Visible = false;
  }
}

void TGame::HandleInput() {
  const TovSurface* display = Display();
  if (!display) return;
  if (!Paused) {
    if (display->KeyHeld[TovKey::Space] && !Jumping) StartJump();
    const bool buttonHeld =
        display->MouseHeld[TovMouseButton::Left] || display->MouseHeld[TovMouseButton::Right];
    if (buttonHeld && display->Cursor.y > kHeaderBottom && !Jumping) StartJump();
  }
  if (!Finished && display->KeyReleased[TovKey::P]) Paused = !Paused;
}

void TGame::Draw() {
  if (!HasLevel()) {
    DrawNoLevel();
    return;
  }
  Backdrop->Draw();
  Level->Draw();
  for (auto& object : Objects) object->Sprite.Draw();
  Sign->Draw();
  TPlayer& player = TPlayer::Instance();
  player.Shadow->Draw();
  player.Figure->Draw();
  if (Finished) {
    DrawResult();
  } else {
    DrawHud();
  }
}

void TGame::DrawNoLevel() {
  const TovSurface* display = Display();
  if (!display) return;
  FillScreenRect({0, 0, display->GetWidth(), display->GetHeight()}, {46, 52, 64});
  TovTrueTypeFont& line = LineFont(0);
  line.DrawText({0, 0}, kNoLevelText, TovAlign::Center, TovAlign::Center);
}

void TGame::DrawHud() {
  DrawScreenBox(HudArea.x, HudArea.y, HudArea.x + HudArea.w, HudArea.y + HudArea.h, kBlack,
                kHudAlpha);
  CoinIcon->Draw();
  LineFont(0).DrawText({HudArea.x + 10 + 30 + 5, HudArea.y + 10 + 5}, "x " + std::to_string(Coins),
                       TovAlign::None, TovAlign::None);
  LineFont(1).DrawText({HudArea.x + 10, HudArea.y + 10 + 30 + 5},
                       "Punkte: " + std::to_string(Score), TovAlign::None, TovAlign::None);
}

void TGame::DrawResult() {
  DrawScreenBox(kResultLeft, kResultTop, kResultRight, kResultBottom, kBlack, kResultAlpha);
  const std::string lines[] = {"Glueckwunsch. Level gemeistert.",
                               "Münzen gesammelt: " + std::to_string(Coins),
                               "Punkte: " + std::to_string(Score), RankLine(Score)};
  for (size_t i = 0; i < 4; ++i)
    LineFont(2 + i).DrawText({kResultTextX, kResultFirstLineY + kResultLineStep * static_cast<int32_t>(i)},
                             lines[i], TovAlign::None, TovAlign::None);
  BookResult();
  if (!NewBest) return;
  const bool fresh = LineFonts.size() <= 6;  // coloured once: a new colour renders again
  TovTrueTypeFont& line = LineFont(6);
  if (fresh) line.SetColor(kNewBestColor);
  line.DrawText({kResultTextX, kResultFirstLineY + kResultLineStep * 4}, kNewBestLine, TovAlign::None,
                TovAlign::None);
}

void TGame::BookResult() {
  if (ResultBooked) return;
  if (EarnsTrophy(Score)) Profile().Trophies += 1;
  Profile().Points += Score;
  NewBest = Records().Offer(TRecordGame::JumpAndRun, Coins);
  ResultBooked = true;
}

std::string RankLine(int32_t score) {
  if (score > kTracker) return "Ihr Rang: Fährtenleser";
  if (score > kColumbus) return "Ihr Rang: Kolumbus";
  if (score > kPathfinder) return "Ihr Rang: Pfadfinder";
  return "Sie haben leider keine Trophäe erspielt.";
}

bool EarnsTrophy(int32_t score) { return score > kPathfinder; }
