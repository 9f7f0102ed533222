// Drives the whole program frame by frame: start-up with the real resources (in a
// scratch tree, so settings written by a test never touch the build's), clicks and
// keys at window coordinates, frames stepped without the frame-rate limit, and
// the state and pixels read back. Best results go to a data folder in the same
// scratch tree: every scenario starts without any.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Program.h"
#include "framework/TovButton.h"
#include "framework/TovSprite.h"
#include "games/BasicGame.h"
#include "support/Harness.h"

class ScenarioTest : public FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program (the settings file may be written before).
  void Start();
  void Frames(int count);
  // A left click: the event is pumped at the end of one frame, handled in the next.
  void ClickAt(int x, int y);
  void HoverAt(int x, int y);
  // A left click on the middle of a widget, wherever its screen put it: the place
  // comes from the widget. A widget without a picture (nothing to click) fails.
  void ClickOn(const TovSprite& sprite);
  void ClickOn(const TovButton& button);
  // The back button shared by every screen but the main menu.
  void ClickBack();
  void Key(SDLKey key);
  // Pixel colour of the screen as r, g, b.
  TovColor PixelAt(int x, int y);
  // A digest of the screen's pixels in the rectangle: equal pictures, equal digests.
  uint64_t RegionDigest(int x, int y, int w, int h);
  // From the main menu, opens the city map as a game's look at it (the screen
  // QuizMap): the games menu's quiz, replaced by a game that asks for the map in
  // its first frame.
  void OpenMapLook();
  void Screenshot(const std::string& name);
  void WriteSettings(const std::string& xml);
  std::string SettingsFileText();

  TActiveScreen Screen() const { return Shell().ActiveScreen; }
  TActiveGame Game() const { return Shell().ActiveGame; }

  std::unique_ptr<ScratchTree> tree;
  std::unique_ptr<TProgram> program;
  bool started = false;

 private:
  std::string DataHomeBefore;
};

// Window coordinates for tests that click a place rather than a widget (and for
// the layout checks themselves). Centre of a large menu button at the given y in
// an 800 pixel wide layout.
constexpr int kButtonX = (800 - 156) / 2 + 78;
constexpr int ButtonY(int top) { return top + 18; }
// Centre of the back button in an 800 pixel wide layout.
constexpr int kBackX = 800 - 55 + 20, kBackY = 40;
