#include "games/memory/MemoryArt.h"

#include <string>

#include "appdata/Resources.h"
#include "framework/TovLogger.h"
#include "games/memory/MemoryDeal.h"

namespace {
// The sheet holds the two backs above the 15 pictures, in 80 x 80 tiles.
constexpr int32_t kSheetWidth = kCardSize * kMemoryPictures, kSheetHeight = 2 * kCardSize;
constexpr int32_t kFontSize = 13;
const TovColor kWhite{255, 255, 255};

// A sheet with its image, or one without any when the file cannot be used.
std::unique_ptr<TovSprite> LoadCardSheet() {
  auto sheet = std::make_unique<TovSprite>();
  sheet->LoadImage(ImagePath() + "memory.png");
  if (sheet->Image && (sheet->ImageWidth() < kSheetWidth || sheet->ImageHeight() < kSheetHeight)) {
    // A sheet without room for every tile would show cut or blank cards; the game
    // treats it as missing.
    Logger().LogMessage("Invalid card sheet " + ExecutableDirectory() + ImagePath() + "memory.png: " +
                            std::to_string(sheet->ImageWidth()) + " x " + std::to_string(sheet->ImageHeight()) +
                            " pixels, needs at least " + std::to_string(kSheetWidth) + " x " +
                            std::to_string(kSheetHeight),
                        TovLogLevel::Error);
    return std::make_unique<TovSprite>();
  }
  sheet->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  return sheet;
}
}  // namespace

void SetUpMemoryFont(TovTrueTypeFont& font) {
  font.SetRenderQuality(TovRenderQuality::Solid);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(kWhite);
}

TMemoryArt::TMemoryArt() {
  Font.LoadFont(DefaultFontFile(), kFontSize);
  SetUpMemoryFont(Font);
  CardSheet = LoadCardSheet();
}
