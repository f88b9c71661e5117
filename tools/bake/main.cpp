/*
 * Runs the baking jobs side by side and commits their output, or checks assets baked earlier. A
 * failure ends in a message and exit code 1, wrong usage in 2.
 */
#include "Jobs.h"

#include <fmt/core.h>

#include <future>

namespace pelmora::bake {
namespace {

void BakeAll(const Sources& sources, Output& output) {
    std::vector<std::future<void>> running;
    for (const auto job : {BakeEarth, BakeNightLights, BakeMars, BakeMarsRelief, BakeMoon, BakePlanets, BakeNoise,
                           BakeStars, BakeCities, BakeFonts, BakeSoundEffects, BakeMusic})
        running.push_back(std::async(std::launch::async, job, std::cref(sources), std::ref(output)));
    // Waits for each job and rethrows what it threw, so the commit comes only after all have
    // succeeded. After a failure, the futures left over still wait for their jobs when destroyed,
    // while `output` is alive.
    for (auto& job : running) job.get();
    output.Commit();
}

} // namespace
} // namespace pelmora::bake

int main(int argc, char** argv) try {
    using namespace pelmora::bake;
    if (argc != 3) {
        fmt::print(stderr, "usage: bake PACKAGES ASSETS   makes the assets from the unpacked data packages\n"
                           "       bake --verify ASSETS   checks the assets against their manifest\n");
        return 2;
    }
    if (std::string_view(argv[1]) == "--verify") {
        VerifyAssets(argv[2]);
    } else {
        Output output(argv[2]);
        BakeAll(Sources(argv[1]), output);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
}
