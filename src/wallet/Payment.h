#pragma once

#include <string_view>

namespace pelmora {

class Node;

/// How everything is paid for. On a refusal it shows `shopPanel`, which may be null, and logs "Not enough coins!".
/// A missing wallet refuses.
[[nodiscard]] bool PayOrOpenShop(int cost, std::string_view reason, Node* shopPanel);

} // namespace pelmora
