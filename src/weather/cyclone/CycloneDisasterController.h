#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "impacts/selection/IDisasterSelector.h"
#include "impacts/selection/TargetPick.h"

namespace pelmora {

class CloudSphere;
class CycloneCloudSystem;
class CycloneMenuView;
class DisasterSelectionManager;
class EarthquakeSpawnController;
class QorPlanet;
class SubMenuController;

/// The cyclone disaster's launcher. It installs itself into the disaster menu with clones of the earthquake's controls,
/// lets the player choose a category, picks a place on the globe, charges for the storm and hands it to the storm
/// model.
class CycloneDisasterController : public Component, public IDisasterSelector {
public:
    static inline Ref<CycloneDisasterController> Instance;
    static constexpr int Cost = 100;
    /// Preset buttons by the earthquake's names, and the category that each sets.
    static constexpr std::array<std::pair<std::string_view, int>, 4> Presets{
        {{"x0.1", 1}, {"x0.5", 2}, {"x2", 3}, {"x10", 5}}};
    static constexpr std::array<std::string_view, 5> WindRanges{"119-153", "154-177", "178-208", "209-251", "252+"};

    /// Quietly does nothing when the menu, the earthquake launcher or the clouds are missing, or it is installed.
    static void Install(Node* canvasRoot);
    void Initialize(Node& content, EarthquakeSpawnController& source, CloudSphere& clouds, SubMenuController& submenus,
                    DisasterSelectionManager& manager);

    DisasterType Type() const override { return DisasterType::Cyclone; }
    void BeginTargetSelection() override;
    void CancelTargetSelection() override;

    void SetCategory(int value);
    void RefreshLabels();
    void ShowConfirmationText();
    void Confirm();

    int Category() const { return category; }
    bool IsSelecting() const { return selecting; }
    bool HasPoint() const { return pick.HasTarget(); }
    /// The picked place, as a planet-local unit vector.
    Vector3 SelectedDirection() const { return pick.LocalDirection(); }
    const TargetPick& Pick() const { return pick; }
    CycloneCloudSystem& Storms() const { return *storms; }
    /// Where a ray from the camera through the screen point meets the planet, as a planet-local direction.
    std::optional<Vector3> Cast(Vector2 screenPoint) const;
    /// What a tap there does: takes the place, marks it and asks to confirm.
    void PickAt(Vector2 screenPoint);

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Node& Control(Node* authored, Node& parent, std::string_view name, const Node& fallback);
    Node& Clone(const Node& source, Node& parent, std::string_view name);
    void BuildControls(Node& content, const CycloneMenuView* view);
    void Bind(Node* root, std::string_view path, std::function<void()> action);
    static void SetText(Label* label, std::string_view text);
    static std::string_view Text(std::string_view korean, std::string_view english);

    Ref<EarthquakeSpawnController> source;
    Ref<QorPlanet> planet;
    Ref<CycloneCloudSystem> storms;
    Ref<Camera> mainCamera;
    Ref<Node> popup, settings, presets, execute, entry, staging, shop;
    Ref<Slider> slider;
    Ref<Label> valueLabel, nameLabel, unitLabel, categoryLabel, locationLabel, descriptionLabel, popupTitle;
    int category = 1;
    bool selecting = false;
    TargetPick pick{TargetPick::Gesture::Tap, true}; ///< A later tap moves the storm's place.
};

} // namespace pelmora
