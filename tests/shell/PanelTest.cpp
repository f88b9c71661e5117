/*
 * Drives the settings panel through its buttons, sliders and popup, then checks the figures that
 * reach the model, the labels and the stored preferences. The fixture wires a panel to a model, a
 * clock and a spin, and the tests press buttons by row position or call `Edit` directly. A test
 * that needs a pass from the start must store it before the panel starts, because that is when it
 * is read. Time has two sources here: frames move the world, while only a change to `now` moves
 * the wall clock that a pass is measured against.
 */
#include "core/clock/SimTimeController.h"
#include "core/environment/SimulationManager.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

using namespace std::chrono_literals;
using enum UIDefaultsBinder::ExtremeType;

// The values index the buttons of a row, so their order has to match the row's own: `Twice` is
// button 2 and `Plus` is button 5.
enum RowKey { Tenth, Half, Twice, Tenfold, Minus, Plus };

/// The panel on the real model, driver and clock, with the calendar paused and a wall clock that the test moves.
class PanelTest : public WorldTest {
protected:
    // The base constructor has already replaced the whole device, so the hook set here survives.
    // It reads `now` at each call, which lets a test move time by adding to the member.
    PanelTest() {
        Device::Get().utcNow = [this] { return now; };
    }

    // Unlike `Make`, this has no set-up step before the node is active, so the caller wires the
    // component afterwards.
    template <class T>
    static T& Bare() {
        return World::Create("Part").Add<T>();
    }

    // A `simSpeed` of 0 keeps simulated time still, so that a figure changes only when a test
    // changes it. The spin and its switch get the same -360 degrees, which makes one turn a day
    // the base that rotation factors multiply.
    void StartPanel() {
        world().Build([this] {
            clock = Bare<SimTimeController>();
            clock->simSpeed = 0;
            model = Bare<GameConfig>();
            model->coreTemp_K = 5500;
            Bare<SimulationManager>().logDebug = false;
            spin = Bare<PlanetSpinBySimDay>();
            spin->degreesPerSimDay = -360;
            spinSwitch = Bare<SimpleToggleView>();
            spinSwitch->planetSpin = spin;
            spinSwitch->onRotationDegPerDay = -360;
            panel = Bare<UIDefaultsBinder>();
            panel->config = model;
            panel->planetSpin = spin;
            panel->radiusTween.planetRoot = spin->node();
            AddControls();
        });
        RunFrames();
    }

    // Each slot of a row gets a button of its own, so any `RowKey` can be pressed. The shop starts
    // hidden because one test takes its appearance as the sign of a refused purchase. `pass.timer`
    // is left unset, and the one test that looks at it sets it.
    void AddControls() {
        const auto fill = [](ButtonRow& row) { std::ranges::generate(row.buttons, [] { return &Bare<Button>(); }); };
        for (const auto type : {Mass, Radius, CoreTemp, SurfaceTemp, SeaTemp, AtmoPress, CO2, Rotation}) {
            fill(panel->ParameterOf(type).row);
            panel->ParameterOf(type).slider = Bare<Slider>();
        }
        DisasterSetup& all = panel->disasters;
        for (SetupValue* setup : {&all.meteor, &all.earthquake, &all.nuclear, &all.nuclearWar, &all.waterPlanet}) {
            fill(setup->row);
            setup->slider = Bare<Slider>();
            setup->label = Bare<Label>();
            setup->doneButton = Bare<Button>();
        }
        panel->labels.radiusInput = Bare<Label>();
        panel->labels.volumeInput = Bare<Label>();
        panel->labels.volumeScaleOutput = Bare<Label>();
        ExtremePass& pass = panel->pass;
        pass.extremePassStatusLabel = Bare<Label>();
        pass.extremePopupYesButton = Bare<Button>();
        pass.extremePopupNoButton = Bare<Button>();
        pass.extremePopupPanel = World::Create("Popup");
        pass.ShopPanel = World::Create("Shop");
        pass.ShopPanel->SetActive(false);
    }

    /// 12:00 UTC on 1 January 2025 is 638713296000000000 ticks.
    void StartWithPass() {
        // The stored end is 1,200,000,000 ticks of 100 ns after `now`, so the pass has two minutes
        // left. Tests that add three minutes rely on that to end it.
        Preferences::SetString(ExtremePass::EXTREME_PASS_KEY, "638713297200000000");
        StartPanel();
    }

    void Press(UIDefaultsBinder::ExtremeType type, RowKey key) { panel->ParameterOf(type).row.buttons[key]->onClick(); }
    bool Asked() const { return panel->pass.extremePopupPanel->IsActive(); }
    std::string Countdown() const { return panel->pass.extremePassStatusLabel->Text(); }

    Device::Clock::time_point now = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1) + 12h;
    Ref<SimTimeController> clock;
    Ref<GameConfig> model;
    Ref<PlanetSpinBySimDay> spin;
    Ref<SimpleToggleView> spinSwitch;
    Ref<UIDefaultsBinder> panel;
};

TEST(PlanetFiguresTest, DayLengthAndCentrifugalStrength) {
    // The length is the circumference over the speed: 2π × 6371 / 0.465 is about 86,086 s, or 23 h
    // 54.8 min, and the minutes are rounded. A speed of 0 gives zeros instead of a division, and a
    // tiny one stops at 9999 h.
    EXPECT_EQ(DayLengthText(6371, 0.465), "23 h 55 m");
    EXPECT_EQ(DayLengthText(6371, 0), "0 h 0 m");
    EXPECT_EQ(DayLengthText(6371, 1e-9), "9999 h 00 m");
    // The points fit two straight pieces: 6 per unit below 1, so 0.1 gives -6 + 0.6, then 10 over
    // the 9 units from 1 to 10, so 5.5 gives 5. At 50 the strength is still 10.
    for (const auto& [rotation, strength] : {std::pair{0.0f, -6.0f}, {0.1f, -5.4f}, {1, 0}, {5.5f, 5}, {50, 10}})
        EXPECT_NEAR(CentrifugalCurve{}.At(rotation), strength, 1e-5) << rotation;
}

TEST_F(PanelTest, EditsKeepToTheirHardRanges) {
    // With a pass running, the values beyond the ordinary range are not held up by the popup,
    // which leaves the hard limits as the only bounds.
    StartWithPass();
    // Temperatures are in °C here, so the two floors are 30 K for the surface and 0 K for the sea.
    // At its low end mass goes down by 0.0001 rather than by a tenth, as pressure does from 2 to
    // 1.8. A rotation of 0 counts as 0.1, otherwise doubling could never leave it.
    const struct {
        UIDefaultsBinder::ExtremeType type;
        float from;
        RowKey key;
        float expected;
    } cases[]{{Mass, 0.0105f, Minus, 0.0104f}, {Mass, 0.01f, Minus, 0.01f},          {Radius, 10, Tenfold, 50},
              {AtmoPress, 2, Minus, 1.8f},     {SurfaceTemp, -200, Tenth, -243.15f}, {SeaTemp, -200, Tenth, -273.15f},
              {Rotation, 50, Tenfold, 100},    {Rotation, 0, Minus, 0.1f},           {Rotation, 0, Twice, 0.2f}};
    for (const auto& [type, from, key, expected] : cases) {
        panel->Edit(type, from, false);
        Press(type, key);
        // The tolerance scales with the expected value, because a fixed one would be too coarse to
        // tell 0.0104 from its neighbours and needlessly tight for 273.15.
        EXPECT_NEAR(panel->ValueOf(type), expected, 1e-5 * std::abs(expected)) << static_cast<int>(type);
    }
}

TEST_F(PanelTest, TheCoreIsEditedStepByStepAndNeedsNoPass) {
    StartPanel();
    // Each press starts from the last result: 5500 becomes 2750, then 275. Two tenfold steps would
    // reach 27,500, and the limit holds them at 10,000.
    Press(CoreTemp, Half);
    Press(CoreTemp, Tenth);
    EXPECT_FLOAT_EQ(model->coreTemp_K, 275);
    Press(CoreTemp, Tenfold);
    Press(CoreTemp, Tenfold);
    EXPECT_FLOAT_EQ(model->coreTemp_K, 10000);
    EXPECT_FALSE(Asked());

    // A value that does not come from the panel ends at the same limit once a frame has run.
    model->SetCoreTempK(12000);
    RunFrames();
    EXPECT_FLOAT_EQ(model->coreTemp_K, 10000);
}

TEST_F(PanelTest, ANudgeSpringsBackAndAddsUpToAQuarterOfASecond) {
    StartPanel();
    const float seaK = model->seaTemp_K;
    panel->ParameterOf(Mass).slider->SetValue(1);
    panel->ParameterOf(SeaTemp).slider->SetValue(-1);
    // Three seconds are enough for both sliders to spring back. What remains equals a full
    // deflection held for a quarter of a second: mass grows by a factor of e to the 0.05, and the
    // sea loses 2.5 K, which is 10 K per second.
    RunSeconds(3);
    EXPECT_NEAR(model->massFactor, std::exp(0.05), 1e-3);
    EXPECT_NEAR(model->seaTemp_K, seaK - 2.5, 0.01);
}

TEST_F(PanelTest, ThePassIsBoughtCountsDownAndTakesTheExtremesWithIt) {
    // The purchase needs a wallet in the world, and `AMissingWalletRefusesThePass` shows what
    // happens without one.
    const auto& wallet = Make<DataController>();
    StartPanel();
    Press(Mass, Tenfold);
    EXPECT_FALSE(Asked()) << "the end of the range is inside";
    // Mass is 10 by now, so doubling asks for 20 and opens the popup. The request is kept while
    // the popup is up, and the click on yes applies it.
    Press(Mass, Twice);
    ASSERT_TRUE(Asked());
    Press(Radius, Twice);
    EXPECT_EQ(model->massFactor * model->radiusFactor, 10) << "nothing changes while it asks";

    panel->pass.extremePopupYesButton->onClick();
    EXPECT_EQ(model->massFactor, 20);
    EXPECT_EQ(wallet.GetCoins(), 900);
    // The new end is 1,800,000,000 ticks after `now`, which is three minutes.
    EXPECT_EQ(Preferences::GetString(ExtremePass::EXTREME_PASS_KEY), "638713297800000000");
    panel->Edit(Radius, 0.05f, true);
    panel->Edit(SurfaceTemp, 300, true);
    panel->Edit(Rotation, 50, true);
    // One millisecond leaves 2:59.999, and the countdown drops the fraction instead of rounding
    // back up to 03:00.
    now += 1ms;
    RunFrames();
    EXPECT_EQ(Countdown(), "02:59");

    // The end of the pass pulls mass from 20 to 10, radius from 0.05 to 0.1 and the surface from
    // 300 °C to 100 °C. The rotation of 50 is left alone, and doubling it afterwards needs no new
    // pass.
    now += 3min;
    RunFrames();
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_EQ(Preferences::GetString(ExtremePass::EXTREME_PASS_KEY), "0");
    EXPECT_EQ(model->massFactor, 10);
    EXPECT_EQ(model->radiusFactor, 0.1f);
    EXPECT_FLOAT_EQ(model->surfaceTemp_K, 373.15f);
    Press(Rotation, Twice);
    EXPECT_EQ(panel->rotationScale, 100) << "the rotation stays extreme, and free to change";
}

TEST_F(PanelTest, TheEndOfAPassWritesTheShownTemperaturesBackIntoTheModel) {
    StartWithPass();
    const float surface = panel->CurrentSurfaceTempK();
    const float sea = panel->CurrentSeaTempK();
    // There is no broadcast after these writes and the clock is paused, so the shown temperatures
    // keep their old values. The end of the pass must copy those into both the current and the
    // target fields, or the model would drift off to the old target again.
    model->surfaceTemp_K = model->targetSurfaceTemp_K = surface + 40;
    model->seaTemp_K = model->targetSeaTemp_K = sea - 40;
    now += 3min;
    RunFrames();
    ASSERT_FALSE(panel->pass.HasExtremePass());
    for (const float value : {model->surfaceTemp_K, model->targetSurfaceTemp_K}) EXPECT_FLOAT_EQ(value, surface);
    for (const float value : {model->seaTemp_K, model->targetSeaTemp_K}) EXPECT_FLOAT_EQ(value, sea);
}

TEST_F(PanelTest, TheCountdownShowsOnlyMinutesAndSeconds) {
    Make<DataController>();
    StartPanel();
    const Node& timer = *(panel->pass.timer = World::Create("Timer"));
    RunFrames();
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_FALSE(timer.IsActive());
    // Two hours less 29:55 leave 1:30:05. The hours are not shown, so the text alone cannot tell
    // this from half an hour.
    panel->pass.extremePassHours = 2;
    panel->Edit(Mass, 50, true);
    panel->pass.extremePopupYesButton->onClick();
    now += 29min + 55s;
    RunFrames();
    EXPECT_EQ(Countdown(), "30:05") << "of 1:30:05";
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(PanelTest, AMissingWalletRefusesThePass) {
    StartPanel();
    panel->Edit(CO2, 50, true);
    panel->pass.extremePopupYesButton->onClick();
    EXPECT_TRUE(panel->pass.ShopPanel->IsActive());
    EXPECT_EQ(model->CO2Factor, 1);
    // Asking a second time proves that the refusal dropped the pending request, since a popup that
    // still waited for an answer would block further edits.
    panel->Edit(CO2, 50, true);
    EXPECT_TRUE(Asked());
}

TEST_F(PanelTest, OnlyADateOfTheCalendarIsAPass) {
    // The first value is the last tick of the year 9999 and the second is one tick later. The
    // third does not fit into 64 bits, and the fourth is a good date with a letter behind it, so
    // the whole text has to be a number.
    const std::pair<const char*, bool> cases[]{{"3155378975999999999", true},
                                               {"3155378976000000000", false},
                                               {"99999999999999999999", false},
                                               {"638713297200000000x", false},
                                               {"-5", false},
                                               {"", false}};
    for (const auto& [stored, isPass] : cases) {
        Preferences::SetString(ExtremePass::EXTREME_PASS_KEY, stored);
        ExtremePass pass;
        pass.LoadExtremePass();
        EXPECT_EQ(pass.HasExtremePass(), isPass) << stored;
    }
}

TEST_F(PanelTest, TheSpinComesBackAsThePlayerSetIt) {
    StartPanel();
    // Doubling the factor turns -360 into -720, and restoring has to bring back that speed rather
    // than the base.
    Press(Rotation, Twice);
    PauseSpin();
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    RestoreSpin();
    EXPECT_EQ(spin->degreesPerSimDay, -720);

    // While the player has the spin off, neither a new factor nor a restore may start it. The
    // factor of 4 is still remembered, so switching on gives -360 × 4.
    spinSwitch->Toggle();
    Press(Rotation, Twice);
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    RestoreSpin();
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    spinSwitch->Toggle();
    EXPECT_EQ(spin->degreesPerSimDay, -1440);
}

TEST_F(PanelTest, ResetKeepsTheBaseRadiusAndTellsTheModelOfTheRotation) {
    StartPanel();
    Press(Radius, Twice);
    Press(Rotation, Tenfold);
    // The scale is tweened, and after 1.1 seconds it has arrived at 2. Resetting earlier would
    // catch it on the way.
    RunSeconds(1.1f);
    EXPECT_EQ(spin->node().LocalScale(), Vector3::one * 2);

    panel->OnClick_ResetToDefaults();
    EXPECT_EQ(panel->labels.radiusInput->Text(), "6,371");
    EXPECT_FLOAT_EQ(model->rotationPeriod_km, 0.465f);
    // The reset itself writes the plain 6,371 to the label. The next broadcast works it out anew
    // from the base radius that was kept, which is twice as large: 2 × 6,371 = 12,742.
    model->Broadcast();
    EXPECT_EQ(panel->labels.radiusInput->Text(), "12,742");
}

TEST_F(PanelTest, TheVolumeIsTheRadiusCubedTimesTheEarths) {
    StartWithPass();
    // The number stands for 10¹² km³: 4/3 π × 6371³ is about 1.083 × 10¹². The ratios below are
    // plain cubes, such as 50³ = 125,000.
    EXPECT_EQ(panel->labels.volumeInput->Text(), "1.083");
    for (const auto& [radius, ratio] : {std::pair{1.0f, "1.00"}, {2, "8.00"}, {20, "8000.00"}, {50, "125000.00"}}) {
        panel->Edit(Radius, radius, false);
        EXPECT_EQ(panel->labels.volumeScaleOutput->Text(), ratio) << radius;
    }
}

TEST_F(PanelTest, MinusLowersCo2ThatSomethingElseHasLowered) {
    StartPanel();
    // The factor changes behind the panel's back. Minus has to take its tenth from the model's
    // 0.5, and not from a value that the panel remembers.
    model->SetCO2Factor(0.5f);
    Press(CO2, Minus);
    EXPECT_FLOAT_EQ(model->CO2Factor, 0.45f);
}

TEST_F(PanelTest, SmallChangesEaseHoweverSlowlyAndLargeOnesJump) {
    StartPanel();
    // The simulation would move the surface temperature too and blur the easing that is measured
    // here.
    World::Find<SimulationManager>()->SetEnabled(false);
    const float startK = model->surfaceTemp_K;
    model->surfaceTemp_K += 15;
    model->Broadcast();
    RunFrames(10);
    EXPECT_FLOAT_EQ(panel->CurrentSurfaceTempK(), startK) << "paused";

    clock->simSpeed = 0.04f; // A frame's step is a fifth of the least that a float can add here.
    RunSeconds(10);
    // Ten seconds at 0.04 make 0.4, and 0.4/3652.5 of the 15 K gap is about 0.0016 K. The steps
    // have to be summed in something finer than a float, where each of them would vanish.
    EXPECT_NEAR(panel->curSurfaceTempK - startK, 15 * 0.4 / 3652.5, 1e-5);

    // The gap is now about 40 K, and the shown value takes it in one go even though the clock
    // barely moves.
    model->surfaceTemp_K += 25;
    model->Broadcast();
    EXPECT_EQ(panel->CurrentSurfaceTempK(), model->surfaceTemp_K);
}

TEST_F(PanelTest, SetupButtonsRoundAndClamp) {
    StartPanel();
    DisasterSetup& all = panel->disasters;
    // Halves round to the even number: 1.5 and 2.5 both give 2 warheads. Half of 1 still gives 1,
    // and doubling 12 stops at 15. For `waterPlanet` the slider keeps 2.5 and only the label is
    // rounded.
    const struct {
        SetupValue& setup;
        float from;
        RowKey key;
        float value;
        const char* label;
    } cases[]{{all.earthquake, 12, Twice, 15, "15.0"}, {all.nuclear, 3, Half, 2, "2"},
              {all.nuclear, 5, Half, 2, "2"},          {all.nuclearWar, 1, Half, 1, "1"},
              {all.waterPlanet, 5, Half, 2.5f, "2"},   {all.meteor, 1, Minus, 0.9f, "0.9"}};
    for (const auto& [setup, from, key, value, label] : cases) {
        setup.slider->SetValue(from);
        setup.row.buttons[key]->onClick();
        EXPECT_FLOAT_EQ(setup.slider->Value(), value);
        EXPECT_EQ(setup.label->Text(), label);
    }
}

TEST_F(PanelTest, AMeteorSetsTheQuakeAndTheWave) {
    StartPanel();
    DisasterSetup& all = panel->disasters;
    // The wave takes a hundredth of the quake's scale, so 3.078 becomes 0.03078.
    all.planetWaterWave = Bare<PlanetWaterWave>();
    float armedWith = 0;
    all.meteorSpawn = [&](float radiusKm) { armedWith = radiusKm; };
    all.meteor.slider->SetValue(100);
    all.meteor.doneButton->onClick();
    EXPECT_EQ(armedWith, 100);
    EXPECT_NEAR(panel->EarthquakeScale(), 3.078, 1e-3);
    EXPECT_NEAR(all.planetWaterWave->waveScale, 0.03078, 1e-5);
}

TEST_F(PanelTest, OnlyWithoutALauncherDoesDoneTouchTheClimate) {
    StartPanel();
    DisasterSetup& all = panel->disasters;
    all.nukeSpawn = [](float) {};
    all.waterPlanetSpawn = [](int) {};
    // The round with launchers has to come first, because the second one changes the model for
    // good. Each comparison reads as "untouched exactly when there is a launcher".
    for (const bool launchers : {true, false}) {
        all.nuclear.doneButton->onClick();
        all.waterPlanet.doneButton->onClick();
        EXPECT_EQ(model->disasterHeatCold_K == 0, launchers);
        EXPECT_EQ(model->waterInventoryFactor == 0, launchers);
        all.nukeSpawn = nullptr;
        all.waterPlanetSpawn = nullptr;
    }
}

} // namespace
} // namespace pelmora
