#pragma once

#include <cstdint>
#include <string_view>

namespace pelmora {

/// One bit for each of the 32 layers that a node can be on.
using LayerMask = std::uint32_t;

struct Layers {
    static constexpr LayerMask all = ~LayerMask{0};

    /// A name gets the next free layer when it is first asked for; 0 is "Default".
    static int Named(std::string_view name);
    static constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }
    static LayerMask Mask(std::string_view name) { return Mask(Named(name)); }
};

} // namespace pelmora
