#pragma once

#include <array>
#include <csignal>

// The signals that ask the renderer to stop: SIGINT (Ctrl-C), SIGTERM and
// SIGHUP (the terminal closed). While a StopSignalCatch stands they only
// note their arrival, so that the outputs under way are finished or
// removed with their temporary files and folders (the frames stop at the
// end of a frame); the program then ends as the signal would have ended
// it, so that a shell sees it stopped (status 128 + the signal's number).
// A second signal of the same kind ends it at once, and outside a
// StopSignalCatch they end it at once as ever.
class StopSignalCatch {
public:
    // Catches the stop signals, except those the program was started with
    // set to be ignored (as nohup and background jobs set them).
    StopSignalCatch();
    // Gives the signals back their earlier actions.
    ~StopSignalCatch();
    StopSignalCatch(const StopSignalCatch&) = delete;
    StopSignalCatch& operator=(const StopSignalCatch&) = delete;

    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

private:
    std::array<struct sigaction, kSignals.size()> before_{};
};

// The stop signal that has arrived while caught, 0 while none has.
int stopSignal();

// Ends the program by signal, at the signal's default action.
[[noreturn]] void endByStopSignal(int signal);
