/*
 * Builds materials in shared ownership and keeps each one's keywords sorted and free of
 * duplicates, an order that both the insertion and the binary search depend on.
 */
#include "engine/render/Material.h"

#include "engine/render/GpuQueue.h"

namespace pelmora {

MaterialPtr Material::Opaque(std::string shader) {
    auto material = std::make_shared<Material>();
    // Copied first, since the move below leaves `shader` without a dependable value.
    material->name = shader;
    material->shader = std::move(shader);
    if (GpuQueue::current) GpuQueue::current->AddNewMaterial(material);
    return material;
}

MaterialPtr Material::Transparent(std::string shader, Blend blend) {
    MaterialPtr material = Opaque(std::move(shader));
    material->blend = blend;
    material->cull = Cull::None;
    material->queue = RenderQueue::effects;
    return material;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Switching off a keyword that isn't there changes nothing.
    if (!on)
        std::erase(keywords, keyword);
    else if (!HasKeyword(keyword))
        keywords.emplace(std::ranges::lower_bound(keywords, keyword), keyword);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::binary_search(keywords, keyword);
}

} // namespace pelmora
