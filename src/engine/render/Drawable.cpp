#include "engine/render/Drawable.h"

namespace pelmora {
namespace {

std::vector<Ref<Drawable>> drawables;

} // namespace

void Drawable::OnAttached() {
    // Frames need not be drawn, so the dead are also dropped here, whenever the list would grow.
    if (drawables.size() == drawables.capacity()) std::erase(drawables, nullptr);
    drawables.emplace_back(this);
}

DrawList Drawable::DrawAll(const Camera& camera) {
    std::erase(drawables, nullptr);
    DrawList list;
    for (Drawable* drawable : drawables)
        if (drawable->IsActiveAndEnabled() &&
            !(drawable->standsInFor && drawable->standsInFor->IsActiveInHierarchy()) &&
            !(drawable->drawnBy && drawable->drawnBy->IsActiveAndEnabled()))
            drawable->Guarded([&] { drawable->Draw(list, camera); });
    return list;
}

} // namespace pelmora
