#pragma once

#include "core/planet/Accretion.h"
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

    Ref<MeshRenderer> lavaMeshFilter; ///< The molten core, a child of this node; pulled a little ahead of the crust.
    float emissionMaxStrength = 50; ///< The glow at full strength.

    // A black hole pulls, swirls and swallows the mesh. Accretion distances are in this node's units, the approach in
    // world units, times in scaled seconds.
    Ref<Node> planetRoot; ///< Whose position is the planet's; the root of this hierarchy while unset.
    Ref<Node> blackHole; ///< Set through `SetBlackHole`.
    float spaghettificationStrength = 0; ///< 0..100; nothing is pulled at 0.01 or less.
    float eventHorizonRadius = 0.5f;
    float swirlStrength = 15.5f;
    float pullForceScale = 0.02f; ///< The mass control sets it from the black hole's mass.
    float dissolveStartMultiplier = 3;
    float dissolveSnap = 0.15f;
    float glowStrength = 5;
    float glowFadeByDissolve = 1;
    float consumptionRate = 0.1f; ///< `radius` shrinks by half of this a second while consumed.
    float earthStartDelaySeconds = 1; ///< The consumption's ramp.
    float lavaLeadSeconds = 1; ///< The crust follows the core by this much.
    Ref<Node> blackHoleMarker; ///< Stands for the centre and is carried along; without it nothing is consumed.
    float markerApproachStartDistance = 50000; ///< The consumption starts within this distance.
    float markerForceMultiplier = 10000; ///< On the marker's blend, used clamped to 0..1.
    float markerExtraLeadSeconds = 0; ///< The marker follows the crust by this much more.
    bool debugPullLog = false;
    // What the consumption has reached.
    bool isBeingConsumed = false;
    double consumedStartTime = -1; ///< Below 0 while not started.
    Vector3 markerStartWorld;
    float distToBH_World_Debug = 0;
    float closestDistToBH = infinity; ///< Since the black hole was set.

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

    /// Starts the consumption afresh; the radius lost so far stays lost. Null ends it.
    void SetBlackHole(Node* bh);
    /// One accretion step of a local point toward the local `bhPos`, by this planet's settings.
    AccretionResult ProcessAccretion(Vector3& v, Vector3 bhPos, Vector3 diskAxis) const;
    /// The same for a point in the world, with the disk axis up in this node; false and unmoved without a black hole.
    bool TryAccreteWorldPoint(Vector3 worldPos, Vector3& outWorldPos, float& dissolve01) const;
    bool IsPulled() const { return blackHole && spaghettificationStrength > 0.01f; }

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
    Node& PlanetRoot() const { return planetRoot ? *planetRoot : node().Root(); }
    Accretion AccretionSettings() const;
    void PullTowardBlackHole();
    void CarryMarker(Vector3 localHole, float weight, float elapsed);
    void PullLava(Vector3 localHole, float weight);

    template <class T>
    void Reshape(T& field, T value) {
        dirtyMesh |= field != value;
        field = std::move(value);
    }

    MeshPtr generatedMesh;
    MaterialPtr overlay; ///< Keeps this frame's shared material alive until it is drawn.
    TexturePtr lastHeightmap;
    MeshPtr lavaCopy; ///< Of the molten core's mesh, which the black hole deforms.
    std::optional<DeformationBaseState> deformationBaseState;
    bool dirtyMesh = false;
    bool dirtyDeformation = false;
};

} // namespace pelmora
