/*
 * Tests TovButton against a generated two-look sheet written beside the real font for each test
 * process. Caption placement is checked by drawing the same picture and text by hand and comparing
 * screen bytes; further cases cover reuse of the rendered caption, resource sharing between
 * buttons, hover and click timing, and a button whose image is missing. SetUp writes the sheet and
 * TearDown removes it, while Screen and Clear let each case capture and reset the display surface
 * between draws.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TovButton.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"
#include "support/Screenshot.h"

namespace {
// A 312x37 sheet: the normal look (grey) left, the hovered look (orange) right.
std::string ButtonSheet() {
  // Packed RGBA with red in the top byte: columns 0..155 grey, 156..311 orange.
  std::vector<uint32_t> rgba(312 * 37);
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 312; ++x) rgba[y * 312 + x] = x < 156 ? 0xB0B0B0FF : 0xE0A458FF;
  return fixtures::EncodePng(312, 37, rgba);
}

class ButtonTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The sheet goes beside the real font: the button loads both by relative name.
    // CTest runs the cases in parallel processes: one sheet file per process.
    sheet = "../resources/images/button_test_" + std::to_string(getpid()) + ".png";
    sheetPath = ExecutableDirectory() + sheet;
    FILE* out = fopen(sheetPath.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    const std::string bytes = ButtonSheet();
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
  }
  void TearDown() override {
    std::remove(sheetPath.c_str());
    WindowTest::TearDown();
  }
  std::vector<uint8_t> Screen() {
    SDL_Surface* s = display->Screen;
    // Copies pitch * h bytes, padding included, so two copies are equal only if every row's bytes
    // match.
    std::vector<uint8_t> copy(static_cast<size_t>(s->pitch) * s->h);
    std::memcpy(copy.data(), s->pixels, copy.size());
    return copy;
  }
  void Clear() { SDL_FillRect(display->Screen, nullptr, 0); }

  std::string sheet;
  std::string sheetPath;
};
}  // namespace

// The caption starts at Position + (size - caption size) / 2 with the division
// rounding toward zero, also when the caption is wider than the button.
TEST_F(ButtonTest, CentresTheCaptionWithTruncatingDivision) {
  TovButton button;
  button.LoadImage(sheet, MakeRect(0, 0, 156, 37));
  button.LoadFont(DefaultFontFile(), 12);
  EXPECT_EQ(button.Font->GetStyle(), TovFontStyle::Bold);
  // Three captions one character apart, so on each width at least one leaves an odd difference
  // between button and caption width; at 20 px the difference is negative.
  const char* candidates[] = {"Stadtplan erkunden", "Stadtplan erkunden!", "Stadtplan erkunden!!"};
  for (int buttonWidth : {156, 20}) {
    bool oddSeen = false;
    for (const char* caption : candidates) {
      button.SetClipRect(MakeRect(0, 0, buttonWidth, 37));
      button.Position = MakeVector2i(322, 200);
      button.Caption = caption;
      Clear();
      button.Draw();
      const std::vector<uint8_t> drawn = Screen();

      const int tw = button.Font->MeasureWidth(caption), th = button.Font->TextHeight();
      const int dx = buttonWidth - tw, dy = 37 - th;
      oddSeen = oddSeen || dx % 2 != 0;
      // Half the difference, truncated toward zero: dx = -7 gives -3, not -4.
      const int x = 322 + (dx < 0 ? -((-dx) / 2) : dx / 2), y = 200 + dy / 2;
      TovButton reference;  // same picture and font, caption drawn by hand
      reference.ShareResources(button);
      reference.SetClipRect(MakeRect(0, 0, buttonWidth, 37));
      Clear();
      reference.Sprite->Position = MakeVector2i(322, 200);
      reference.Sprite->Draw();
      // The rendering settings the button is expected to use are set by hand, then the two screens
      // are compared byte for byte.
      reference.Font->SetRenderQuality(TovRenderQuality::Blended);
      reference.Font->SetEncoding(TovTextEncoding::Latin1);
      reference.Font->SetStyle(TovFontStyle::Bold);
      reference.Font->DrawText(MakeVector2i(x, y), caption, TovAlign::None, TovAlign::None);
      EXPECT_TRUE(drawn == Screen()) << caption << " on " << buttonWidth << " px at " << x;
    }
    EXPECT_TRUE(oddSeen) << "some caption leaves an odd difference on " << buttonWidth << " px";
  }
}

TEST_F(ButtonTest, AnEmptyCaptionDrawsTheLastCaptionAgain) {
  TovButton button;
  button.LoadImage(sheet, MakeRect(0, 0, 156, 37));
  button.LoadFont(DefaultFontFile(), 12);
  button.Caption = "Quiz";
  button.Draw();
  const std::vector<uint8_t> first = Screen();
  Clear();
  // An empty caption must make Draw reuse the text already rendered: the screens match and the
  // font reports a single render.
  button.Caption = "";
  button.Draw();
  EXPECT_TRUE(first == Screen());
  EXPECT_EQ(button.Font->RenderCount(), 1);
}

// The copy borrows the template's image and font handle; after it is destroyed, the template must
// still draw from both.
TEST_F(ButtonTest, SharedResourcesAreDecodedOnceAndOutliveTheBorrowersFont) {
  auto templ = std::make_unique<TovButton>();
  templ->LoadImage(sheet, MakeRect(0, 0, 156, 37));
  templ->LoadFont(DefaultFontFile(), 12);
  {
    TovButton other;
    other.ShareResources(*templ);
    EXPECT_EQ(other.Sprite->Image, templ->Sprite->Image);
    EXPECT_TRUE(other.Sprite->SharesImage);
    EXPECT_EQ(other.Font->FontHandle(), templ->Font->FontHandle());
    other.LoadFont(DefaultFontFile(), 12);  // loaded again, as the menus do: still one handle
    EXPECT_EQ(other.Font->FontHandle(), templ->Font->FontHandle());
    TovButton larger;
    larger.LoadFont(DefaultFontFile(), 13);
    EXPECT_NE(larger.Font->FontHandle(), templ->Font->FontHandle()) << "one handle per file and size";
    other.Caption = "Spiele";
    other.Draw();
  }
  templ->Caption = "Karte";
  templ->Draw();  // image and handle are intact: ASan would report otherwise
  // The borrower's drawing of its caption must not count on the template's font: only one caption
  // was rendered through it.
  EXPECT_EQ(templ->Font->RenderCount(), 1);
}

TEST_F(ButtonTest, HoverPicksTheClipAndAClickLastsOneFrame) {
  TovButton button;
  button.LoadImage(sheet, MakeRect(0, 0, 156, 37));
  button.LoadFont(DefaultFontFile(), 12);
  button.Caption = "Stadtplan";
  button.Position = MakeVector2i(100, 100);
  button.Draw();  // the sprite takes the button's position when drawn
  // At 156x37 from (100, 100) the button covers x 100..255 and y 100..136, so (255, 136) is its
  // last pixel and the click at 256 below falls just outside.
  TestInput::MoveMouse(255, 136);
  display->Flip();
  ASSERT_TRUE(button.MouseOver());
  // The clip on the sheet's right half draws the orange look, whose red channel is 0xE0.
  button.SetClipRect(MakeRect(156, 0, 156, 37));
  Clear();
  button.Draw();
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(display->Screen, 100, 100), display->Screen->format, &r, &g, &b);
  EXPECT_EQ(r, 0xE0);
  EXPECT_FALSE(button.Clicked());
  TovButton normal;
  normal.ShareResources(button);
  normal.LoadFont(DefaultFontFile(), 12);
  normal.Caption = "M\xfcnzsammler";
  normal.SetClipRect(MakeRect(0, 0, 156, 37));  // sharing borrows the image, not the clip
  normal.Position = MakeVector2i(100, 150);
  normal.Draw();
  SavePng(display->Screen, ScreenshotDir() + "button_hover_and_normal.png");

  // Clicked turns true only on the frame after the release and false again on the next frame.
  TestInput::PressButton(SDL_BUTTON_LEFT);
  display->Flip();
  EXPECT_FALSE(button.Clicked()) << "holding is not a click";
  TestInput::ReleaseButton(SDL_BUTTON_LEFT);
  display->Flip();
  EXPECT_TRUE(button.Clicked());
  display->Flip();
  EXPECT_FALSE(button.Clicked());

  TestInput::Click(256, 136);  // one past the right edge
  display->Flip();
  EXPECT_FALSE(button.MouseOver());
  EXPECT_FALSE(button.Clicked());
}

TEST_F(ButtonTest, WithoutAPictureItIsNeverClicked) {
  TovButton button;
  // The file does not exist, so the button has no size, no point is over it, and the load failure
  // is logged once.
  button.LoadImage("../resources/images/no_such_button.png");
  button.Position = MakeVector2i(0, 0);
  button.Draw();
  TestInput::Click(0, 0);
  display->Flip();
  EXPECT_FALSE(button.MouseOver());
  EXPECT_FALSE(button.Clicked());
  EXPECT_EQ(CountLogLines("no_such_button.png"), 1);
}
