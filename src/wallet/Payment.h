#pragma once

#include <string_view>

namespace pelmora {

class Node;

/// How everything is paid for. For want of coins it shows `shopPanel`, which may be null, and logs "Not enough coins!";
/// so does a missing wallet. A wallet that cannot read or store its coins refuses, and says so itself.
[[nodiscard]] bool PayOrOpenShop(int cost, std::string_view reason, Node* shopPanel);

} // namespace pelmora
