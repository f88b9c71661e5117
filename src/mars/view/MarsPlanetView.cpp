/*
 * Shows Mars as a ground mesh with an air shell and a cloud shell, and feeds their shaders from
 * the climate model. UpdateEnvironment carries the model's state and the fading marks into the
 * materials. An impact takes two calls: PrepareImpact starts the terrain work, which runs over
 * several frames, and ShowImpact applies it and sets off the masks, the melt heat and the blast
 * together. ResetView builds fresh terrain in nextTerrain while the old one stays in view, then
 * swaps them.
 */
#include "mars/view/MarsPlanetView.h"

#include "engine/physics/Collider.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Time.h"
#include "impacts/terrain/ImpactCraterShape.h"

namespace pelmora {
namespace {

constexpr auto planetKm = static_cast<float>(MarsClimateModel::RadiusKm);
constexpr float axialTilt = 25.19f; // Degrees.
constexpr double daysPerTurn = 1.0259541666666667;
constexpr float meltSeconds = 14;

float HazeOpacity(const MarsClimateModel& model) {
    // Grows with the logarithm of the pressure: with no dust, the baseline gives 0.075 and twice
    // the baseline about 0.24.
    const double thickening = std::log(model.PressureHpa() / MarsClimateModel::BaselinePressureHpa);
    return static_cast<float>(Clamp(0.075 + 0.24 * thickening + 0.38 * std::sqrt(model.Dust()), 0.075, 0.58));
}

/// Of the north's clouds, the south's, and the dust.
Vector4 CloudCover(const MarsClimateModel& model) {
    const auto cover = [](double kilograms) {
        return static_cast<float>(Clamp01(0.8 * kilograms / MarsClimateModel::SurfaceFrostCapacityKg));
    };
    return {cover(model.NorthCloudKg()), cover(model.SouthCloudKg()),
            static_cast<float>(0.8 * std::sqrt(model.Dust()))};
}

} // namespace

float MarsPlanetView::CraterRadiusKm(bool meteor, double size) {
    // For a bomb, ten times the yield only doubles the radius: a yield of 1000 gives about 3.2 km.
    return meteor ? static_cast<float>(ImpactCraterShape::RadiusKm(size, MarsClimateModel::Gravity))
                  : 0.4f * std::pow(static_cast<float>(size), 0.3f);
}

MeshPtr MarsPlanetView::BuildSphere(int longitude, int latitude, const Texture* height) {
    auto mesh = std::make_shared<Mesh>();
    // The last column repeats the first at uv 1, so that the texture does not run backwards across
    // the seam; 4 columns of faces need 5 vertices a row.
    const auto stride = static_cast<std::uint32_t>(longitude + 1);
    for (int row = 0; row <= latitude; ++row) {
        for (int column = 0; column <= longitude; ++column) {
            const Vector2 uv{static_cast<float>(column) / longitude, static_cast<float>(row) / latitude};
            // Alpha 0 stands for 9 km below planetKm and alpha 1 for 22 km above it; 0.5 gives 6.5
            // km. Without a height map the sphere is smooth.
            const float heightKm = height ? Lerp(-9, 22, height->SampleBilinear(uv).a) : 0;
            const auto at = static_cast<std::uint32_t>(mesh->positions.size());
            mesh->positions.push_back(ToDirection({uv.y * 180 - 90, uv.x * 360}) * (1 + heightKm / planetKm));
            mesh->tangents.push_back(Vector4::From(ToDirection({0, uv.x * 360 + 90}), -1));
            mesh->uvs.push_back(uv);
            if (row < latitude && column < longitude)
                mesh->indices.insert(mesh->indices.end(),
                                     {at, at + stride, at + 1, at + 1, at + stride, at + stride + 1});
        }
    }
    shapes::TileGrid(*mesh, longitude, latitude, std::max(latitude / 12, 1));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();

    // A doubled vertex has seen only its own side's triangles, and one at a pole hardly any.
    for (int row = 0; row <= latitude; ++row) {
        const auto ring = std::span(mesh->normals).subspan(row * stride, stride);
        // Row 0 is latitude -90, so its normals point down. In the rows between the poles the
        // first and last vertex share a place, and take one common normal.
        if (row == 0 || row == latitude)
            std::ranges::fill(ring, row == 0 ? -Vector3::up : Vector3::up);
        else
            ring.front() = ring.back() = (ring.front() + ring.back()).Normalized();
    }
    return mesh;
}

// The shells and effects are made only after the terrain's waits, so UpdateEnvironment must not
// run until this routine has ended.
Routine MarsPlanetView::Initialize(std::shared_ptr<const MarsSimulationAssets> assets) {
    node().SetLocalScale(Vector3::one * WorldRadius);
    node().SetLocalRotation(Quaternion::Euler(-axialTilt, 0, 0));
    node().Add<SphereCollider>().radius = 1.01f;

    const MaterialPtr surface = Material::Opaque(assets->surfaceShader);
    surface->name = "Mars surface (runtime)";
    surface->Set("_BaseMap", assets->surface);
    surface->Set("_HeightMap", assets->height);
    surface->Set("_ImpactMask", masks.impactMask);
    surface->Set("_PreviousImpactMask", masks.previousImpactMask);
    // Has no mesh at first; ShowNextTerrain gives it one, and needs this renderer to exist.
    ground = AddMesh(node(), nullptr, surface);
    sourceTerrain = assets->terrainMesh;
    co_await BuildTerrain();
    ShowNextTerrain();
    ShowMarks();

    atmosphere =
        AddShell("Thin dusty atmosphere", assets->shellMesh, assets->atmosphereShader, RenderQueue::atmosphere);
    atmosphere->material->name = "Mars atmosphere (runtime)";
    clouds =
        AddShell("Water ice clouds and suspended dust", assets->shellMesh, assets->cloudShader, RenderQueue::clouds);
    clouds->node().SetLocalScale(Vector3::one * 1.009f);
    clouds->material->name = "Mars water cycle clouds";
    clouds->material->Set("_Noise", assets->cloudNoise);
    clouds->material->Set("_Pattern", assets->cloudPattern);

    impactVisuals = node().CreateChild("Mars transient impact effects").Add<MarsImpactVisuals>();
    impactVisuals->Initialize(assets);
}

Routine MarsPlanetView::BuildTerrain() {
    {
        // The welding is done in the background with its own hold on the source mesh, while this
        // routine looks once a frame whether it is ready. Build then follows in shares of so many
        // faces a frame.
        Background<std::unique_ptr<MarsImpactTerrain>> welding([source = sourceTerrain] {
            return std::make_unique<MarsImpactTerrain>(*source, MarsImpactTerrain::Unbuilt{});
        });
        while (!welding.Ready()) co_await Wait::NextFrame();
        nextTerrain = welding.Take();
    }
    co_await nextTerrain->Build(*sourceTerrain, MarsImpactTerrain::BuildFacesPerFrame);
}

void MarsPlanetView::ShowNextTerrain() {
    std::shared_ptr<MarsImpactTerrain> old = std::exchange(impactTerrain, std::move(nextTerrain));
    ground->mesh = impactTerrain->GetMesh();
    if (!old) return;
    // Freeing its lists takes some 10 ms, so that is done aside; its upload goes here, with the graphics.
    old->GetMesh()->gpu.upload.reset();
    // The hold is moved into the task, so that leaving this function does not free the terrain
    // here.
    discarding.emplace([old = std::move(old)]() mutable {
        old.reset();
        return true;
    });
}

MeshRenderer& MarsPlanetView::AddShell(std::string name, const MeshPtr& shell, const std::string& shader, int queue) {
    const MaterialPtr material = Material::Transparent(shader, Blend::Premultiplied);
    material->cull = Cull::Back;
    material->queue = queue;
    return AddMesh(node().CreateChild(std::move(name)), shell, material);
}

void MarsPlanetView::ShowMarks() {
    ground->material->Set("_IceReveal", masks.IceReveal());
    ground->material->Set("_MeltHeat", meltHeat);
}

void MarsPlanetView::UpdateEnvironment(const MarsClimateModel& model, double days, bool spin) {
    impactVisuals->Tick(Time::realDelta);
    masks.Advance(Time::realDelta);
    // From 1 at an impact to 0 in 14 real seconds, whatever the model's pace.
    meltHeat = MoveTowards(meltHeat, 0, Time::realDelta / meltSeconds);
    ShowMarks();
    // A turn takes 1.026 days, so one day turns the planet by about 351 degrees.
    if (spin) node().RotateLocal(Vector3::up, static_cast<float>(days * 360 / daysPerTurn));

    Material& surface = *ground->material;
    surface.Set("_PolarCO2", static_cast<float>(model.VisibleCO2Frost()));
    surface.Set("_FrostLoss", Vector4{static_cast<float>(model.NorthClimateFrostLoss()),
                                      static_cast<float>(model.SouthClimateFrostLoss())});
    surface.Set("_Dust", static_cast<float>(model.Dust()));

    // Four scale heights as a share of the radius; the cap holds from a scale height of 1/160 of
    // the radius upwards.
    const float thickness = std::min(0.025f, static_cast<float>(model.ScaleHeightKm()) * 4 / planetKm);
    atmosphere->node().SetLocalScale(Vector3::one * (1 + thickness));
    atmosphere->material->Set("_Opacity", HazeOpacity(model));
    atmosphere->material->Set("_Thickness", thickness);

    const Vector4 cover = CloudCover(model);
    clouds->material->Set("_Cloud", cover);
    // Wrapped in double before the cast, as a float would lose the small steps after many days.
    clouds->material->Set("_Drift", static_cast<float>(std::fmod(model.ElapsedDays() * 0.003, 100)));
    clouds->SetEnabled(cover.Xyz().MaxAbs() > 0.004f); // A clear sky would cost as much to draw as a full one.
}

void MarsPlanetView::PrepareImpact(Vector3 direction, bool meteor, double size) {
    CancelImpactPreparation();
    // Kilometres over the planet's radius give the angle in radians. ShowImpact works it out the
    // same way and Apply rejects a differing one, so both calls need the same size.
    terrainPreparation = StartRoutine(impactTerrain->Prepare(direction, CraterRadiusKm(meteor, size) / planetKm));
}

void MarsPlanetView::CancelImpactPreparation() {
    // Stopped before its lists are cleared, or it would go on filling them.
    terrainPreparation.Stop();
    if (impactTerrain) impactTerrain->CancelPreparation();
}

void MarsPlanetView::ShowImpact(Vector3 direction, const MarsClimateModel::ImpactResult& result) {
    const float craterKm = CraterRadiusKm(result.Meteor, result.Size);
    // Comes first because it throws when nothing fitting is prepared, and then no mark or blast
    // has been made.
    impactTerrain->Apply(direction, craterKm / planetKm);
    masks.PaintImpact(direction, craterKm, result.VaporizedWaterKg);
    meltHeat = 1;
    ground->material->Set("_Melt", Vector4::From(direction, craterKm / planetKm));
    ShowMarks();
    impactVisuals->Detonate(result);
}

Routine MarsPlanetView::ResetView() {
    CancelImpactPreparation();
    impactVisuals->Clear();
    co_await BuildTerrain();
    // No wait follows, so the new ground and the cleared marks appear in the same frame.
    ShowNextTerrain();
    masks.Clear();
    meltHeat = 0;
    // The newest crater's blanket and rays are drawn round the direction that this holds, long after its heat is gone.
    ground->material->Set("_Melt", Vector4{});
    ShowMarks();
    ground->material->Set("_FrostLoss", Vector4{});
    ground->material->Set("_PolarCO2", 1.0f);
}

} // namespace pelmora
