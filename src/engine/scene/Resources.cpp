/*
 * Keeps one registry of makers by name, each with a slot for what it made. `Load` fills the slot
 * and shares it; `Maker` only reads it and returns a function that does not touch the registry.
 */
#include "engine/scene/Resources.h"

namespace pelmora {

std::map<std::string, Resources::Entry, std::less<>>& Resources::Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

Resources::Entry* Resources::Find(std::string_view name, const std::type_info& type) {
    const auto found = Entries().find(name);
    // A wrong type counts as missing, which keeps the callers' static casts valid.
    return found == Entries().end() || *found->second.type != type ? nullptr : &found->second;
}

std::shared_ptr<void> Resources::Load(std::string_view name, const std::type_info& type) {
    Entry* entry = Find(name, type);
    if (!entry) return nullptr;
    if (!entry->made) entry->made = entry->make();
    return entry->made;
}

std::function<std::shared_ptr<void>()> Resources::Maker(std::string_view name, const std::type_info& type) {
    const Entry* entry = Find(name, type);
    if (!entry) return nullptr;
    if (std::shared_ptr<void> made = entry->made) return [made = std::move(made)] { return made; };
    return entry->make;
}

} // namespace pelmora
