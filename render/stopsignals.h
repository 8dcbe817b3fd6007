#pragma once

// The signals that ask the renderer to stop: SIGINT (Ctrl-C), SIGTERM and
// SIGHUP (the terminal closed). Caught, they only note their arrival, so
// that the long work stops at the end of a frame and removes its temporary
// files and folders; the program then ends as the signal would have ended
// it, so that a shell sees it stopped (status 128 + the signal's number).
// A second signal of the same kind ends it at once.

// Catches the stop signals, except those the program was started with set
// to be ignored (as nohup and background jobs set them). Called at start-up.
void catchStopSignals();

// The stop signal that has arrived, 0 while none has.
int stopSignal();

// Ends the program by signal, at the signal's default action.
[[noreturn]] void endByStopSignal(int signal);
