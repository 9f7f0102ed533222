// Choice of the settings file: the resource tree when it is writable, else the
// player's configuration folder (see SettingsLocation.h).
#include "appdata/SettingsLocation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "appdata/Resources.h"
#include "framework/Types.h"

namespace {
bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string ConfigFolder() {
  // The base directory rules: a relative XDG_CONFIG_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (Absolute(xdg)) return std::string(xdg) + "/";
  const char* home = std::getenv("HOME");
  if (Absolute(home)) return std::string(home) + "/.config/";
  return "";
}

std::string DataFolder() { return ExecutableDirectory() + DataPath(); }
}  // namespace

std::string ResourceSettingsFile() { return DataFolder() + "settings.xml"; }

std::string UserSettingsFile() {
  std::string folder = ConfigFolder();
  return folder.empty() ? "" : folder + "velmora/settings.xml";
}

bool DataFolderWritable() {
  // access() answers for the caller's rights and also for read-only mounts,
  // where even root cannot write; a plain file in the folder's place is ENOTDIR.
  return access(DataFolder().c_str(), W_OK | X_OK) == 0;
}

std::string SettingsFile() {
  if (DataFolderWritable()) return ResourceSettingsFile();
  std::string user = UserSettingsFile();
  return user.empty() ? ResourceSettingsFile() : user;
}

bool MakeFolderFor(const std::string& file, std::string* failure) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::filesystem::create_directories(folder, error);
  if (error && failure) *failure = "cannot create folder " + folder.string() + ": " + error.message();
  return !error;
}
