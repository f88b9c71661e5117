#include "engine/scene/Resources.h"

namespace pelmora {

std::map<std::string, Resources::Entry, std::less<>>& Resources::Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

std::shared_ptr<void> Resources::Load(std::string_view name, const std::type_info& type) {
    const auto found = Entries().find(name);
    if (found == Entries().end() || *found->second.type != type) return nullptr;
    Entry& entry = found->second;
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

std::function<std::shared_ptr<void>()> Resources::Maker(std::string_view name, const std::type_info& type) {
    const auto found = Entries().find(name);
    if (found == Entries().end() || *found->second.type != type) return nullptr;
    if (const std::shared_ptr<void> made = found->second.made) return [made] { return made; };
    return found->second.make;
}

} // namespace pelmora
