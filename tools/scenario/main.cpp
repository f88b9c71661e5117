/*
 * Turns the command line into RunOptions, plays the script with them and maps the outcome to an
 * exit code. Failures travel as exceptions up to main, which prints the message and returns 1.
 */
#include "Player.h"
#include "Script.h"
#include "engine/platform/Machine.h"

#include <CLI/CLI.hpp>

namespace pelmora {
namespace {

/// Goes, with all that it holds, at the end of the run.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the X's in place, so from here on path holds the real folder name.
        if (!mkdtemp(path.data())) Fail("{} cannot be made; name a data folder with --data", path);
    }
    // A copy would delete the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failed removal without throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "pelmora-scenario-XXXXXX";
};

int Run(int argc, char** argv) {
    std::filesystem::path file;
    RunOptions options;
    // Starts from the defaults, so that writing it back after parsing changes nothing when --size
    // is absent.
    std::pair size{options.width, options.height};
    CLI::App program("Plays Earth Pelmora from a script, offscreen.", "scenario");
    program.add_option("FILE", file, "The script")->required();
    program.add_option("--out", options.shotFolder, "Where the shots go (here)")->type_name("DIR");
    program.add_option("--data", options.dataFolder, "The game's data folder (a temporary one)")->type_name("DIR");
    program.add_option("--size", size, "Of the screen (1280x720)")->delimiter('x')->check(CLI::Range(16, 8192));
    program.add_option("--locale", options.locale, "The language (en)")->check(CLI::IsMember({"en", "ko"}));
    program.add_option("--seed", options.seed, "The same seed gives the same run (1)");
    program.add_option("--device-id", options.deviceId, "The device's identifier");
    program.add_flag("--timings", options.timings, "Draw every frame, and end with a line of timings");
    // Returns from Run on bad arguments or --help, before any folder is made.
    CLI11_PARSE(program, argc, argv);
    std::tie(options.width, options.height) = size;

    KeepFreedMemory();
    // Declared outside the condition so that the folder outlives PlayScript.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
    PlayScript(file, options);
    return 0;
}

} // namespace
} // namespace pelmora

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // Keeps what is printed in step with the log.
    try {
        return pelmora::Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
