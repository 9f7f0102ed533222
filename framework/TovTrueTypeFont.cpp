#include "framework/TovTrueTypeFont.h"

#include <map>
#include <memory>
#include <string>

#include "framework/Pixels.h"
#include "framework/TovLogger.h"
#include "framework/TovSurface.h"

namespace {
// Counts the times SDL_ttf was shut down; a handle opened before the latest
// shut-down belongs to a library that no longer exists.
uint32_t gLibrarySession = 0;

// Closes a handle when its last font lets go of it. After TTF_Quit the handle's
// library is gone and closing it would touch freed memory, so it is left alone,
// also when SDL_ttf has been started again since (a font that outlived a
// framework shut-down, such as one kept by a game for the whole run).
struct CloseFontHandle {
  uint32_t session;
  void operator()(TTF_Font* handle) const {
    if (handle && TTF_WasInit() && session == gLibrarySession) TTF_CloseFont(handle);
  }
};

struct DecodedText {
  std::u16string units;  // zero-terminated UCS-2, as SDL_ttf's UNICODE calls want it
  bool wellFormedUtf8 = true;
};

// Length of a UTF-8 sequence announced by its lead byte; 0 for a byte that cannot
// start one.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of a well-formed sequence at bytes[i..i+length), or -1.
int32_t DecodeSequence(const std::string& bytes, size_t i, size_t length) {
  if (length == 0 || i + length > bytes.size()) return -1;
  int32_t cp = static_cast<unsigned char>(bytes[i]) & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const unsigned char c = static_cast<unsigned char>(bytes[i + k]);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  const int32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < lowest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

// Reads the bytes as UTF-8 where they form it and as Latin-1 where they do not, so
// any byte string gives a text. SDL_ttf 2.0 knows only UCS-2: code points beyond it
// become U+FFFD.
DecodedText DecodeText(const std::string& bytes) {
  DecodedText out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      out.units.push_back(c);
      continue;
    }
    const size_t length = SequenceLength(c);
    const int32_t cp = DecodeSequence(bytes, i, length);
    if (cp < 0) {
      out.units.push_back(c);
      out.wellFormedUtf8 = false;
      continue;
    }
    out.units.push_back(static_cast<char16_t>(cp > 0xFFFF ? 0xFFFD : cp));
    i += length - 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u16string& units) {
  std::string out;
  for (char16_t u : units) {
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

int32_t Aligned(TovAlign align, int32_t given, int32_t targetSize, int32_t textSize) {
  switch (align) {
    case TovAlign::Start: return 0;
    case TovAlign::End: return targetSize - textSize;
    case TovAlign::Center: return (targetSize - textSize) / 2;
    default: return given;
  }
}
// The handles open now, by file and size; a handle closes with its last font.
std::map<std::string, std::weak_ptr<TTF_Font>>& OpenFonts() {
  static std::map<std::string, std::weak_ptr<TTF_Font>> open;
  return open;
}
}  // namespace

void TovFontLibraryClosing() {
  // SDL_ttf frees no open font when it quits: close this session's handles now.
  // Fonts still holding one see a dead handle; their deleter then closes nothing.
  for (auto& entry : OpenFonts())
    if (std::shared_ptr<TTF_Font> handle = entry.second.lock(); handle && TTF_WasInit())
      TTF_CloseFont(handle.get());
  ++gLibrarySession;
  OpenFonts().clear();
}

TovTrueTypeFont::~TovTrueTypeFont() {
  if (Rendered) SDL_FreeSurface(Rendered);
}

void TovTrueTypeFont::LoadFont(const std::string& fileName, int size) {
  if (fileName.empty()) {
    Logger().LogMessage("No filename specifies.", TovLogLevel::Error);
    return;
  }
  const std::string path = ExecutableDirectory() + fileName;
  if (!FileExists(path)) {
    Logger().LogMessage("File not found: " + path, TovLogLevel::Error);
    return;
  }
  // Every font of one file and size shares one open handle: the style is set on
  // the handle before each use, so sharing changes no text.
  // A handle of an earlier SDL_ttf session is dead: the session is part of the key.
  const std::string key = path + '\n' + std::to_string(size) + '\n' + std::to_string(gLibrarySession);
  std::shared_ptr<TTF_Font> shared = OpenFonts()[key].lock();
  if (!shared) {
    TTF_Font* opened = size > 0 ? TTF_OpenFont(path.c_str(), size) : nullptr;
    if (!opened) {
      const std::string reason =
          size > 0 ? TTF_GetError() : "point size " + std::to_string(size) + " is not positive";
      Logger().LogMessage("Cannot open font " + path + ": " + reason, TovLogLevel::Error);
      return;
    }
    shared.reset(opened, CloseFontHandle{gLibrarySession});
    OpenFonts()[key] = shared;
  }
  Handle = shared;
  SizeKnown = false;
  NeedsRender = true;
  SetStyle(TovFontStyle::Normal);
}

void TovTrueTypeFont::ApplyStyle() const {
  if (!Handle) return;
  int wanted = TTF_STYLE_NORMAL;
  if (HasStyle(Style, TovFontStyle::Bold)) wanted |= TTF_STYLE_BOLD;
  if (HasStyle(Style, TovFontStyle::Italic)) wanted |= TTF_STYLE_ITALIC;
  if (HasStyle(Style, TovFontStyle::Underline)) wanted |= TTF_STYLE_UNDERLINE;
  // A shared handle carries the style of whichever font set it last.
  if (TTF_GetFontStyle(Handle.get()) != wanted) TTF_SetFontStyle(Handle.get(), wanted);
}

void TovTrueTypeFont::SetStyle(TovFontStyle style) {
  if (style == Style) return;
  Style = style;
  NeedsRender = true;
  SizeKnown = false;
  ApplyStyle();
}

void TovTrueTypeFont::SetEncoding(TovTextEncoding encoding) {
  if (encoding == Encoding) return;
  Encoding = encoding;
  NeedsRender = true;
}

void TovTrueTypeFont::SetRenderQuality(TovRenderQuality quality) {
  if (quality == Quality) return;
  Quality = quality;
  NeedsRender = true;
}

void TovTrueTypeFont::SetColor(TovColor color) {
  Color = color;
  NeedsRender = true;
}

void TovTrueTypeFont::SetText(const std::string& text) {
  if (text == Text) return;
  Text = text;
  NeedsRender = true;
  SizeKnown = false;
}

void TovTrueTypeFont::Measure() {
  if (SizeKnown) return;
  MeasuredWidth = MeasuredHeight = 0;
  if (Handle) {
    ApplyStyle();
    int w = 0, h = 0;
    if (TTF_SizeText(Handle.get(), Text.c_str(), &w, &h) == 0) MeasuredWidth = w, MeasuredHeight = h;
  }
  SizeKnown = true;
}

int32_t TovTrueTypeFont::TextWidth() {
  Measure();
  return MeasuredWidth;
}

int32_t TovTrueTypeFont::TextHeight() {
  Measure();
  return MeasuredHeight;
}

int32_t TovTrueTypeFont::MeasureWidth(const std::string& text) {
  if (!Handle) return 0;
  ApplyStyle();
  int w = 0, h = 0;
  return TTF_SizeText(Handle.get(), text.c_str(), &w, &h) == 0 ? w : 0;
}

void TovTrueTypeFont::ShareFont(const TovTrueTypeFont& other) {
  if (!other.Handle || other.Handle == Handle) return;
  Handle = other.Handle;
  // Another handle may have another size: the kept rendering and size are stale.
  SizeKnown = false;
  NeedsRender = true;
}

SDL_Surface* TovTrueTypeFont::RenderSurface() const {
  TTF_Font* font = Handle.get();
  const SDL_Color color = ToSDLColor(Color);
  const bool blended = Quality == TovRenderQuality::Blended;
  if (Encoding == TovTextEncoding::Latin1)
    return blended ? TTF_RenderText_Blended(font, Text.c_str(), color)
                   : TTF_RenderText_Solid(font, Text.c_str(), color);
  const DecodedText decoded = DecodeText(Text);
  if (Encoding == TovTextEncoding::Utf8) {
    // SDL_ttf reads past the end of a cut-off UTF-8 sequence: only well-formed
    // UTF-8 reaches it.
    const std::string utf8 = decoded.wellFormedUtf8 ? Text : EncodeUtf8(decoded.units);
    return blended ? TTF_RenderUTF8_Blended(font, utf8.c_str(), color)
                   : TTF_RenderUTF8_Solid(font, utf8.c_str(), color);
  }
  const Uint16* units = reinterpret_cast<const Uint16*>(decoded.units.c_str());
  return blended ? TTF_RenderUNICODE_Blended(font, units, color)
                 : TTF_RenderUNICODE_Solid(font, units, color);
}

void TovTrueTypeFont::Render() {
  NeedsRender = false;
  if (Text.empty() || !Handle) return;
  ApplyStyle();
  SDL_Surface* raw = RenderSurface();
  ++Renders;
  if (Rendered) SDL_FreeSurface(Rendered);
  Rendered = nullptr;
  if (!raw) {
    Logger().LogMessage("Cannot render text \"" + Text + "\": " + TTF_GetError(),
                        TovLogLevel::Error);
    return;
  }
  // Without a video mode there is no display format; the plain rendering still draws.
  SDL_Surface* converted = SDL_DisplayFormatAlpha(raw);
  if (converted) {
    SDL_FreeSurface(raw);
    Rendered = converted;
  } else {
    Rendered = raw;
  }
}

SDL_Surface* TovTrueTypeFont::CurrentTarget() const {
  if (Target) return Target;
  TovSurface* display = Display();
  return display ? display->Screen : nullptr;
}

void TovTrueTypeFont::DrawText(const TovVector2i& position, const std::string& text,
                               TovAlign vertical, TovAlign horizontal) {
  if (!text.empty()) {
    SetText(text);
    if (NeedsRender) Render();
  }
  SDL_Surface* target = CurrentTarget();
  if (!Rendered || !target) return;
  int32_t x = position.x, y = position.y;
  if (vertical != TovAlign::None) y = Aligned(vertical, y, target->h, TextHeight());
  if (horizontal != TovAlign::None) x = Aligned(horizontal, x, target->w, TextWidth());
  SDL_Rect dest = MakeSdlRect(x, y, 0, 0);
  SDL_UpperBlit(Rendered, nullptr, target, &dest);
}
