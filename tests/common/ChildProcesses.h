#pragma once

#include <sys/types.h>
#include <vector>

// The processes this one started and has not reaped, but for those already
// ended (zombies): the document helpers, whichever thread started them.
std::vector<pid_t> ChildPids();
