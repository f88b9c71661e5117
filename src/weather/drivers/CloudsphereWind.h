#pragma once

#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace pelmora {

/// Blows the cloud cover of its node's renderer along the wind, by moving the offset of its texture. It runs in real
/// time, so a paused calendar does not still the sky.
class CloudsphereWind : public Component {
public:
    Vector2 windDir{1, 0}; ///< In texture space; +x carries the cover westward round the globe.
    float windSpeed = 0.02f; ///< Texture units per real second.
    /// Tried in this order; the first that the material has is scrolled.
    std::vector<std::string> candidateTextureProps{"_MainTex",  "_BaseMap", "_BaseTex",  "_CloudTex",
                                                   "_CloudMap", "_Albedo",  "_ColorMap", "_BaseColorMap"};
    bool readInitialTilingFromMaterial = true;

    /// Chooses the texture to scroll. Empty when the material has none of the candidates.
    void PickTextureProperty();
    /// Writes the scale and offset into the renderer's own values, where they win over the shared material's.
    void Apply();

    const std::string& PropertyName() const { return propName; }
    Vector2 Offset() const { return ofs; }
    Vector2 Tiling() const { return tiling; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<MeshRenderer> r;
    std::string propName; ///< Empty while nothing is chosen.
    std::string stName; ///< `propName` followed by "_ST": the scale in xy, the offset in zw.
    Vector2 ofs;
    Vector2 tiling{1, 1};
};

/// The offset after a step of the wind: each part wrapped into 0..1.
Vector2 WindOffset(Vector2 offset, Vector2 direction, float speed, float seconds);

} // namespace pelmora
