/*
 * Builds a throwaway resource tree for one fuzz process and points the framework's
 * executable-directory lookup at its bin folder. The destructor restores that lookup and deletes
 * the tree. The constructor must run before any loader: it makes the folders, opens the log once
 * through a link to /dev/null while the tree is the working folder, then goes back to the starting
 * folder. WriteData and WriteStandIns fill the tree between inputs. OpenWindow starts the
 * framework and its window once per process under SDL's dummy drivers.
 */
#include "FuzzTree.h"

#include <SDL/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "framework/TAppContainer.h"
#include "framework/TovLogger.h"
#include "framework/Types.h"

namespace fs = std::filesystem;

TFuzzTree::TFuzzTree() {
  std::string pattern = (fs::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, which is why it writes through data(). A null
  // return means no folder was made.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  Root = pattern;
  fs::create_directories(Root + "/bin");
  fs::create_directories(Root + "/resources/data");
  fs::create_directories(Root + "/resources/images");
  // This is read before the override below, so it still resolves against the real executable's
  // folder.
  BuiltResources = ExecutableDirectory() + "../resources/";
  // The log is named after the executable and opened in the working folder on first
  // use: it is opened here, and the working folder given back, so that libFuzzer still
  // finds corpus folders and inputs named relative to where it was started.
  const fs::path start = fs::current_path();
  fs::current_path(Root);
  // The link must exist before Logger() first opens the log file; only then do the lines it writes
  // go to /dev/null.
  fs::create_symlink("/dev/null", Root + "/" + LogFileName());
  Logger();
  fs::current_path(start);
  // From here on, lookups that start at the executable directory begin in the tree's bin/. The
  // destructor clears the override before it removes the tree.
  OverrideExecutableDirectory(BinDir());
}

TFuzzTree::~TFuzzTree() {
  std::error_code ignored;
  OverrideExecutableDirectory("");
  fs::remove_all(Root, ignored);
}

void TFuzzTree::WriteData(const std::string& name, const uint8_t* data, size_t size) const {
  FILE* file = std::fopen((DataDir() + name).c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + DataDir() + name);
  // Opening with "wb" truncates, so an empty input leaves an empty file rather than the previous
  // input's bytes.
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void TFuzzTree::WriteStandIns(std::initializer_list<TStandIn> pictures) const {
  for (const TStandIn& picture : pictures) {
    const std::string path = Root + "/resources/" + picture.Name;
    // This is a 32-bit surface with red, green and blue masks and no alpha mask. It is freed
    // before the save result is checked, so a failed save does not leak it.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, picture.Width, picture.Height, 32,
                                                0xFF0000, 0xFF00, 0xFF, 0);
    if (!surface) throw std::runtime_error("cannot make a stand-in for " + path);
    SDL_FillRect(surface, nullptr, 0x3080C0);
    const int saved = SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error("cannot write " + path);
  }
}

bool TFuzzTree::LinkBuiltFonts() const {
  const fs::path fonts = fs::path(BuiltResources) / "fonts";
  if (!fs::is_directory(fonts)) return false;
  fs::create_symlink(fs::absolute(fonts), Root + "/resources/fonts");
  return true;
}

bool TFuzzTree::OpenWindow() {
  // The static initialiser runs this lambda once per process. Later calls return the first result,
  // even when it was false.
  static const bool open = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FrameworkStartup();
    return App->CreateWindow(800, 600, 32, false);
  }();
  return open;
}
