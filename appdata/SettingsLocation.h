// Where settings.xml is kept. Beside the game, in the resource tree's data folder,
// as long as that folder can be written; an install under a read-only prefix (a
// package in /usr, a shared folder) keeps them in the player's own configuration
// folder instead: $XDG_CONFIG_HOME/velmora/settings.xml, or
// ~/.config/velmora/settings.xml when XDG_CONFIG_HOME is unset or not absolute.
#pragma once

#include <string>

// ExecutableDirectory() + DataPath() + "settings.xml".
std::string ResourceSettingsFile();
// The player's own settings file; empty when neither XDG_CONFIG_HOME nor HOME
// gives an absolute folder.
std::string UserSettingsFile();
// True when the data folder exists and this process may create files in it
// (a read-only mount or a missing folder say no, whoever runs the game).
bool DataFolderWritable();
// The file settings are kept in: ResourceSettingsFile() when the data folder is
// writable or no user folder is known, else UserSettingsFile().
std::string SettingsFile();
// Creates the folders above the file; false when that fails, with the folder and
// the system's reason in `failure` (e.g. "cannot create folder /home/a/.config/
// velmora: Permission denied" for a read-only configuration folder).
bool MakeFolderFor(const std::string& file, std::string* failure = nullptr);
