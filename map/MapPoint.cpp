#include "map/MapPoint.h"

#include <algorithm>

#include "appdata/Layout.h"
#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovSurface.h"
#include "framework/TovXmlElement.h"

namespace {
// Layout of the panel, in pixels from its top-left corner.
constexpr int32_t kTitleY = 7;
constexpr int32_t kTextX = 10;          // left end of texts and lines; lines end as far from the right
constexpr int32_t kSeparatorY = 20;     // two lines, at 20 and 21
constexpr int32_t kFirstLineY = 23;
constexpr int32_t kLineSpacing = 12;
constexpr int32_t kLowerLineY = 94;     // above the click hint
constexpr int32_t kHintY = 95;
// The panel keeps 2 pixels off the marker on either side.
constexpr int32_t kPanelGap = 2;
// The whole detail picture: drawn for the largest window, a smaller one cuts it.
const TovRect kDetailArea{0, 0, 0, 0};
const TovColor kBlack{0, 0, 0};

void SetUpFont(TovTrueTypeFont& font, int size, TovFontStyle style) {
  font.LoadFont(DefaultFontFile(), size);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(style);
  font.SetColor(kBlack);
}

bool LineBreak(char c) { return c == '\n' || c == '\r'; }

// The text without the blanks before its first and after its last line break
// when only blanks stand there: <info> laid out on lines of its own starts with
// its first word, not with an empty line.
std::string WithoutOuterLineBreaks(const std::string& text) {
  const char* const blanks = " \t\r\n";
  size_t begin = text.find_first_not_of(blanks);
  if (begin == std::string::npos) begin = text.size();
  size_t end = text.find_last_not_of(blanks);
  end = end == std::string::npos ? begin : end + 1;
  if (std::none_of(text.begin(), text.begin() + begin, LineBreak)) begin = 0;
  if (std::none_of(text.begin() + end, text.end(), LineBreak)) end = text.size();
  return begin < end ? text.substr(begin, end - begin) : "";
}

void PanelLine(int32_t x1, int32_t x2, int32_t y) { DrawScreenLine(x1, y, x2, y, kBlack); }
}  // namespace

const std::string TMapPoint::ClickHint = Utf8ToLatin1("Klicken für genauere Informationen");

uint8_t MapOverlayAlpha() { return Settings.LowGraphicsMode ? 255 : 225; }

namespace {
// Every panel shows the same picture: it is loaded (its corner pixel the
// transparent colour, converted opaque) while any point lives, once.
std::shared_ptr<TovSprite> SharedPanelPicture() {
  static std::weak_ptr<TovSprite> shared;
  std::shared_ptr<TovSprite> picture = shared.lock();
  if (picture) return picture;
  picture = std::make_shared<TovSprite>();
  picture->LoadImage(ImagePath() + "mapeffect.png");
  picture->SetColorKeyFromPixel(MakeVector2i(0, 0));
  picture->ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  shared = picture;
  return picture;
}
}  // namespace

TMapPoint::TMapPoint() : PanelPicture(SharedPanelPicture()) {
  Panel.ShareImage(*PanelPicture);
  Panel.SetClipRect(PanelPicture->GetClipRect());
  SetUpFont(TitleFont, 10, TovFontStyle::Bold);
  SetUpFont(TextFont, 9, TovFontStyle::Normal);
  for (TovTrueTypeFont& font : LineFonts) {
    font.ShareFont(TextFont);
    font.SetRenderQuality(TovRenderQuality::Blended);
    font.SetEncoding(TovTextEncoding::Latin1);
    font.SetColor(kBlack);
  }
}

void TMapPoint::LoadPictures() {
  TMarkerPictures own;
  LoadPictures(own);
}

void TMapPoint::LoadPictures(TMarkerPictures& markerPictures) {
  if (Info.ImageFile.empty()) return;
  auto known = markerPictures.find(Info.ImageFile);
  if (known == markerPictures.end()) {
    auto picture = std::make_shared<TovSprite>();
    if (picture->LoadImage(DataPath() + Info.ImageFile))
      picture->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
    else
      picture.reset();
    known = markerPictures.emplace(Info.ImageFile, picture).first;
  }
  MarkerPicture = known->second;
  if (!MarkerPicture) return;
  Marker.ShareImage(*MarkerPicture);
  const int32_t w = Marker.ImageWidth(), h = Marker.ImageHeight();
  Info.NormalRect = MakeRect(0, 0, w / 2, h);
  Info.HoverRect = MakeRect(w / 2, 0, w / 2, h);
  Marker.Origin = MakeVector2i(w / 4, h / 2);
  Marker.SetClipRect(Info.NormalRect);
}

void TMapPoint::OpenPicture() {
  if (Picture.Image || PictureFailed || Info.PictureFile.empty()) return;
  if (!Picture.LoadImage(DataPath() + Info.PictureFile, kDetailArea)) {
    PictureFailed = true;
    Picture.Unload();
    return;
  }
  Picture.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
}

bool TMapPoint::PointerOver() const {
  TovSurface* display = Display();
  return display && display->Cursor.y >= kMapTop && Marker.MouseOver();
}

bool TMapPoint::Clicked() const { return PointerOver() && InputHelper && InputHelper->Mouse->LeftReleased(); }

void TMapPoint::PrepareTexts() {
  for (std::string& line : InfoLines) line.clear();
  // Each paragraph (text between line breaks: LF, CR LF or CR, without the
  // blanks that follow a break) is cut into pieces of InfoLineLength characters;
  // other control characters, which the font draws as boxes, become blanks.
  int k = 0;
  std::string paragraph;
  auto flush = [&] {
    for (size_t start = 0; k < InfoLineCount && (start == 0 || start < paragraph.size());
         start += InfoLineLength)
      InfoLines[k++] = paragraph.substr(start, InfoLineLength);
    paragraph.clear();
  };
  const std::string text = WithoutOuterLineBreaks(Info.InfoText);
  for (size_t i = 0; i < text.size() && k < InfoLineCount; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\r') {
      flush();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      // The blanks after a break indent the XML, not the text.
      while (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) ++i;
    } else {
      paragraph += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
  }
  if (!paragraph.empty() && k < InfoLineCount) flush();
  TitleWidth = TitleFont.MeasureWidth(Info.Title);
  HintWidth = TextFont.MeasureWidth(ClickHint);
}

const std::string& TMapPoint::InfoLine(int k) const {
  static const std::string kNone;
  return k >= 0 && k < InfoLineCount ? InfoLines[k] : kNone;
}

void TMapPoint::DrawInfo() {
  // A hidden marker is under no pointer; it shows its normal frame when it returns.
  Hovered = Marker.Visible && PointerOver();
  Marker.SetClipRect(Hovered ? Info.HoverRect : Info.NormalRect);
  if (!Hovered) return;
  Panel.Alpha = MapOverlayAlpha();
  PlacePanel();
  Panel.Draw();
  DrawPanelTexts();
}

void TMapPoint::PlacePanel() {
  const int32_t left = Marker.Position.x - Marker.Origin.x;
  const int32_t top = Marker.Position.y - Marker.Origin.y;
  const int32_t frame = Info.NormalRect.w;
  Panel.Position = MakeVector2i(left + frame + kPanelGap, top + kPanelGap);
  if (Panel.Position.y + Panel.Height() >= kLayoutHeight) Panel.Position.y = kLayoutHeight - Panel.Height();
  if (Panel.Position.x + Panel.Width() >= kLayoutWidth)
    Panel.Position.x -= Panel.Width() + frame + 2 * kPanelGap;
}

void TMapPoint::DrawPanelTexts() {
  const int32_t x = Panel.Position.x, y = Panel.Position.y, width = Panel.Width();
  TitleFont.DrawText(MakeVector2i(x + (width - TitleWidth) / 2, y + kTitleY), Info.Title, TovAlign::None,
                     TovAlign::None);
  PanelLine(x + kTextX, x + width - kTextX, y + kSeparatorY);
  PanelLine(x + kTextX, x + width - kTextX, y + kSeparatorY + 1);
  if (Info.Clickable) PanelLine(x + kTextX, x + width - kTextX, y + kLowerLineY);
  for (int k = 0; k < InfoLineCount; ++k) {
    if (InfoLines[k].empty()) continue;  // a blank line between paragraphs
    LineFonts[k].DrawText(MakeVector2i(x + kTextX, y + kFirstLineY + kLineSpacing * k), InfoLines[k],
                          TovAlign::None, TovAlign::None);
  }
  if (Info.Clickable)
    TextFont.DrawText(MakeVector2i(x + (width - HintWidth) / 2, y + kHintY), ClickHint, TovAlign::None,
                      TovAlign::None);
}
