/*
 * Gives each layer name a number, its place in one list that only grows.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelmora {

int Layers::Named(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const int layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // Reached only when the list is full and lacks the name.
    if (layer == 32) throw std::length_error("All 32 layers are taken.");
    if (layer == std::ssize(names)) names.emplace_back(name);
    return layer;
}

} // namespace pelmora
