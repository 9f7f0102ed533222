// Writing a whole file so that readers and crashes only ever see the old bytes or
// the new ones. Used by every file the game writes back (settings, records).
#pragma once

#include <string>

// Writes `bytes` to `path` through a temporary file of this call's own in the same
// folder (the target's name followed by ".tmp-" and a part no other writer uses,
// created exclusively), synced to disk and renamed over the target. Two processes
// saving the same file at once each rename a whole file of their own: the later
// rename wins and neither loses its save to the other's half-written bytes. A file
// that already exists keeps its permission bits; a new one gets 0666 less the umask.
// On failure the target is untouched, no temporary file stays behind, and
// `failure` (when given) holds the step and the system's reason, e.g.
// "cannot create /home/a/.config/velmora/settings.xml.tmp-...: Permission denied".
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* failure = nullptr);
