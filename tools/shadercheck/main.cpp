// shadercheck VALIDATOR FOLDER NAME SCRATCH: compiles and links every keyword variant of one shader.
#include "engine/render/ShaderSource.h"

#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using pelmora::ShaderSource;

// The first word must be the program's path, since posix_spawn does not search PATH. The pointers
// refer to this function's own copy of the words. Only a normal exit with code 0 leaves status at
// 0.
bool Succeeds(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

bool Validate(const std::string& validator, const ShaderSource& source, const std::string& scratch) {
    constexpr std::array extensions{".vert", ".frag", ".comp"};
    const std::vector<std::string> keywords(source.keywords.begin(), source.keywords.end());
    // Each bit of chosen switches one keyword: with two keywords it runs from 0 to 3, and 2
    // defines only the second. Every further keyword doubles the runs.
    for (std::size_t chosen = 0; chosen < std::size_t{1} << keywords.size(); ++chosen) {
        std::vector<std::string> defined, command{validator, "-l", "--quiet"};
        for (std::size_t i = 0; i < keywords.size(); ++i)
            if (chosen >> i & 1) defined.push_back(keywords[i]);
        for (const auto& [kind, text] : source.Variant(defined)) {
            // The stage's number picks the extension, so the array must keep the order of that
            // enumeration. Scratch is a prefix: "a/b" gives "a/b.vert".
            command.push_back(scratch + extensions.at(static_cast<std::size_t>(kind)));
            // The unnamed stream closes at the end of this statement, so the text is on file
            // before the validator starts. Each variant overwrites the files of the one before.
            std::ofstream(command.back()) << text;
        }
        if (Succeeds(command)) continue;
        std::cerr << "ERROR: " << source.FileLegend() << "; keywords:";
        for (const std::string& keyword : defined) std::cerr << ' ' << keyword;
        std::cerr << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 5) throw std::invalid_argument("usage: shadercheck VALIDATOR FOLDER NAME SCRATCH");
    return Validate(argv[1], ShaderSource(argv[2], argv[3]), argv[4]) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "ERROR: " << failure.what() << '\n';
    return 1;
}
