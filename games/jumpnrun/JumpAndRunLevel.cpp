#include "games/jumpnrun/JumpAndRunLevel.h"

#include <algorithm>
#include <map>

#include "appdata/Resources.h"
#include "framework/TovLogger.h"
#include "games/jumpnrun/LevelFile.h"

namespace {
constexpr TovColor kWhite{255, 255, 255};
constexpr uint8_t kShadowAlpha = 128;  // the shadow lies half transparent on the ground
constexpr int kFontSize = 15;
// The panel's coin icon, 30 x 30 at its top-left corner, and the sign in front
// of the level: fixed places of the 800 x 600 layout.
constexpr TovRect kCoinIconClip{0, 0, 30, 30};
constexpr TovVector2i kCoinIconAt{600, 100};
constexpr TovVector2i kSignAt{20, 420};

int64_t GreatestCommonDivisor(int64_t a, int64_t b) { return b == 0 ? a : GreatestCommonDivisor(b, a % b); }

// The least common multiple of the cycle so far and one more frame count; past the
// limit the cycle stays at the limit (an object then restarts early once per
// limit's worth of frames, hours of play).
int32_t CommonCycle(int32_t cycle, int32_t frames) {
  const int64_t multiple = int64_t(cycle) / GreatestCommonDivisor(cycle, frames) * frames;
  return static_cast<int32_t>(std::min<int64_t>(multiple, TJumpAndRunLevel::kAnimationCycleLimit));
}
}  // namespace

std::shared_ptr<const TJumpAndRunLevel> TJumpAndRunLevel::Load() {
  auto level = std::make_shared<TJumpAndRunLevel>();
  level->LoadLevelFile();
  level->LoadPanelPictures();
  return level;
}

void TJumpAndRunLevel::LoadLevelFile() {
  const std::string path = ExecutableDirectory() + DataPath() + "level.xml";
  TLevelFile file;
  if (!file.Read(path)) return;
  // Without its picture the level cannot be played; it then counts as missing.
  const std::string levelPicture = DataPath() + file.LevelImage;
  if (!FileExists(ExecutableDirectory() + levelPicture)) {
    Logger().LogMessage("Level file " + path + " not used: level picture " + file.LevelImage + " not found",
                        TovLogLevel::Error);
    return;
  }
  TovSprite picture;
  if (!picture.LoadImage(levelPicture)) {
    Logger().LogMessage("Level file " + path + " not used: level picture " + file.LevelImage + " cannot be read",
                        TovLogLevel::Error);
    return;
  }
  picture.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  OpaqueFrom = picture.OpaqueRowsFrom();
  if (!Level.Cut(picture)) {
    Logger().LogMessage("Level file " + path + " not used: level picture " + file.LevelImage +
                            " does not fit in memory",
                        TovLogLevel::Error);
    return;
  }
  LoadPlayer(DataPath() + file.PlayerImage);
  Backdrop.LoadImage(DataPath() + file.BackdropImage);
  Backdrop.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  LoadObjects(file, path);
}

// The figure is the sheet's left half, the shadow its right half with white
// transparent; each is its own decoded copy, converted its own way.
void TJumpAndRunLevel::LoadPlayer(const std::string& sheet) {
  Figure.LoadImage(sheet);
  const int32_t sheetWidth = Figure.ImageWidth(), sheetHeight = Figure.ImageHeight();
  Figure.SetClipRect({0, 0, sheetWidth / 2, sheetHeight});
  Figure.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Shadow.LoadImage(sheet);
  Shadow.SetClipRect({sheetWidth / 2, 0, sheetWidth / 2, sheetWidth / 2});
  Shadow.SetColorKey(kWhite);
  Shadow.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  Shadow.Alpha = kShadowAlpha;
}

void TJumpAndRunLevel::LoadObjects(const TLevelFile& file, const std::string& path) {
  std::map<std::string, const TovSprite*> strips;
  AnimationCycle = 1;
  for (size_t i = 0; i < file.Objects.size(); ++i) {
    const TLevelObjectEntry& entry = file.Objects[i];
    auto known = strips.find(entry.Image);
    const TovSprite* strip = known != strips.end() ? known->second : nullptr;
    if (!strip) {
      auto loaded = std::make_unique<TovSprite>();
      loaded->LoadImage(DataPath() + entry.Image);
      loaded->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
      strip = loaded.get();
      // A strip that failed to load is tried again by the next object naming it.
      if (loaded->Image) strips[entry.Image] = strip;
      Strips.push_back(std::move(loaded));
    }
    // A strip narrower than its frame count has frames of no pixels: the object
    // would be an invisible coin.
    if (strip->Image && entry.Frames > strip->ImageWidth()) {
      Logger().LogMessage("Level file " + path + ": object " + std::to_string(i + 1) + " (" + entry.Image +
                              ") skipped: " + std::to_string(entry.Frames) + " frames in a strip " +
                              std::to_string(strip->ImageWidth()) + " pixels wide",
                          TovLogLevel::Error);
      continue;
    }
    AnimationCycle = CommonCycle(AnimationCycle, entry.Frames);
    Objects.push_back({entry.Kind, {entry.X, entry.Y}, entry.Frames, strip->ImageWidth() / entry.Frames, strip});
  }
}

void TJumpAndRunLevel::LoadPanelPictures() {
  CoinIcon.LoadImage(DataPath() + "coin.png", kCoinIconClip);
  CoinIcon.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  CoinIcon.Position = kCoinIconAt;
  Font.LoadFont(DefaultFontFile(), kFontSize);
  Font.SetRenderQuality(TovRenderQuality::Blended);
  Font.SetEncoding(TovTextEncoding::Utf8);
  Font.SetStyle(TovFontStyle::Bold);
  Font.SetColor(kWhite);
  Sign.LoadImage(ImagePath() + "sign.png");
  Sign.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Sign.Position = kSignAt;
}
