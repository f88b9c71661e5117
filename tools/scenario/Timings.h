#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace pelmora {

/// How long the start and the frames took.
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
};

} // namespace pelmora
