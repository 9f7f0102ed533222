// How the game learns that it must end from outside its window: a hang-up or quit
// signal from the desktop session or a terminal, and the loss of the X server.
//
// SIGTERM and SIGINT already reach the game as SDL's quit event. SIGHUP (the
// terminal or session closed) and SIGQUIT end it the same way: the signal is only
// noted, and the next pump of events stops the main loop, so the frame finishes,
// the log ends with "End log" and the exit status is 0. A signal the parent set to
// be ignored (nohup) stays ignored.
//
// When the connection to the X server breaks, Xlib ends the process from inside
// whatever call noticed; the game writes one Error line naming the display first.
#pragma once

// Installs both; called once before SDL starts its video, so that SDL's own X
// handler, which chains to the one it found, reaches ours.
void InstallProcessEndHandlers();
// The signal noted since the last call (SIGHUP or SIGQUIT), 0 for none.
int TakeEndSignal();
// "SIGHUP", "SIGQUIT", or the number.
const char* EndSignalName(int signal);
