// Work too long for a frame, such as unpacking a large download, runs on a thread of its own, and the main thread sees
// it end in the network phase of a later frame, never the one it began in, however quick it is. Under a simulated clock
// that is always the next frame, which waits for it however long it takes, so that a scripted run repeats frame for
// frame; in real time it is the first later frame that finds the work done, and the frames go on being drawn meanwhile.
//
// The work may use only what it holds and what nobody changes before it ends. Its thread has no Context of the game's,
// so it logs nothing and reaches no engine or framework state. It is destroyed on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Shared by the asker and the engine, as a transfer is.
struct BackgroundJob {
    bool done = false;
    std::string error = {}; // What the work threw, once it is done; empty if it threw nothing.
};

class Background {
public:
    // The work goes on if nobody waits for it any more, and its end is then dropped.
    static std::shared_ptr<const BackgroundJob> Run(std::function<void()> work);
};

} // namespace engine
