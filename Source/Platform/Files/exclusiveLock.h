// Waiting, for a while at most, for a lock that other processes share.
#pragma once

#include <chrono>

namespace kelbrin {

// Locks what `handle` is open on, waiting at most `patience` for another holder to let it go. Gives 0, or the system's
// error: EWOULDBLOCK once the patience has run out, ENOLCK where the file system keeps no locks. After EWOULDBLOCK,
// close `handle`: the wait may yet end in the lock, which the closing lets go.
//
// A waiter is woken the moment the holder lets go, and of several, the first that the system runs gets the lock: it
// keeps no order of its own. One that kept asking would only get in if it asked in a gap between two of the holder's
// turns, and could wait for ever behind a busy holder.
int lockExclusively(int handle, std::chrono::milliseconds patience);

} // namespace kelbrin
