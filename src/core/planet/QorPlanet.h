#pragma once

#include "core/planet/PlanetSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"

namespace pelmora {

class MeshRenderer;
class QorPlanet;

/// Lets the only listener of `OnAfterRebuild` patch the mesh in place of a full rebuild.
class IQorPlanetIncrementalDeformation {
public:
    virtual ~IQorPlanetIncrementalDeformation() = default;
    /// False makes the planet rebuild in the same frame.
    virtual bool TryApplyDeformation(QorPlanet& planet, Mesh& mesh) = 0;
};

/// Lets the only listener of `OnAfterRebuild` take over normals, tangents and seams, so that they are made once.
class IQorPlanetFinalNormals {
public:
    virtual ~IQorPlanetFinalNormals() = default;
    virtual bool RebuildsNormalsAndTangents() const = 0;
};

/// The Earth's visible surface: a sphere pushed out to the material's height map, which it draws itself.
///
/// A field written directly reaches the shader in this frame and the vertices at the next full rebuild. The setters of
/// the shape ask for that rebuild.
class QorPlanet : public Drawable {
public:
    MeshPtr mesh; ///< The source sphere, which is never changed.
    MaterialPtr material;
    Ref<MeshCollider> meshCollider; ///< Gets every generated mesh, and so rules out incremental passes.
    float radius = 1;
    bool displace = false; ///< Off, the source is only scaled to `radius`.
    float displacement = 0.1f; ///< The height of a full height-map value.
    float waterLevel = 0.5565f; ///< In height-map values.
    bool clampWater = false; ///< On, the sea lies at `radius` whatever its level.
    float centrifugalStrength = 0; ///< Heaps the sea up at the equator.
    ShaderValues properties; ///< Handed to every draw of the planet.

    MaterialPtr sharedMaterial; ///< Drawn over the planet.
    Event<const Camera&, MaterialPtr&> OnOverrideSharedMaterial;
    /// After each full rebuild, with the new mesh; its bounds are taken afterwards.
    Event<QorPlanet&, Mesh&> OnAfterRebuild;

    Ref<MeshRenderer> lavaMeshFilter; ///< The molten core, a child of this node.
    Ref<Node> blackHole;
    float spaghettificationStrength = 0; ///< 0..100.
    float emissionMaxStrength = 50; ///< The glow at full strength.

    void SetMesh(MeshPtr value) { Reshape(mesh, std::move(value)); }
    void SetMeshCollider(MeshCollider* value) { Reshape(meshCollider, Ref(value)); }
    void SetRadius(float value) { Reshape(radius, value); }
    void SetDisplace(bool value) { Reshape(displace, value); }
    void SetDisplacement(float value) { Reshape(displacement, value); }
    void SetClampWater(bool value) { Reshape(clampWater, value); }
    /// Changes every frame, so it costs no rebuild.
    void SetWaterLevel(float value);
    void SetNightEnabled(bool enabled);

    /// Both are served in this frame's late update.
    void DirtyMesh() { dirtyMesh = true; }
    void DirtyDeformation() { dirtyDeformation = true; }
    void Rebuild();
    void UpdateMeshIfNeeded();
    /// What is drawn; null before the first rebuild.
    const MeshPtr& GeneratedMesh() const { return generatedMesh; }

    TexturePtr MaterialHeightmap() const;
    /// The planet as it is now, for land-or-sea tests and surface points.
    PlanetSurface Surface() const;
    /// The surface's distance from the centre along a local direction, by the last rebuild's height map.
    float Sample(Vector3 direction) const;
    /// In the world, to the surface straight below or above the point.
    float DistanceToSurface(Vector3 worldPoint) const;

    void Draw(DrawList& list, const Camera& camera) override;

private:
    /// What a full rebuild was made from. An incremental pass holds only while none of it has changed.
    struct DeformationBaseState {
        MeshPtr source;
        PlanetSurface surface;
        bool displace = false;
        std::uint32_t textureVersion = 0;
        Wrap wrapU{}, wrapV{};

        static DeformationBaseState Of(const QorPlanet& planet);
        bool Matches(const QorPlanet& planet) const;
        bool operator==(const DeformationBaseState&) const = default;
    };

    void LateUpdate() override;
    void DisplaceVertices();
    void ScaleVertices();
    bool TryIncrementalPass();
    bool CanDeferBaseNormals() const;
    bool IsPulled() const { return blackHole && spaghettificationStrength > 0.01f; }

    template <class T>
    void Reshape(T& field, T value) {
        dirtyMesh |= field != value;
        field = std::move(value);
    }

    MeshPtr generatedMesh;
    MaterialPtr overlay; ///< Keeps this frame's shared material alive until it is drawn.
    TexturePtr lastHeightmap;
    std::optional<DeformationBaseState> deformationBaseState;
    bool dirtyMesh = false;
    bool dirtyDeformation = false;
};

} // namespace pelmora
