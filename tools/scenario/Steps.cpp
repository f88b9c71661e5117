/*
 * Defines what each verb of a script does, in one table that pairs a usage line with the function
 * that plays it. KindOf finds the entry for a step and checks its number of words, so the
 * functions index step.words without checking again. Steps marked as before the start change
 * stored data through EditStoredData; the others mostly act through the stage's hand and game or
 * examine the interface, wallet and log. A step fails by throwing, and the player adds the file
 * and line.
 */
#include "Steps.h"

#include "Globe.h"
#include "Sight.h"
#include "engine/input/Screen.h"
#include "engine/storage/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShownGraphics.h"
#include "engine/ui/paint/PixelFrame.h"
#include "wallet/store/DataController.h"

#include <regex>
#include <set>

namespace pelmora {
namespace {

/// Given in fractions of the screen, from its bottom left.
Vector2 ScreenPoint(const Step& step, std::size_t first) {
    // The two words from `first` on are x and y: 0.5 0.25 on a screen of 1080 by 1920 is the point
    // (540, 480).
    return Vector2{step.Number(first), step.Number(first + 1)} * Screen::Size();
}

LatLon Place(const Step& step) {
    return {step.Number(0), step.Number(1)};
}

void StorePreference(Stage& stage, const Step& step) {
    stage.game.EditStoredData([&step] {
        // The value's form picks the type: 12 is stored as an integer, while 1.5, or a number too
        // large for an int, is stored as a string.
        if (const std::optional<int> number = ParseInteger(step.words[1]))
            Preferences::SetInt(step.words[0], *number);
        else
            Preferences::SetString(step.words[0], step.words[1]);
    });
}

void StoreCoins(Stage& stage, const Step& step) {
    stage.game.EditStoredData([&step] {
        DataController& wallet = World::Create("Wallet").Add<DataController>();
        wallet.ResetCoins(step.Count(0));
        // Reading the amount back makes a refused reset fail here, and not as a puzzling balance
        // later in the script.
        if (!wallet.IsReady() || wallet.GetCoins() != step.Count(0)) Fail("the wallet does not take them");
    });
}

/// The wallet's file is there, and a folder stands where its next version would
/// be written, so no save succeeds.
void BlockWalletSaves(Stage& stage, const Step&) {
    stage.game.EditStoredData([] {
        const DataController& wallet = World::Create("Wallet").Add<DataController>();
        if (!wallet.IsReady()) Fail("the wallet cannot be read");
        std::filesystem::create_directories(wallet.FilePath().string() + ".tmp");
    });
}

/// As a wallet file deleted by hand or lost with a backup: only its copy in the
/// preferences is left.
void LoseWalletFile(Stage& stage, const Step&) {
    stage.game.EditStoredData([] {
        // remove returns false when there was nothing to delete, which would leave the script
        // testing a loss that never took place.
        if (!std::filesystem::remove(DataController().FilePath())) Fail("there is no wallet file");
    });
}

/// "cut" takes the preferences' closing brace away, "swell" grows them far past
/// what they may hold, and "wipe" leaves nothing of what they held.
void DamagePreferences(Stage&, const Step& step) {
    const std::filesystem::path file = Device::Get().dataFolder / "preferences.json";
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("there are no preferences");
    const std::string& how = step.words[0];
    // Sets the length to 2^40 bytes, 1 TiB, without writing them; where the file system keeps
    // sparse files, this takes up hardly any disk.
    if (how == "swell") return std::filesystem::resize_file(file, std::uintmax_t{1} << 40);
    // The cut ends just before the last brace, so {"a":1} becomes {"a":1 and no longer parses. The
    // other word leaves a single control byte, which is no JSON either.
    if (!WriteFileAtomically(file, how == "cut" ? text->substr(0, text->rfind('}')) : "\x01"))
        Fail("they cannot be written");
}

// Called before any step is played. It is what lets DamagePreferences take every word other than
// swell and cut for wipe.
void ProofreadDamage(const Step& step) {
    if (!std::set<std::string>{"cut", "swell", "wipe"}.contains(step.words[0]))
        Fail("damage them by cut, swell or wipe");
}

/// A folder stands where the preferences' next version would be written, so no
/// save of them succeeds.
void StopPreferenceSaves() {
    // Used both before the start and while the game runs. A folder that is already there is no
    // error, so the steps may be repeated.
    std::filesystem::create_directories(Device::Get().dataFolder / "preferences.json.tmp");
}

void BlockPreferenceSaves(Stage& stage, const Step&) {
    stage.game.EditStoredData(StopPreferenceSaves);
}

void Slide(Stage& stage, const Step& step) {
    // Finds a slider that is switched off as well, since neither this search nor NodeAt asks
    // whether a node is shown.
    Slider* slider = NodeAt(step.words[0]).GetInChildren<Slider>(Inactive::Include);
    if (!slider) Fail("{} has no slider", step.words[0]);
    stage.hand.Slide(*slider, step.Number(1));
}

void TapGlobe(Stage& stage, const Step& step) {
    const Vector2 point = FacePlace(stage.game, Place(step));
    // Tested after the globe has been turned, at the point where the place now lies. A graphic
    // there would take the touch in the globe's stead.
    if (const Graphic* cover = Canvas::GraphicAt(point)) Fail("{} covers that place", PathOf(cover->node()));
    stage.hand.Touch(point);
}

void ExpectText(Stage&, const Step& step) {
    const std::string& text = VisibleLabelAt(step.words[0]).Text();
    // The pattern may fit any part of the text, so 5 also accepts "150"; ^ and $ hold it to the
    // whole.
    if (!std::regex_search(text, std::regex(step.words[1]))) Fail("{} reads \"{}\"", step.words[0], text);
}

void ExpectShown(Stage&, const Step& step) {
    if (const auto reason = WhyHidden(NodeAt(step.words[0]))) Fail("{} is hidden: {}", step.words[0], *reason);
}

void ExpectHidden(Stage&, const Step& step) {
    // A path that does not exist fails in NodeAt, so a misspelt one cannot pass for hidden.
    if (!WhyHidden(NodeAt(step.words[0]))) Fail("{} is shown", step.words[0]);
}

/// For what takes as long as a worker thread needs, which no count of frames
/// can tell.
void WaitUntilHidden(Stage& stage, const Step& step) {
    const float seconds = step.Number(1);
    // Time is counted in frames played, and the node is looked up afresh in each round. Hiding is
    // tested before the limit, so a node already hidden passes at once, and a limit of 0 still
    // allows one frame.
    for (float waited = 0; !WhyHidden(NodeAt(step.words[0])); waited += 1.0f / GameRun::framesPerSecond) {
        if (waited > seconds) Fail("{} is still shown after {} s", step.words[0], seconds);
        stage.game.RunFrames(1);
    }
}

void ExpectCoins(Stage&, const Step& step) {
    if (!DataController::I) Fail("there is no wallet");
    if (const int coins = DataController::I->GetCoins(); coins != step.Count(0)) Fail("there are {} coins", coins);
}

void ExpectLog(Stage& stage, const Step& step) {
    const std::regex pattern(step.words[0]);
    // A match uses its line up: two equal expect-log steps in a row need two fitting lines.
    if (!stage.log.Match([&pattern](const std::string& line) { return std::regex_search(line, pattern); }))
        Fail("no line since the last match fits{}", Log::verbose ? "" : " (information lines are off for the timings)");
}

void PrintLabel(std::string_view path, const Label& label, std::string_view note = "") {
    // Line breaks are printed as a backslash and an n, so that each label keeps to one line of
    // output.
    static const std::regex lineBreak("\n");
    fmt::print("{} = {}{}\n", path, std::regex_replace(label.Text(), lineBreak, "\\n"), note);
}

void Dump(Stage&, const Step&) {
    for (Label* label : VisibleLabels())
        PrintLabel(PathOf(label->node()), *label, label->Overflows() ? "  [overflows]" : "");
}

/// Every shown text fits its own rectangle, and no edge of a list cuts a line
/// of it except where the list fades out.
void ExpectTextsFit(Stage&, const Step&) {
    for (const auto& [graphic, rect, setting] : ShownGraphics::Collect().items) {
        auto* label = dynamic_cast<Label*>(graphic);
        const PixelFrame frame = PixelFrame::Of(*rect);
        // Graphics that are not labels, empty or fully transparent texts, and those scaled down to
        // almost nothing have no visible lines to check.
        if (!label || label->Text().empty() || setting.alpha <= 0 || frame.LeastScale() <= directionEpsilon) continue;
        if (label->Overflows()) Fail("{} runs out of its rectangle", PathOf(label->node()));
        const TextBlock& block = label->Block();
        // The font size in screen units. A size of 40 at a scale of 0.5 gives 20, so a baseline at
        // 100 spans from 96 to 115.
        const float em = block.size * frame.scale.y;
        const Rect clip = setting.clip;
        for (std::size_t row = 0; row < block.lines.size(); ++row) {
            const float baseline = frame.ToScreen(block.LineStart(row, label->Style()) * frame.scale).y;
            // From the bottom of a descender to the top of a capital.
            const float bottom = baseline - 0.2f * em, top = baseline + 0.75f * em;
            // A line is cut only when the edge runs through it: a span of 96 to 115 is cut by a
            // lower edge at 105, but not by one at 120, where the line is wholly out of sight. A
            // fade at that edge excuses the cut.
            const bool cutBelow = bottom < clip.min.y && top > clip.min.y && setting.fade.bottomLength <= 0;
            const bool cutAbove = bottom < clip.max.y && top > clip.max.y && setting.fade.topLength <= 0;
            if (cutBelow || cutAbove)
                Fail("line {} of {} is cut by the {} edge of {:.0f}..{:.0f}", row + 1, PathOf(label->node()),
                     cutBelow ? "bottom" : "top", clip.min.y, clip.max.y);
        }
    }
}

// Each entry holds the usage, the function that plays it, whether it must come before the start,
// and an optional check for proofreading. The usage is also the rule: its first word is the verb,
// and each blank stands for one word to follow, so a change to its wording changes what scripts
// may say.
constexpr StepKind kinds[] = {
    {"pref KEY VALUE", StorePreference, true},
    {"coins N", StoreCoins, true},
    {"block-wallet-saves", BlockWalletSaves, true},
    {"block-preference-saves", BlockPreferenceSaves, true},
    {"lose-wallet-file", LoseWalletFile, true},
    {"damage-preferences HOW", DamagePreferences, true, ProofreadDamage},
    // As a disk that fills while the game runs.
    {"refuse-preference-saves", [](Stage&, const Step&) { StopPreferenceSaves(); }},
    {"wait SECONDS", [](Stage& stage, const Step& step) { stage.game.RunSeconds(step.Number(0)); }},
    {"wait-hidden PATH SECONDS", WaitUntilHidden},
    {"tap PATH", [](Stage& stage, const Step& step) { stage.hand.Tap(NodeAt(step.words[0])); }},
    {"slide PATH VALUE", Slide},
    {"face LAT LON", [](Stage& stage, const Step& step) { FacePlace(stage.game, Place(step)); }},
    {"tap-globe LAT LON", TapGlobe},
    {"touch X Y", [](Stage& stage, const Step& step) { stage.hand.Touch(ScreenPoint(step, 0)); }},
    {"drag X1 Y1 X2 Y2",
     [](Stage& stage, const Step& step) { stage.hand.Drag(ScreenPoint(step, 0), ScreenPoint(step, 2)); }},
    {"pinch FACTOR", [](Stage& stage, const Step& step) { stage.hand.Pinch(step.Number(0)); }},
    {"expect PATH REGEX", ExpectText},
    {"expect-shown PATH", ExpectShown},
    {"expect-hidden PATH", ExpectHidden},
    {"expect-coins N", ExpectCoins},
    {"expect-log REGEX", ExpectLog},
    {"print PATH", [](Stage&, const Step& step) { PrintLabel(step.words[0], VisibleLabelAt(step.words[0])); }},
    {"dump", Dump},
    {"expect-texts-fit", ExpectTextsFit},
    {"shot NAME", [](Stage& stage, const Step& step) { stage.game.SaveShot(step.words[0]); }, false,
     [](const Step& step) { PathInside(".", step.words[0] + ".png"); }},
    {"restart", [](Stage& stage, const Step&) { stage.game.Start(); }},
    {"monkey N", [](Stage& stage, const Step& step) { stage.monkey.Play(step.Count(0)); }},
};

} // namespace

const StepKind& KindOf(const Step& step) {
    for (const StepKind& kind : kinds) {
        // The whole first word is compared, so "tap" does not catch "tap-globe". A usage without a
        // blank, such as "dump", is compared entire, because substr takes npos as up to the end.
        if (kind.usage.substr(0, kind.usage.find(' ')) != step.verb) continue;
        // "pref KEY VALUE" has two blanks and so wants two words. A quoted value with blanks is
        // already one word by now.
        if (std::ranges::count(kind.usage, ' ') != std::ssize(step.words))
            Fail("write it as \"{}\", with double quotes round a word with blanks", kind.usage);
        return kind;
    }
    Fail("there is no such step");
}

} // namespace pelmora
