#pragma once

#include "celestial/collision/OrbitDesign.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Label.h"

namespace pelmora {

class Camera;
class NBodyBody;
class PlanetCollisionNBodyController;
class PlanetCollisionStageController;
class PlanetSpinBySimDay;

/// Lets the player draw how the Earth meets the spawned planet: a press on the planet and a drag out to where the Earth
/// starts. Straight out is a head-on shot, sideways an orbit, and farther is faster. The preview is a straight line, or
/// the forecast path coloured by the Roche distances; on Yes it pays and launches the previewed state.
class PlanetOrbitDesigner : public Component {
public:
    static constexpr int cost = 200;
    static constexpr Vector3 ORBIT_PLANE_NORMAL = Vector3::up;

    Ref<PlanetCollisionNBodyController> nbody;
    Ref<PlanetSpinBySimDay> planetSpin; ///< Stopped by a head-on launch.
    Ref<NBodyBody> centralBody; ///< The spawned planet, where the drag begins.
    Ref<NBodyBody> orbitingBody; ///< The Earth, placed at the drag point.
    Ref<Camera> mainCam; ///< The main camera while unset.
    Ref<LineRenderer> orbitLine;
    DragShape shape;
    /// The forecast's longest reach, in steps of the integrator's own: a minute of play at its usual pace, in which
    /// every orbit that the screen holds has met the planet, gone round it or left.
    int previewSteps = 3000;
    std::vector<Vector3> previewPath; ///< As seen from the planet, which the view follows until the bodies meet.
    LayerMask planetHitMask = Layers::all;
    bool aiming = false;
    OrbitPlane orbitPlane;
    Vector3 orbitCenter;
    Vector3 dragStartWorld;
    Ref<Label> rocheWarningText;
    RoutineHandle messageRoutine;
    int lastZoneState = -1; ///< -1 none, 0 safe, 1 warning, 2 danger.
    std::string lastShown; ///< The Roche message last told, so that a change of words is told too.
    Ref<Node> confirmPopupPanel; ///< With the Yes and No buttons.
    Vector2 lastReleasedScreenPos;
    Ref<Node> ShopPanel;
    Ref<Node> popupPanel; ///< Hidden when the coins are short.
    Ref<Node> ProxyEarth;
    Ref<Node> Lava;
    float straightModeMaxBlend = 0.25f; ///< Blends below this are head-on shots.
    Color straightPreviewColor{0, 1, 1, 1};
    Vector3 baseDirWorld;
    bool baseDirInitialized = false;
    float gestureOrbitBlend = 0;

    bool IsAiming() const { return aiming; }
    /// The state that Yes launches: the last one previewed, which the player saw.
    bool HasPreview() const { return previewed.has_value(); }
    void OnYesButton();
    void OnNoButton();

private:
    struct Preview {
        LaunchState state;
        Vector3 center;
        bool headOn;
    };

    void Awake() override;
    void Update() override;
    void HandleInput();
    void TryBeginOrbitDrag(Vector2 screenPos);
    void UpdateOrbitDrag(Vector2 screenPos);
    void ConfirmOrbit(Vector2 screenPos);
    std::optional<Vector3> HitOnPlane(Vector2 screenPos) const;
    std::optional<Vector3> BaseDir() const;
    /// Takes the direction of `point` from the orbit centre as the straight way out, when it lies farther than
    /// `leastOffset` from it across the plane.
    void SetBaseDirToward(Vector3 point, float leastOffset);
    void DrawStraightPreview(Vector3 startPos);
    void DrawOrbitPreview(const LaunchState& state);
    void ColourByRocheZone(float closest);
    /// Puts the Earth where the drag starts it, to be seen there before it is launched.
    void PlaceEarthAt(Vector3 start);
    void ExecuteFinalOrbit();
    void SetProxyEarthVisual(bool visible);
    std::string ResolvePlanetIdFromCentralBody() const;
    void ShowWarning(const std::string& msg);
    Routine ShowMessageRoutine(std::string message);
    void HideWarning();
    void ClearLine();
    float TotalGM() const;

    std::optional<Preview> previewed;
    Ref<PlanetCollisionStageController> stage; ///< Found once: its hint and its tidal stretch.
    float planetRadius = 0; ///< Of the central body, as the press found it.
};

/// The collision report's id of a planet, from the beginning of its node's name: "EARTH", "SUN", "MERCURY", ...,
/// "PLUTO", or "UNKNOWN".
std::string PlanetIdFromName(std::string_view name);

} // namespace pelmora
