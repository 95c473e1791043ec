#pragma once

#include <thread>

namespace platform {

/// The window and the renderer take some 30 MB of the heap as they come up, and every page of it costs a fault the
/// first time it is touched: 10 ms of the software renderer's 16 ms start, and 2 ms for a texture the size of the
/// screen, which it fills with zeroes as it makes it. So while the game starts, one heap serves every thread and
/// keeps what it is given back, and a thread of its own touches the pages first, on another core. The one heap
/// stays: glibc settles the number of heaps once, when a second thread first asks for one.
class StartingHeap {
public:
    /// Leaves the heap alone in a process that is another program's.
    explicit StartingHeap(bool ownsProcess);

    /// Once the first frame is on the screen: the blocks of pixels that each scene lets go of go back to the
    /// system again, whole, where the heap would keep them in pieces and grow with each scene change.
    void settle();

private:
    std::jthread toucher_;
};

} // namespace platform
