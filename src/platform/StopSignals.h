#pragma once

// SIGINT and SIGTERM for a program without a window: while an object lives,
// either signal is only noted (the search asks Received() between its steps
// and stops itself, so nothing is left half-written), and SIGPIPE is
// ignored, so a closed output shows as a failed write instead of killing the
// process. The previous handlers come back with the object's end.
namespace Platform {

class StopSignals
{
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // The first stopping signal received (SIGINT or SIGTERM), else 0.
    static int Received();
};

} // namespace Platform
