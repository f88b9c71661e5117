#pragma once

#include <cstddef>
#include <functional>

namespace pelmora {

/// Runs `job` over [0, count) in ranges spread over the machine's cores, and returns once all are done. For work on
/// separate elements that touches nothing else and does not throw; the result is the same as one pass in order.
void ForEachRange(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& job);

} // namespace pelmora
