/*
 * Builds the report page once, by cloning pieces of the meteor report and clearing what they carry
 * over. TryInitialize binds the source styles, creates the page node, then calls the helpers in
 * the order the rows are to stand. The helpers leave the words empty: captions are recorded for
 * Refresh to fill, and value labels and bars are kept in members. They read content and
 * labelStyle, so both must be set before any of them runs.
 */
#include "engine/scene/Clone.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "shell/menu/ScrollRectActiveContentWatcher.h"
#include "weather/cyclone/CycloneReportPanel.h"

namespace pelmora {
namespace {

using namespace cyclone_texts;

// Looked up under the canvas only when no ImpactFXSpawner with a meteorPanel is found.
constexpr std::string_view fallbackArea = "DeathPanel/MenuScroll/Viewport/MeteorContent";
// The button that both history buttons are cloned from.
constexpr std::string_view historyButton = "Menu/MenuScroll/Viewport/DisasterContent/2.EarthquakeBtn/x0.1";

std::string Hex(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// Turns off the localisation that a clone brings along, on inactive children too, since Refresh
// supplies the words here.
void Strip(Node& node) {
    for (LocalizedText* text : node.GetAllInChildren<LocalizedText>(Inactive::Include)) text->SetEnabled(false);
}

// Adds a LayoutElement where there is none, so it serves bare groups and clones alike. Callers
// write through the returned reference.
SizeWish& Wish(Node& node) {
    return node.GetOrAdd<LayoutElement>().Edit();
}

} // namespace

// A set content means the page is built, so repeated calls are cheap. Every required style is
// checked before the first node is made; a failed call therefore leaves nothing half built, and
// the next Publish can try again.
bool CycloneReportPanel::TryInitialize() {
    if (content) return true;
    const Node* area = nullptr;
    if (const auto* pipeline = World::Find<ImpactFXSpawner>(Inactive::Include); pipeline && pipeline->meteorPanel)
        area = pipeline->meteorPanel;
    else if (canvasRoot)
        area = canvasRoot->Find(fallbackArea);
    const auto* meteors = World::Find<MeteorSpawnController>(Inactive::Include);
    const CasualtyReport* styles = meteors ? &meteors->meteorReport : nullptr;
    // The spelling and the trailing space are part of the name being looked up.
    const Label* titleStyle = area ? area->Find<Label>("Tunami Result ") : nullptr;
    labelStyle = area ? area->Find<Label>("Main City") : nullptr;
    valueStyle = styles ? styles->mainCityTitle.Get() : nullptr;
    bodyStyle = styles && !styles->subCityLines.empty() ? styles->subCityLines.front().Get() : nullptr;
    if (!area || !titleStyle || !labelStyle || !valueStyle || !bodyStyle) {
        // Each later Publish may fail here again, but only the first failure is logged.
        if (!std::exchange(initializationErrorLogged, true))
            Log::Error("[CycloneReport] Cannot bind meteor report UI. Check MeteorContent and MeteorSpawnController "
                       "report references.");
        return false;
    }

    viewport = area->Parent();
    scroll = viewport->GetInParents<ScrollView>();
    watcher = viewport->GetInParents<ScrollRectActiveContentWatcher>();
    valueColor = Hex(valueStyle->color);

    // A child of the viewport, and so a sibling of the other reports: Publish and LateUpdate rely
    // on that to let one page show at a time.
    Node& page = AddRect(*viewport, "CycloneReportContent", {{0, 1}, {1, 1}, {0, 1}, {}, {}});
    page.layer = area->layer;
    // Stays hidden until Publish opens it.
    page.SetActive(false);
    page.Add<StackLayout>().Edit() = {.padding = {30, 50, 30, 80}, .spacing = 24};
    page.Add<ContentFitter>();
    // Must come before the calls below, as Layout, Pair, Divider, RateBar and HistoryRow all use
    // content.
    content = page;

    title = TextCopy(*titleStyle, page, "Title");
    overview = TextCopy(*labelStyle, page, "Status");
    std::tie(category, wind) = Pair(Category, PeakWind);
    std::tie(diameter, radius) = Pair(CloudDiameter, DamageRadius);
    std::tie(origin, position) = Pair(Origin, CurrentPosition);
    std::tie(distance, elapsed) = Pair(TrackLength, ElapsedTime);
    Divider();
    AddCaption(*bodyStyle, page, WorstCity);
    std::tie(mainCountry, mainCity) = Pair(Country, City);
    std::tie(mainPopulation, closest) = Pair(Population, ClosestApproach);
    std::tie(mainDead, mainInjured) = Pair(Deaths, Injured);
    // A missing source slider gives a null bar, which SetRate skips.
    mainDeathBar = RateBar(styles->mainDeathSlider, DeathRate);
    mainInjuryBar = RateBar(styles->mainInjurySlider, InjuryRate);
    // RefreshTotals shows this label only while the storm has hit no city.
    worst = TextCopy(*labelStyle, page, "NoCityMessage");
    Divider();
    AddCaption(*bodyStyle, page, TotalDamage);
    std::tie(affectedCities, affectedCountries) = Pair(AffectedCities, AffectedCountries);
    exposed = Metric(page, PopulationExposed);
    std::tie(dead, injured) = Pair(TotalDeaths, TotalInjured);
    totalDeathBar = RateBar(styles->totalDeathSlider, TotalDeathRate);
    totalInjuryBar = RateBar(styles->totalInjurySlider, TotalInjuryRate);
    Divider();
    AddCaption(*bodyStyle, page, ByCountry);
    countries = TextCopy(*bodyStyle, page, "Countries");
    AddCaption(*bodyStyle, page, TopCities);
    cities = TextCopy(*bodyStyle, page, "Cities");
    HistoryRow();
    return true;
}

// Clones the whole node to keep the look of the style, then resets what belonged to the source:
// children, alignment, press handling, words, size wishes, scale and active state. The style's
// node must hold a Label, as the result of Get is dereferenced unchecked.
Label& CycloneReportPanel::TextCopy(const Label& style, Node& parent, std::string name) {
    Node& copy = CloneMap::CloneTree(style.node(), parent);
    copy.name = std::move(name);
    Strip(copy);
    for (Node* child : copy.Children()) child->Destroy(); // A figure's caption, say.
    Label& label = *copy.Get<Label>();
    TextStyle textStyle = label.Style();
    textStyle.minSize = 0;
    textStyle.horizontal = Align::Start;
    textStyle.vertical = Align::Start;
    textStyle.wrap = true;
    label.SetStyle(textStyle);
    label.takesPresses = false;
    label.SetText("");
    // Sizes wished for in the source's place would otherwise carry over to this page.
    if (auto* wish = copy.Get<LayoutElement>()) wish->Edit() = {};
    copy.SetLocalScale(Vector3::one);
    copy.SetActive(true);
    return label;
}

// Columns stand 30 apart, while a caption and its value stand 6 apart. The layer comes from
// content, whatever the parent is.
Node& CycloneReportPanel::Layout(std::string name, Node& parent, bool horizontal) {
    Node& group = AddRect(parent, std::move(name));
    group.layer = content->layer;
    using Axis = StackSettings::Axis;
    group.Add<StackLayout>().Edit() = {.axis = horizontal ? Axis::Horizontal : Axis::Vertical,
                                       .spacing = horizontal ? 30.0f : 6.0f};
    return group;
}

// The label stays empty until Refresh goes through captions, which is also how it follows a change
// of language.
Label& CycloneReportPanel::AddCaption(const Label& style, Node& parent, const CycloneReportText& words) {
    Label& label = TextCopy(style, parent, std::string(words.english) + "Label");
    captions.push_back({label, words});
    return label;
}

Label& CycloneReportPanel::Metric(Node& parent, const CycloneReportText& words) {
    Node& group = Layout(std::string(words.english), parent, false);
    SizeWish& wish = Wish(group);
    // No width of its own and an equal flexible share let the two metrics of a row split it
    // evenly, however long their texts are.
    wish.min.x = wish.preferred.x = 0;
    wish.flexible.x = 1;
    AddCaption(*labelStyle, group, words);
    return TextCopy(*valueStyle, group, std::string(words.english) + "Value");
}

// The row is named after the first metric alone, as in "CategoryRow".
std::pair<Ref<Label>, Ref<Label>> CycloneReportPanel::Pair(const CycloneReportText& a, const CycloneReportText& b) {
    Node& row = Layout(std::string(a.english) + "Row", *content, true);
    Label& first = Metric(row, a);
    return {first, Metric(row, b)};
}

// The line is sought beside the node of labelStyle; if there is none, the page goes without
// dividers.
void CycloneReportPanel::Divider() {
    const Node* line = labelStyle->node().Parent()->Find("HorizontalLine");
    if (!line) return;
    Node& copy = CloneMap::CloneTree(*line, *content);
    SizeWish& wish = Wish(copy);
    wish.min.y = wish.preferred.y = 3;
    for (Graphic* graphic : copy.GetAllInChildren<Graphic>(Inactive::Include)) graphic->takesPresses = false;
    copy.SetActive(true);
}

Ref<Slider> CycloneReportPanel::RateBar(const Slider* source, const CycloneReportText& words) {
    if (!source) return nullptr;
    Node& group = Layout(std::string(words.english), *content, false);
    AddCaption(*labelStyle, group, words);
    Node& copy = CloneMap::CloneTree(source->node(), group);
    Strip(copy);
    for (Graphic* graphic : copy.GetAllInChildren<Graphic>(Inactive::Include)) graphic->takesPresses = false;
    Slider& slider = *copy.Get<Slider>();
    // Drops the handlers copied from the source, so that this bar cannot drive them.
    slider.onValueChanged = {};
    slider.interactable = false;
    slider.wholeNumbers = false;
    // Matches Rate, which gives a share from 0 to 1.
    slider.SetRange(0, 1);
    SizeWish& wish = Wish(copy);
    wish.min.y = wish.preferred.y = 30;
    copy.SetActive(true);
    return slider;
}

// Without the source button there is no row, previous and next stay null, and Refresh passes over
// them.
void CycloneReportPanel::HistoryRow() {
    const Node* source = canvasRoot ? canvasRoot->Find(historyButton) : nullptr;
    if (!source) return;
    Node& row = Layout("StormHistory", *content, true);
    Wish(row).preferred.y = 72;
    const auto add = [&](int direction) -> Button* {
        Node& copy = CloneMap::CloneTree(*source, row);
        copy.name = direction < 0 ? "Previous" : "Next";
        Strip(copy);
        auto* button = copy.Get<Button>();
        if (button) {
            // The copied click handlers go first, so that a press does nothing but change the
            // storm.
            button->onClick = {};
            // The direction is captured by value because the handler outlives this call.
            button->onClick.Add(this, [this, direction] { Select(direction); });
        }
        SizeWish& wish = Wish(copy);
        wish.min.x = wish.preferred.x = 0;
        wish.flexible.x = 1;
        wish.preferred.y = 72;
        copy.SetActive(true);
        return button;
    };
    previous = add(-1);
    next = add(+1);
}

} // namespace pelmora
