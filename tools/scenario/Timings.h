#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace pelmora {

/// How long the start and the frames took. A software renderer shades on threads of its own, but it turns the
/// meshes into triangles on the game's thread, so the work of that thread alone limits the frame rate.
class Timings {
public:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    /// The first call ends the start, which began when this was made.
    void MarkStarted();
    void AddFrame(Milliseconds whole, Milliseconds drawing);
    std::string Summary() const;

private:
    Clock::time_point began = Clock::now();
    Milliseconds start{0};
    std::vector<double> updates;
    std::vector<double> frames;
    std::vector<double> ownWork; ///< What the game's own thread spent on each frame, drawing included.
    Milliseconds lastOwnWork{0};
};

} // namespace pelmora
