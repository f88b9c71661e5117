#pragma once

#include "core/planet/QorPlanet.h"

namespace pelmora {

/// The graphics quality, from 0 (Low) to 3 (Ultra): which sphere the planet is generated from.
class PlanetQualityChanger : public Component {
public:
    static constexpr std::string_view PREF_KEY_QUALITY = "GraphicsQualityLevel";
    static constexpr std::string_view LEGACY_UI_PREF_KEY_QUALITY = "Graphics.QualityLevel";

    /// Makes a sphere only when its level is chosen: the finest takes a while.
    using MeshSource = std::function<MeshPtr()>;

    Ref<QorPlanet> planet; ///< The one on this node while unset.
    MeshSource lowMesh, mediumMesh, highMesh, ultraMesh;
    bool loadFromPrefsOnStart = true;
    bool autoDetectOnFirstRun = true;
    int currentQuality = 1;
    Event<int> QualityChanged; ///< At the start, and at every `SetQuality`.

    /// Rebuilds a visible planet at once, and saves the level.
    void SetQuality(int level);
    void RedetectAndApplyQuality() { SetQuality(AutoDetectQualityFromHardware()); }
    static int AutoDetectQualityFromHardware();

private:
    void Awake() override;
    void Start() override;
    void ApplyQuality(int level);
    void SaveQuality() const;

    Ref<QorPlanet> appliedPlanet;
    MeshPtr appliedMesh;
};

} // namespace pelmora
