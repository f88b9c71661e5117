/*
 * Reads a script, proofreads all of it, and only then plays its steps in order on one Stage. A
 * failure in a step is thrown again with the file and line in front.
 */
#include "Player.h"

#include "Steps.h"

namespace pelmora {
namespace {

bool ExpectsLog(std::span<const Step> steps) {
    return std::ranges::count(steps, "expect-log", &Step::verb) > 0;
}

void AtLine(const std::filesystem::path& file, int line, std::string_view doing, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Fail("{}:{}: {}: {}", file.string(), line, doing, failure.what());
    }
}

/// So that a slip in the last line does not wait for all the others to be played.
void Proofread(const std::filesystem::path& file, const std::vector<Step>& steps) {
    bool started = false;
    for (const Step& step : steps) {
        AtLine(file, step.line, step.verb, [&] {
            const StepKind& kind = KindOf(step);
            if (kind.beforeStart && started) Fail("it must come before every other kind of step");
            if (kind.proofread) kind.proofread(step);
            // Once a step that needs the game has been seen, a later one that prepares stored data
            // is refused, since the game would already be running.
            started |= !kind.beforeStart;
        });
    }
    if (!started) Fail("{} has nothing to play", file.string());
}

void FailOnErrors(const std::filesystem::path& file, const LogWatch& log) {
    if (const LogWatch::Line* error = log.FirstUnexpected())
        Fail("{}:{}: an error was logged that no step expected: {}", file.string(), error->scriptLine, error->text);
}

} // namespace

void PlayScript(const std::filesystem::path& file, const RunOptions& options) {
    const std::vector<Step> steps = ReadScript(file);
    Proofread(file, steps);

    Stage stage(options);
    for (std::span<const Step> rest = steps; !rest.empty(); rest = rest.subspan(1)) {
        const Step& step = rest.front();
        const bool watchesLog = ExpectsLog(rest);
        // An error may still be matched while an expect-log lies ahead, this step included. Once
        // none is left, any unexpected error ends the run before the next step.
        if (!watchesLog) FailOnErrors(file, stage.log);
        Log::verbose = watchesLog && !options.timings;
        stage.log.scriptLine = step.line;
        const StepKind& kind = KindOf(step);
        // The first step that needs the game starts it: after "coins 5" and then "tap PATH", that
        // happens at the tap.
        if (!kind.beforeStart && !stage.game.IsRunning())
            AtLine(file, step.line, "the game did not start", [&] { stage.game.Start(); });
        AtLine(file, step.line, step.verb, [&] { kind.play(stage, step); });
    }
    stage.game.Quit();
    // Quitting may log errors as well, and no step follows to notice them.
    FailOnErrors(file, stage.log);
    if (options.timings) fmt::print("{}\n", stage.game.MeasuredTimings().Summary());
}

} // namespace pelmora
