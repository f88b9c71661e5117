#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace pelmora {

class Camera;

/// What one frame draws. Everything added must live until the frame is drawn.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Matrix4 localToWorld;
        const ShaderValues* values;
    };

    void Add(const Mesh& mesh, const Material& material, const Matrix4& localToWorld,
             const ShaderValues* values = nullptr) {
        items.push_back({&mesh, &material, localToWorld, values});
    }

    std::vector<Item> items;
};

/// A component that puts something in the picture while it is active and enabled.
class Drawable : public Component {
public:
    /// While set, this is drawn only when that node is inactive: a stand-in that takes its place only once it has
    /// gone, rather than being drawn over it all the while.
    Ref<Node> standsInFor;
    /// While set to one that is active and enabled, that one draws this too, and this is left out.
    Ref<Drawable> drawnBy;

    /// Called only in frames that are drawn, so it must not change the game.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;

    /// Asks every one that is active and enabled, in the order of making.
    static DrawList DrawAll(const Camera& camera);

protected:
    void OnAttached() override;
};

} // namespace pelmora
