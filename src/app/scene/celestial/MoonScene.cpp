#include "app/scene/celestial/MoonScene.h"

#include "app/ui/MenuWidgets.h"
#include "app/ui/Popups.h"
#include "app/ui/ReportWidgets.h"
#include "app/ui/SharedVariables.h"
#include "celestial/Shards.h"
#include "celestial/blackhole/GravityBody.h"
#include "celestial/moon/MoonFallAftermath.h"
#include "celestial/moon/MoonOrbit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SlideLerp.h"

namespace pelmora {
namespace {

using namespace widgets;

constexpr int pieceCount = 100;

/// The pieces stand at their places in the whole globe, so the Moon looks whole until they part.
void AddPieces(Node& fragments) {
    const MaterialPtr material = Material::Opaque("moon_shard");
    material->Set("_MainTex", Texture::Load("moon"));
    int number = 0;
    for (const Shard& shard : SphereShards(pieceCount)) {
        auto mesh = std::make_shared<Mesh>(*shard.mesh);
        for (Vector3& point : mesh->positions) point *= MainScene::moonRadius;
        mesh->RecalculateBounds();

        Node& piece = fragments.CreateChild(Format("MoonShard {0:D3}", number++));
        piece.tag = "Moon";
        piece.SetLocalPosition(shard.pivot * MainScene::moonRadius);
        AddMesh(piece, mesh, material);
        // A little inside the piece, so that a piece touches the Earth when it is seen to.
        piece.Add<SphereCollider>().radius = 0.7f * shard.radius * MainScene::moonRadius;
        piece.Add<RigidBody>().isKinematic = true;
        // Still until a black hole frees it, and then drawn in and swallowed piece by piece.
        auto& body = piece.Add<GravityBody>();
        body.bodyType = GravityBody::BodyType::MoonFragment;
        body.canMove = false;
    }
    // A hundred draws a frame, for a Moon that stays whole in most games.
    fragments.Add<MeshBatch>().Gather();
}

MoonOrbit& AddMoon(const MainScene& scene) {
    Node& root = World::Create("Moon");
    Node& moonObject = root.CreateChild("MoonObject");
    moonObject.tag = "Moon";
    // The near side, longitude 0 of the map, faces the Earth from the Moon's starting place on +Z.
    moonObject.SetLocalRotation(Quaternion::FromTo(Vector3::right, -Vector3::forward));
    Node& fragments = moonObject.CreateChild("Fragments");
    AddPieces(fragments);

    auto& moon = root.Add<MoonOrbit>();
    moon.earthCenter = scene.earth;
    moon.fragmentsRoot = fragments;
    moon.cameraController = Built<EarthOrCameraRotate>();
    moon.impactFXSpawner = Built<ImpactFXSpawner>();
    moon.ShopPanel = scene.canvas->Find("ShopPanel");
    moon.slideLerp = scene.canvas->Find<SlideLerp>("Menu");
    // Six times as fast as Kepler would have it about the Earth, so that within twenty seconds the ring has drawn out
    // round a good part of the Earth rather than trailing the Moon as a clump.
    moon.baseFragmentOrbitSpeedDegPerSec = 90;
    // Slow enough that the Moon is seen to come apart on its way in, rather than vanish into the disk at once.
    moon.blackHoleDiveSpeed = 400;
    // A meteor is held to 500 units a second, far above the 140 that would free it from the Earth's weak pull at the
    // Moon's orbit: a shower's pieces must head nearly straight in, their sideways drift bending them some fifty
    // degrees round the Earth before they strike, some fifteen seconds on. The default of 1500 sideways flings them
    // out of sight for good.
    moon.orbitalFragmentTangentialSpeed = 60;
    return moon;
}

/// From behind the Moon and `aside` degrees aside, so that the Earth lies ahead and the stream of pieces reaches out
/// to it.
void WatchFromBehindTheMoon(const MoonOrbit& moon, EarthOrCameraRotate& rig, float aside) {
    const Vector3 dive = moon.earthCenter->Position() - moon.node().Position();
    rig.camYaw = Atan2(dive.x, dive.z) * radToDeg + aside;
    rig.camPitch = 18;
}

void WatchStraightDive(const MoonOrbit& moon, EarthOrCameraRotate& rig) {
    if (moon.isDiving && !moon.useSpiralMode) WatchFromBehindTheMoon(moon, rig, 35);
}

/// Of the pieces that the Moon has just let fall as meteors, the one nearest its centre, in the thick of them.
Node* MiddleOfTheFall(const MoonOrbit& moon) {
    Node* middle = nullptr;
    float nearest = infinity;
    for (MeteorGravityBody* piece : World::FindAll<MeteorGravityBody>()) {
        if (piece->node().tag != "Moon" || !piece->IsLaunched() || piece->HasImpacted()) continue;
        if (const float gap = Distance(piece->node().Position(), moon.node().Position()); gap < nearest) {
            nearest = gap;
            middle = &piece->node();
        }
    }
    return middle;
}

/// Pieces let fall as meteors come in at a quarter of a diving Moon's speed, and would be left behind by a view that
/// went on with the emptied Moon, or never looked their way: the view follows the middle one in, as a dive's follows
/// the Moon, from behind the Moon and aside, until it strikes. A view that already follows something keeps it.
void WatchTheFall(const MoonOrbit& moon, EarthOrCameraRotate& rig, bool takeOver) {
    if (rig.IsTracking() && !takeOver) return;
    Node* piece = MiddleOfTheFall(moon);
    if (!piece) return;
    // Nearer behind them than a dive's view, which the swift Moon soon takes nearer the Earth: the Earth still stands
    // clear of the screen's side at 4:3.
    WatchFromBehindTheMoon(moon, rig, 20);
    rig.StartTrackingDirectMoon(piece);
}

/// Pieces turned into meteors at once: a shower of ten that costs nothing, or a paid straight dive whose every piece
/// falls as a meteor.
Node& AddMeteorEvents(Node& page, MoonOrbit& moon) {
    Node& events = AddButtonRow(page, "6.MoonEventBtn");
    Button& shatter = AddPaidButton(events, "Shatter", TopStrip(88), "MOON_SHATTER", MoonOrbit::diveCost);
    Button& shower = AddTextButton(events, "Shower", TopStrip(88), "MOON_SHOWER", Tone::Primary);
    for (Button* button : {&shatter, &shower}) {
        ShareWidth(button->node());
        button->onClick.Bind(&Built<FramingSwitcher>(), &FramingSwitcher::ToCenter);
    }
    shatter.onClick.Bind(&moon, &MoonOrbit::TriggerStraightDiveImpactEvent);
    // The same straight dive, so watched the same way: its pieces stream in ahead of the view to their strike. It
    // takes the view from the emptied Moon, which a paid shatter has just given it.
    shatter.onClick.Bind(&moon, [moon = Ref(&moon), rig = Ref(&Built<EarthOrCameraRotate>())] {
        if (moon && rig && moon->isDiving && !moon->useSpiralMode) WatchTheFall(*moon, *rig, true);
    });
    shower.onClick.Bind(&moon, &MoonOrbit::TriggerOrbitRandomImpactEvent);
    shower.onClick.Bind(&moon, &MoonOrbit::CloseMenu);
    shower.onClick.Bind(&moon, [moon = Ref(&moon), rig = Ref(&Built<EarthOrCameraRotate>())] {
        if (moon && rig) WatchTheFall(*moon, *rig, false);
    });
    return events;
}

void AddMenuEntry(const MainScene& scene, MoonOrbit& moon) {
    Node& page = MenuPage(scene, MenuTab::Disaster);
    const MenuRow row = AddMenuRow(page, {"6.Moon", "brightness_2", "SETUP_MOON", ""});
    ShowAsBalance(row, "MOON_BALANCE");
    moon.coinText = row.value; // The balance that the dives draw on.

    Node& attacks = AddButtonRow(page, "6.MoonAttackBtn");
    auto& framing = Built<FramingSwitcher>();
    auto& rig = Built<EarthOrCameraRotate>();
    for (const auto& [name, key, dive, watched] :
         {std::tuple("Straight", "MOON_STRAIGHT", &MoonOrbit::StartDiveStraight, true),
          std::tuple("Spiral", "MOON_SPIRAL", &MoonOrbit::StartSpiralIn, false)}) {
        Button& button = AddPaidButton(attacks, name, TopStrip(88), key, MoonOrbit::diveCost);
        ShareWidth(button.node());
        button.onClick.Bind(&moon, dive);
        button.onClick.Bind(&framing, &FramingSwitcher::ToCenter);
        if (watched)
            button.onClick.Bind(&moon, [moon = Ref(&moon), rig = Ref(&rig)] {
                if (moon && rig) WatchStraightDive(*moon, *rig);
            });
    }
    AddFolding(row.button, nullptr, &AddMeteorEvents(page, moon), &attacks);
}

/// A figure on the Moon's page: its value is an entry of its own that reads the report's variables.
LocalizedText& AddMoonFigure(Node& page, std::string variable, Color color = theme::text) {
    std::string key = "MOON_REPORT_" + variable;
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Label& figure = AddReportFigure(page, std::move(variable), key, color);
    auto& value = figure.node().Add<LocalizedText>();
    value.key = key + "_VALUE";
    return value;
}

/// The dive fills one entry with its figures; the page shows its story on top and each figure on a line of its own.
void AddReport(const MainScene& scene, MoonOrbit& moon) {
    Node& page = AddReportPage(scene, "MoonContent", "MOON_REPORT");
    Label& story = AddReportText(page, "moonReport");
    auto& localizer = story.node().Add<LocalizedText>();
    localizer.key = "MOON_REPORT_TEXT";
    moon.moonReportLocalizer = localizer;

    auto& shared = page.Add<SharedVariables>();
    shared.source = localizer;
    const auto figures = [&](std::string name, std::string heading, std::initializer_list<const char*> variables) {
        AddReportDivider(page);
        AddReportHeading(page, std::move(name), std::move(heading));
        for (const char* variable : variables) shared.readers.emplace_back(&AddMoonFigure(page, variable));
    };
    figures("Moon", "MOON_REPORT_THE_MOON", {"fragments", "largest"});
    figures("Earth", "MOON_REPORT_THE_EARTH", {"crust", "tsunami", "energy", "shock", "dayChange", "oceanEvap"});

    AddReportDivider(page);
    auto& ring = AddReportText(page, "ring").node().Add<LocalizedText>();
    ring.key = "MOON_REPORT_RING";
    shared.readers.emplace_back(&ring);
    shared.readers.emplace_back(&AddMoonFigure(page, "dead", theme::danger));
    Built<ImpactFXSpawner>().moonAttackPanel = page;
}

void AddRocheLabels(const MainScene& scene, MoonOrbit& moon) {
    Label& title = AddHint(*scene.canvas, "RocheLimitText", theme::danger, 1);
    title.node().Add<LocalizedText>().key = "ROCHE_LIMIT";
    Label& detail = AddHint(*scene.canvas, "RocheText", theme::text, 2);
    detail.node().Add<LocalizedText>().key = "ROCHE_LIMIT_NOTE";
    moon.rocheLimitUI = title;
    moon.rocheDetailUI = detail;
}

/// The seas and the crust answer the report's figures once the Moon has struck: every sea boils away, and the crust
/// that the report counts as destroyed turns to lava.
void AddAftermath(MoonOrbit& moon) {
    auto& aftermath = World::Create("Moon fall").Add<MoonFallAftermath>();
    auto& pipeline = Built<ImpactFXSpawner>();
    aftermath.sim = Built<SimulationManager>();
    aftermath.impacts = pipeline;
    // 1150 °C: past the 1100 °C at which the last of the seas is gone, and short of the 1300 °C at which molten rock
    // wells up over the whole globe, so that the lava covers the report's share of the crust and no more. The heat of
    // the pieces carries the climate on from there.
    aftermath.surfaceTempK = 1150 + 273.15f;
    // The seas are seen to go while the dust of the impacts still hangs.
    aftermath.heatSeconds = 4;
    pipeline.OnMoonImpact.Bind(&aftermath, &MoonFallAftermath::Strike);
    moon.aftermath = aftermath;
}

} // namespace

void BuildMoon(MainScene& scene) {
    MoonOrbit& moon = AddMoon(scene);
    AddAftermath(moon);
    AddMenuEntry(scene, moon);
    AddReport(scene, moon);
    AddRocheLabels(scene, moon);
}

} // namespace pelmora
