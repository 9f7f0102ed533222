/*
 * Exercises the TrueType text object against real surfaces: a fixture loads the default font at 14
 * points in Latin-1 and hands out 32-bit target surfaces that it frees afterwards, and the tests
 * draw into them and compare pixels. The render counter shows when a draw renders its text again
 * and when it reuses the last rendering. Alignment, measuring, encodings, render quality, failed
 * loads, handle sharing and teardown after library shutdown each get their own test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TovTrueTypeFont.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"

namespace {
class FontTest : public WindowTest {
 protected:
  // Every test starts with a usable 14-point font, and the assertion stops a test early when the
  // default font file cannot be loaded.
  void SetUp() override {
    WindowTest::SetUp();
    font = std::make_unique<TovTrueTypeFont>();
    font->LoadFont(DefaultFontFile(), 14);
    ASSERT_TRUE(font->HasFont());
    font->SetEncoding(TovTextEncoding::Latin1);
  }
  // The font is destroyed first, while the surfaces it may draw into and the window still exist,
  // and only then are the surfaces made by Target freed.
  void TearDown() override {
    font.reset();
    for (SDL_Surface* s : targets) SDL_FreeSurface(s);
    WindowTest::TearDown();
  }
  // Each surface is remembered so that TearDown frees it, and the returned pointer stays valid for
  // the whole test.
  SDL_Surface* Target(int w, int h) {
    targets.push_back(fixtures::MakeSurface(w, h, 32));
    return targets.back();
  }
  // Rows are compared through each surface's pitch because a row may carry padding past w * 4
  // bytes. The four bytes per pixel match the 32-bit surfaces that Target makes.
  static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
      if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                      static_cast<uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
        return false;
    return true;
  }
  // Number of pixels of the surface whose red, green or blue exceeds 0.
  static int Lit(SDL_Surface* s, uint32_t channelMask = 0xFFFFFF) {
    int n = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) n += (GetPixel(s, x, y) & channelMask) != 0;
    return n;
  }
  std::unique_ptr<TovTrueTypeFont> font;
  std::vector<SDL_Surface*> targets;
};

// This position is shared by the draws aligned None on both axes, so their rendering starts at the
// target's top-left corner.
const TovVector2i kOrigin{0, 0};

#if defined(__SANITIZE_ADDRESS__)
// Leak detection is off for the lifetime of one object, so allocations made inside its scope are
// not reported. Without AddressSanitizer the type is empty and the scope does nothing.
struct LeakCheckPause {
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
};
#else
struct LeakCheckPause {};
#endif
}  // namespace

TEST_F(FontTest, RendersOnlyAfterSomethingChanged) {
  struct Step {
    const char* what;
    std::function<void(TovTrueTypeFont&)> change;
    const char* text;
    int64_t renders;
  };
  // Each step applies its change, draws, and checks the running render count. A new text or any
  // SetColor call renders again, while style, encoding and quality count only when the value
  // differs. An empty text renders nothing yet keeps the pending change for the next text, and
  // SetText of the current bytes does not render.
  const Step steps[] = {
      {"first text", [](TovTrueTypeFont&) {}, "Hallo", 1},
      {"same text", [](TovTrueTypeFont&) {}, "Hallo", 1},
      {"other text", [](TovTrueTypeFont&) {}, "Welt", 2},
      {"same colour again", [](TovTrueTypeFont& f) { f.SetColor(MakeColor(0, 0, 0)); }, "Welt", 3},
      {"empty text while marked", [](TovTrueTypeFont& f) { f.SetColor(MakeColor(9, 9, 9)); }, "", 3},
      {"then a text", [](TovTrueTypeFont&) {}, "Welt", 4},
      {"same style", [](TovTrueTypeFont& f) { f.SetStyle(TovFontStyle::Normal); }, "Welt", 4},
      {"bold", [](TovTrueTypeFont& f) { f.SetStyle(TovFontStyle::Bold); }, "Welt", 5},
      {"same encoding", [](TovTrueTypeFont& f) { f.SetEncoding(TovTextEncoding::Latin1); }, "Welt", 5},
      {"utf-8", [](TovTrueTypeFont& f) { f.SetEncoding(TovTextEncoding::Utf8); }, "Welt", 6},
      {"same quality", [](TovTrueTypeFont& f) { f.SetRenderQuality(TovRenderQuality::Solid); }, "Welt", 6},
      {"blended", [](TovTrueTypeFont& f) { f.SetRenderQuality(TovRenderQuality::Blended); }, "Welt", 7},
      {"SetText of the same bytes", [](TovTrueTypeFont& f) { f.SetText("Welt"); }, "Welt", 7},
  };
  for (const Step& s : steps) {
    s.change(*font);
    font->DrawText(kOrigin, s.text, TovAlign::None, TovAlign::None);
    EXPECT_EQ(font->RenderCount(), s.renders) << s.what;
  }
  EXPECT_EQ(font->GetText(), "Welt");
}

TEST_F(FontTest, AnEmptyTextDrawsTheLastRenderingInItsOldColour) {
  SDL_Surface* target = Target(120, 30);
  font->SetTarget(target);
  font->SetColor(MakeColor(255, 0, 0));
  font->DrawText(kOrigin, "Punkte: ", TovAlign::None, TovAlign::None);
  // These are the red pixels of the first rendering, the count that the empty draw must reproduce.
  const int red = Lit(target, 0xFF0000);
  ASSERT_GT(red, 10);
  // Clearing the target makes the later counts come only from the empty draw.
  SDL_FillRect(target, nullptr, 0);
  font->SetColor(MakeColor(0, 0, 255));
  // An empty text blits the stored rendering again without rendering in the new blue, so the red
  // count returns and no blue appears.
  font->DrawText(kOrigin, "", TovAlign::None, TovAlign::None);
  EXPECT_EQ(Lit(target, 0xFF0000), red);
  EXPECT_EQ(Lit(target, 0x0000FF), 0);
  EXPECT_EQ(font->GetText(), "Punkte: ");
}

// An aligned draw must put the rendering exactly where an unaligned draw at the
// computed place puts it; division rounds toward zero, also for a text wider than
// its target.
TEST_F(FontTest, AlignsAgainstItsTarget) {
  font->SetColor(MakeColor(255, 255, 255));
  font->SetText("Stadtplan");
  const int tw = font->TextWidth(), th = font->TextHeight();
  ASSERT_GT(tw, 20);
  struct Case {
    int w, h;
    TovAlign vertical, horizontal;
    int x, y;
  };
  // tw - narrow is odd either way; for example, tw 51 gives narrow 10 and a difference of -41.
  // Centring then gives -41 / 2 = -20, truncated toward zero, which equals -(41 / 2).
  const int narrow = tw % 2 ? 10 : 11;  // odd and negative difference: -x.5 rounds up
  // DrawText takes vertical before horizontal. An axis aligned None keeps the given 7 or 5, Start
  // puts 0, End puts the target size minus the text size, and Center halves that difference.
  const Case cases[] = {
      {200, 61, TovAlign::End, TovAlign::End, 200 - tw, 61 - th},
      {200, 61, TovAlign::Start, TovAlign::Center, (200 - tw) / 2, 0},
      {201, 60, TovAlign::Center, TovAlign::None, 7, (60 - th) / 2},
      {narrow, 40, TovAlign::None, TovAlign::Center, -((tw - narrow) / 2), 5},
  };
  for (const Case& c : cases) {
    SDL_Surface* aligned = Target(c.w, c.h);
    SDL_Surface* placed = Target(c.w, c.h);
    font->SetTarget(aligned);
    font->DrawText(MakeVector2i(7, 5), "Stadtplan", c.vertical, c.horizontal);
    font->SetTarget(placed);
    font->DrawText(MakeVector2i(c.x, c.y), "Stadtplan", TovAlign::None, TovAlign::None);
    // Checking that the placed copy has lit pixels keeps two blank surfaces from passing as equal.
    EXPECT_GT(Lit(placed), 0);
    EXPECT_TRUE(SamePixels(aligned, placed)) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
  }
  // All eight draws use the same text, so changing the target or the alignment never renders
  // again.
  EXPECT_EQ(font->RenderCount(), 1);
}

TEST_F(FontTest, DrawsOnTheDisplayByDefault) {
  // Without SetTarget the text lands on the display's screen, aligned End on both axes into its
  // bottom-right corner. The loops assume an 800 by 600 screen.
  SDL_FillRect(display->Screen, nullptr, 0);
  font->SetColor(MakeColor(255, 255, 255));
  font->DrawText(kOrigin, "Ende", TovAlign::End, TovAlign::End);
  const int th = font->TextHeight(), tw = font->TextWidth();
  int lit = 0, outside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const bool on = (GetPixel(display->Screen, x, y) & 0xFFFFFF) != 0;
      lit += on;
      // A lit pixel left of or above the text's box would mean the aligned position is off.
      outside += on && (x < 800 - tw || y < 600 - th);
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(FontTest, MeasuresBytesAsLatin1) {
  font->SetText("Dom");
  int w = 0, h = 0;
  // SDL_ttf's TTF_SizeText measures Latin-1 bytes, so it gives the expected size for the fixture's
  // encoding.
  TTF_SizeText(font->FontHandle(), "Dom", &w, &h);
  EXPECT_EQ(font->TextWidth(), w);
  EXPECT_EQ(font->TextHeight(), h);
  EXPECT_EQ(font->MeasureWidth("Dom"), w);
  EXPECT_EQ(font->MeasureWidth(""), 0);
  // In Latin-1 each byte is measured as its own character, so the two-byte sequence comes out
  // wider than the single byte.
  EXPECT_GT(font->MeasureWidth("M\xc3\xbcnze"), font->MeasureWidth("M\xfcnze"));
  font->SetStyle(TovFontStyle::Bold);
  EXPECT_GT(font->TextWidth(), w) << "a style change is measured";

  // A font that never loaded a file measures every text as 0 by 0.
  TovTrueTypeFont none;
  none.SetText("Dom");
  EXPECT_EQ(none.TextWidth(), 0);
  EXPECT_EQ(none.TextHeight(), 0);
  EXPECT_EQ(none.MeasureWidth("Dom"), 0);
}

TEST_F(FontTest, EveryEncodingDrawsTheSameWord) {
  struct Case {
    TovTextEncoding encoding;
    const char* bytes;
  };
  // Each case builds its own font, so every render count starts at zero. The Unicode encoding
  // reads the same bytes as UTF-8, so all five cases must match the first rendering pixel for
  // pixel.
  const Case cases[] = {
      {TovTextEncoding::Latin1, "M\xfcnzsammler \xF0"},
      {TovTextEncoding::Utf8, "M\xc3\xbcnzsammler \xc3\xb0"},
      {TovTextEncoding::Unicode, "M\xc3\xbcnzsammler \xc3\xb0"},
      {TovTextEncoding::Utf8, "M\xfcnzsammler \xF0"},  // not UTF-8: read as Latin-1
      {TovTextEncoding::Unicode, "M\xfcnzsammler \xF0"},
  };
  SDL_Surface* reference = nullptr;
  for (const Case& c : cases) {
    TovTrueTypeFont f;
    f.LoadFont(DefaultFontFile(), 14);
    f.SetColor(MakeColor(255, 255, 255));
    f.SetEncoding(c.encoding);
    SDL_Surface* target = Target(160, 30);
    f.SetTarget(target);
    f.DrawText(kOrigin, c.bytes, TovAlign::None, TovAlign::None);
    EXPECT_EQ(f.RenderCount(), 1);
    // The first case's surface becomes the reference that the later cases compare with.
    if (!reference) reference = target;
    EXPECT_GT(Lit(target), 20);
    EXPECT_TRUE(SamePixels(reference, target)) << int(c.encoding) << " " << c.bytes;
  }
}

TEST_F(FontTest, BlendedTextHasSoftEdges) {
  // Draws white text on a black target and counts the pixels whose lowest byte is neither 0 nor
  // 255. Solid rendering yields only full or empty pixels, while blended rendering gives
  // in-between shades at glyph edges.
  auto shades = [&](TovRenderQuality quality) {
    SDL_Surface* target = Target(80, 30);
    SDL_FillRect(target, nullptr, 0);
    font->SetTarget(target);
    font->SetColor(MakeColor(255, 255, 255));
    font->SetRenderQuality(quality);
    font->DrawText(kOrigin, "Zeughaus", TovAlign::None, TovAlign::None);
    int partial = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 80; ++x) {
        const uint32_t v = GetPixel(target, x, y) & 0xFF;
        partial += v > 0 && v < 255;
      }
    return partial;
  };
  EXPECT_EQ(shades(TovRenderQuality::Solid), 0);
  EXPECT_GT(shades(TovRenderQuality::Blended), 10);
}

TEST_F(FontTest, UnusableFontFilesLeaveTheFontWithoutHandle) {
  ScratchTree tree;
  // A text file under a font name, which the font library cannot open.
  tree.WriteFile("resources/fonts/notes.ttf", "not a font at all\n");
  struct Case {
    std::string name;
    int size;
    std::string logged;
  };
  FILE* in = fopen("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "rb");
  ASSERT_NE(in, nullptr);
  // Reads up to 1 MiB of a real font file, and the string is shrunk to the bytes actually read.
  std::string whole(1 << 20, '\0');
  whole.resize(fread(whole.data(), 1, whole.size(), in));
  fclose(in);
  // The first 2048 bytes form a truncated font. The whole copy is valid but is loaded with point
  // size 0.
  tree.WriteFile("resources/fonts/cut.ttf", whole.substr(0, 2048));
  tree.WriteFile("resources/fonts/zero.ttf", whole);
  // Names are resolved against the binary's directory, so the logged paths start with it.
  const std::string dir = tree.BinDir() + "../resources/fonts/";
  // The cases are an empty name, a missing file, non-font content, a truncated font, and a good
  // font at size 0, and each one logs its own line.
  const Case cases[] = {
      {"", 12, "No filename specifies."},
      {"../resources/fonts/none.ttf", 12, "File not found: " + dir + "none.ttf"},
      {"../resources/fonts/notes.ttf", 12, "Cannot open font " + dir + "notes.ttf: "},
      {"../resources/fonts/cut.ttf", 12, "Cannot open font " + dir + "cut.ttf: "},
      {"../resources/fonts/zero.ttf", 0, "Cannot open font " + dir + "zero.ttf: point size 0"},
  };
  for (const Case& c : cases) {
    TovTrueTypeFont f;
    f.LoadFont(c.name, c.size);
    EXPECT_FALSE(f.HasFont()) << c.name;
    // Each case writes its message exactly once, and together the five make up all the error lines
    // counted after the loop.
    EXPECT_EQ(CountLogLines(c.logged), 1) << c.logged;
    SDL_FillRect(display->Screen, nullptr, 0);
    // Drawing without a handle renders nothing, even when aligned.
    f.DrawText(kOrigin, "Text", TovAlign::Center, TovAlign::Center);
    EXPECT_EQ(f.RenderCount(), 0);
  }
  EXPECT_EQ(CountLogLines("- Error"), 5);
}

// Each font holds a reference to its handle; the handle is closed with the last one.
TEST_F(FontTest, SharedHandlesAreClosedOnceByTheirLastUser) {
  auto owner = std::make_unique<TovTrueTypeFont>();
  owner->LoadFont(DefaultFontFile(), 12);
  TovTrueTypeFont borrower;
  borrower.SetEncoding(TovTextEncoding::Latin1);
  borrower.SetColor(MakeColor(255, 255, 255));
  // ShareFont makes the borrower use the owner's handle instead of loading its own.
  borrower.ShareFont(*owner);
  EXPECT_EQ(borrower.FontHandle(), owner->FontHandle());
  TovTrueTypeFont nothing;
  borrower.ShareFont(nothing);  // a font without a handle changes nothing
  EXPECT_EQ(borrower.FontHandle(), owner->FontHandle());

  owner->LoadFont(DefaultFontFile(), 16);  // replaces only the owner's reference
  EXPECT_NE(borrower.FontHandle(), owner->FontHandle());
  owner.reset();
  SDL_Surface* target = Target(100, 30);
  borrower.SetTarget(target);
  borrower.DrawText(kOrigin, "Annakirche", TovAlign::None, TovAlign::None);
  EXPECT_GT(Lit(target), 0) << "the shared handle is still open";
  // The measured height comes from the shared 12-point handle, which outlived its owner.
  EXPECT_EQ(borrower.TextHeight(), TTF_FontHeight(borrower.FontHandle()));
}

TEST(FontLifetime, AFontFreedAfterShutdownDoesNotTouchTheClosedLibrary) {
  // The dummy driver lets the window open without a display, and the final 0 keeps any driver
  // already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  FrameworkStartup();
  ASSERT_TRUE(App->CreateWindow(64, 64, 32, false));
  // This test runs its own framework startup and shutdown instead of using the fixture, because it
  // must shut the framework down while a font still exists.
  auto font = std::make_unique<TovTrueTypeFont>();
  {
    // The handle's own memory is abandoned on purpose once SDL_ttf has shut down.
    [[maybe_unused]] LeakCheckPause pause;
    // Only the load, which allocates the handle, runs with leak checks paused.
    font->LoadFont(DefaultFontFile(), 10);
  }
  font->SetEncoding(TovTextEncoding::Latin1);
  // The font uses its handle to render once before the library shuts down.
  font->DrawText(kOrigin, "x", TovAlign::None, TovAlign::None);
  FrameworkShutdown();
  font.reset();  // ASan reports a use after free here if the handle were closed now
}
