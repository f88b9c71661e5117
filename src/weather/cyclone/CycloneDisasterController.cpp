/*
 * Runs the player's side of a cyclone, from the menu to the paid launch. `Install` checks the
 * scene and creates the component, and `Initialize` adds the storm system and report panel, builds
 * the controls and registers with the menu and the selection manager. A selection then runs from
 * `BeginTargetSelection` through taps handled by `PickAt` to `Confirm` or `CancelTargetSelection`.
 * The `selecting` flag guards that path, and the chosen category outlasts it.
 */
#include "weather/cyclone/CycloneDisasterController.h"

#include "core/planet/QorPlanet.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/space/CloudSphere.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "shell/menu/MenuEvents.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/menu/SubMenuController.h"
#include "shell/menu/TopBarMenuController.h"
#include "wallet/Payment.h"
#include "wallet/store/DataController.h"
#include "weather/cyclone/CycloneCloudSystem.h"
#include "weather/cyclone/CycloneMenuView.h"
#include "weather/cyclone/CycloneReportPanel.h"

namespace pelmora {
namespace {

constexpr std::string_view contentPath = "Menu/MenuScroll/Viewport/DisasterContent";
constexpr std::array<std::string_view, 4> templates{"2.Earthquake", "2.EarthquakeSlider", "2.EarthquakeBtn",
                                                    "2.EarthquakeAttackBtn"};

} // namespace

// Every check comes before the node is created, so a failed install leaves nothing behind and can
// be tried again. The searches include inactive nodes, because menu panels may be closed at this
// point.
void CycloneDisasterController::Install(Node* canvasRoot) {
    if (!canvasRoot || canvasRoot->GetInChildren<CycloneDisasterController>(Inactive::Include)) return;
    Node* content = canvasRoot->Find(contentPath);
    auto* quakes = World::Find<EarthquakeSpawnController>(Inactive::Include);
    auto* submenus = World::Find<SubMenuController>(Inactive::Include);
    DisasterSelectionManager* manager = DisasterSelectionManager::Instance;
    if (!content || !quakes || !submenus || !manager || !quakes->targetPlanet) return;

    const Node* planetParent = quakes->targetPlanet->node().Parent();
    auto* clouds = planetParent ? planetParent->GetInChildren<CloudSphere>(Inactive::Include) : nullptr;
    if (!clouds || !quakes->targetPopupPanel) return;
    // A complete authored view brings its own controls. Otherwise all four templates must be
    // present, because `BuildControls` looks each of them up to clone it.
    const auto* view = content->Get<CycloneMenuView>();
    if (!view || !view->IsComplete())
        for (const std::string_view name : templates)
            if (!content->Find(name)) return;

    Node& node = canvasRoot->CreateChild("CycloneDisaster");
    node.Add<CycloneDisasterController>().Initialize(*content, *quakes, *clouds, *submenus, *manager);
}

// The order matters: `BuildControls` reads `source` for the popup, and the submenu item below
// needs the nodes that it creates.
void CycloneDisasterController::Initialize(Node& content, EarthquakeSpawnController& quakes, CloudSphere& clouds,
                                           SubMenuController& submenus, DisasterSelectionManager& manager) {
    Instance = this;
    source = quakes;
    planet = quakes.targetPlanet;
    mainCamera = quakes.mainCam ? quakes.mainCam.Get() : Camera::Main();
    shop = quakes.ShopPanel;

    storms = node().Add<CycloneCloudSystem>();
    auto& reports = node().Add<CycloneReportPanel>();
    reports.Initialize(*node().Parent());
    storms->Initialize(planet, &clouds, &reports);

    content.GetOrAdd<ContentFitter>();
    if (auto* layout = content.Get<StackLayout>()) {
        float& bottom = layout->Edit().padding.bottom;
        // Only ever raises the padding: 40 becomes 120, while 200 stays.
        bottom = std::max(bottom, 120.0f);
    }
    BuildControls(content, content.Get<CycloneMenuView>());

    SubMenuController::SubMenuItem item;
    item.name = "Cyclone";
    item.button = entry->Get<Button>();
    item.multiBtn = presets;
    item.targetPanel = settings;
    item.attackBtn = execute;
    submenus.RegisterItem(item);
    manager.entries.push_back({DisasterType::Cyclone, this, this});

    // `Clone` leaves its copies inactive, so the entry has to be shown here. The other four are
    // hidden explicitly, because authored ones may start out visible.
    entry->SetActive(true);
    for (Node* hidden : {settings.Get(), presets.Get(), execute.Get(), popup.Get()}) SetActive(hidden, false);
    MenuEvents::OnNavigating.Add(this, [this] { CancelTargetSelection(); });
    Localization::OnLocaleChanged.Add(this, &CycloneDisasterController::RefreshLabels);
    RefreshLabels();
}

void CycloneDisasterController::OnDestroy() {
    // The popup hangs beside the earthquake's popup, not under this node, so it would not go with
    // it.
    pelmora::Destroy(popup);
    // The test keeps a late teardown from clearing an `Instance` that already points at another
    // controller.
    if (Instance == this) Instance = nullptr;
}

// Disabling stops `Update`, so an open pick is ended here; otherwise the globe's spin would not be
// restored.
void CycloneDisasterController::OnDisable() {
    CancelTargetSelection();
}

std::string_view CycloneDisasterController::Text(std::string_view korean, std::string_view english) {
    return Localization::IsKorean() ? korean : english;
}

// Disables a localizer only on the label's own node, so that it does not compete for the text;
// those on child nodes keep working. A null label is ignored, which lets callers pass the result
// of a failed lookup.
void CycloneDisasterController::SetText(Label* label, std::string_view text) {
    if (!label) return;
    for (LocalizedText* localizer : label->node().GetAllInChildren<LocalizedText>(Inactive::Include))
        if (&localizer->node() == &label->node()) localizer->SetEnabled(false);
    label->SetText(text);
}

void CycloneDisasterController::SetCategory(int value) {
    category = std::clamp(value, 1, 5);
    // The slider's listener calls `SetCategory`, so a notifying set would come straight back here.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(category));
    RefreshLabels();
}

void CycloneDisasterController::RefreshLabels() {
    const std::string number = std::to_string(category);
    SetText(nameLabel, Text("태풍 / 허리케인", "Typhoon / Hurricane"));
    SetText(popupTitle, Text("태풍 / 허리케인", "Typhoon / Hurricane"));
    SetText(valueLabel, number);
    SetText(categoryLabel, number);
    SetText(unitLabel, "Cat.");
    if (settings) SetText(settings->Find<Label>("EarthText"), Text("등급", "Category"));
    // With a place already picked, the popup text names the category, so it is rebuilt whenever
    // the category or the language changes.
    if (pick.HasTarget())
        ShowConfirmationText();
    else
        SetText(descriptionLabel,
                Text("지구를 터치해 발생 위치를 선택하세요.", "Tap Earth to choose the storm location."));
}

// Needs a picked target. Category 3 reads entry 2 of `WindRanges`, "178-208".
void CycloneDisasterController::ShowConfirmationText() {
    const Vector3 selectedDirection = pick.LocalDirection();
    const CycloneTrack::Place place = CycloneTrack::Coordinates(selectedDirection);
    SetText(locationLabel,
            Format("Lat: {0:0.0}  Lon: {1:0.0}\nCategory {2}", place.latitude, place.longitude, category));
    // Without a storm system the place counts as ocean, so the land warning is left out.
    const bool ocean = !storms || storms->IsOcean(selectedDirection);
    std::string description(Text("이 위치에 태풍 / 허리케인을 생성할까요?", "Create a typhoon / hurricane here?"));
    description += "\n" + std::string(WindRanges.at(static_cast<std::size_t>(category - 1))) + " km/h";
    if (!ocean) description += Text("\n육지에서는 빠르게 약해집니다.", "\nThe storm weakens quickly over land.");
    SetText(descriptionLabel, description);
}

void CycloneDisasterController::BeginTargetSelection() {
    if (TopBarMenuController::Instance) TopBarMenuController::Instance->Close();
    // A repeated request must not arm the pick or pause the spin a second time. The top bar is
    // closed either way.
    if (selecting) return;
    selecting = true;
    pick.Arm(*this, [this] { CancelTargetSelection(); });
    SetActive(popup, false);
    PauseSpin();
}

// Reached from Escape, the No button, menu navigation, disabling and a finished purchase, so it
// may run with no selection open. Then it still hides the popup and clears the manager's current
// entry, but leaves the pick and the spin alone.
void CycloneDisasterController::CancelTargetSelection() {
    const bool was = selecting;
    selecting = false;
    SetActive(popup, false);
    if (was) {
        pick.End();
        RestoreSpin(); // As the player has chosen it, whatever it was when the pick began.
    }
    if (DisasterSelectionManager::Instance) DisasterSelectionManager::Instance->ClearCurrent(this);
}

void CycloneDisasterController::Update() {
    if (!selecting || !mainCamera) return;
    // The tap is handled before Escape, so if both come in one frame the cancel wins.
    if (const auto tap = pick.PollTap()) PickAt(*tap);
    if (Input::WasPressed(Key::Escape)) CancelTargetSelection();
}

std::optional<Vector3> CycloneDisasterController::Cast(Vector2 screenPoint) const {
    if (!planet || !mainCamera) return std::nullopt;
    const Ray ray = mainCamera->ScreenPointToRay(screenPoint);
    const Node& frame = planet->node();
    // Working in the planet's own frame makes the result independent of the globe's rotation. The
    // direction is normalized again because a scaled node changes its length, and the distance
    // must be in the same local units as `radius`.
    const Ray local{frame.PointToLocal(ray.origin), frame.WorldToLocal().MultiplyVector(ray.direction).Normalized()};
    const std::optional<float> distance = IntersectSphere(local, {}, planet->radius);
    if (!distance) return std::nullopt;
    return local.At(*distance).Normalized();
}

void CycloneDisasterController::PickAt(Vector2 screenPoint) {
    const std::optional<Vector3> hit = Cast(screenPoint);
    // A tap that misses the globe keeps the place picked before.
    if (!hit) return;
    Node& globe = planet->node();
    // The hit is a unit direction, so it is scaled to the surface before it becomes a world point.
    pick.Choose(globe.PointToWorld(*hit * planet->radius), globe);
    // The earthquake's marker, as its popup is the earthquake's.
    if (source)
        pick.PlaceMarker(source->epicenterMarkerPrefab, source->epicenterMarkerOffset,
                         source->planetRoot ? *source->planetRoot : globe);
    const CycloneTrack::Place place = CycloneTrack::Coordinates(*hit);
    LOG_INFO("[Cyclone] Target picked at lat={:.2f}, lon={:.2f}", place.latitude, place.longitude);
    ShowConfirmationText();
    if (popup) {
        popup->SetActive(true);
        popup->MoveToLast();
    }
}

// A refused payment returns with the selection still open, so the player can confirm again. After
// success `selecting` is false, and a second press neither charges nor spawns.
void CycloneDisasterController::Confirm() {
    if (!selecting || !pick.HasTarget()) return;
    // Without a wallet the storm is free, as it always has been.
    if (DataController::I && !PayOrOpenShop(Cost, "Cyclone", shop)) return;
    // The direction is read before the cancel below ends the pick that holds it.
    storms->Spawn(pick.LocalDirection(), category);
    CancelTargetSelection();
}

} // namespace pelmora
