/*
 * Writes short scripts to a temporary file, reads them back with ReadScript and checks the
 * unrolled steps or the text of the exception. Read serves the scripts that must succeed and
 * Failure, built upon it, those that must not. The last test needs no file and checks how
 * PathInside joins a name to a folder.
 */
#include "Script.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ranges>

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScriptTest : public testing::Test {
protected:
    // The running test's name keeps the tests from sharing a file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 (testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".txt"));

    ~ScriptTest() override { std::filesystem::remove(file); }

    std::vector<Step> Read(std::string_view text) const {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // ReadScript opens it.
        std::ofstream(file) << text;
        return ReadScript(file);
    }
    std::string Failure(std::string_view text) const {
        try {
            Read(text);
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

TEST_F(ScriptTest, ARepeatedBlockIsPlayedItsCountOfTimesAndKeepsItsLines) {
    const std::vector<Step> steps = Read("a\nrepeat 2\nb\nrepeat 3 # inner\nc\nend\nend\nd \"e f\"\n");
    const auto verbs = steps | std::views::transform(&Step::verb);
    EXPECT_THAT(std::vector(verbs.begin(), verbs.end()), ElementsAre("a", "b", "c", "c", "c", "b", "c", "c", "c", "d"));
    EXPECT_EQ(steps[5].line, 3);
    EXPECT_EQ(steps[6].line, 5);
    EXPECT_THAT(steps.back().words, ElementsAre("e f"));
}

TEST_F(ScriptTest, ABlockThatIsNotClosedOrCountedFails) {
    EXPECT_THAT(Failure("repeat 2\na\n"), HasSubstr("a repeat has no end"));
    EXPECT_THAT(Failure("a\nend\n"), HasSubstr(":2: end without a repeat"));
    EXPECT_THAT(Failure("repeat 0\na\nend\n"), HasSubstr(":1: \"0\" is not a count of 1 or more"));
    EXPECT_THAT(Failure("repeat\na\nend\n"), HasSubstr("repeat takes one count"));
}

TEST_F(ScriptTest, RepeatsAreCappedBeforeTheyTakeTheMemory) {
    // 1000 * 100 is exactly the cap; the single step before the block below makes it 100,001.
    EXPECT_EQ(Read("repeat 1000\nrepeat 100\na\nend\nend\n").size(), mostSteps);
    EXPECT_THAT(Failure("a\nrepeat 1000\nrepeat 100\na\nend\nend\n"),
                HasSubstr(":2: the repeat would make the script longer than 100000 steps"));
    // The inner block alone just fits. The product of 10,000,000,000 would overflow 32 bits, and
    // the outer repeat is blamed.
    EXPECT_THAT(Failure("repeat 100000\nrepeat 100000\na\nend\nend\n"), HasSubstr(":1: the repeat would"));
}

TEST_F(ScriptTest, DeeplyNestedOrEmptyRepeatsUnrollAtOnce) {
    std::string nested;
    // Copying the inner steps again at each level would move about five billion of them.
    for (int depth = 0; depth < 100'000; ++depth) nested += "repeat 1\na\n";
    for (int depth = 0; depth < 100'000; ++depth) nested += "end\n";
    EXPECT_EQ(Read(nested).size(), 100'000u);
    EXPECT_THAT(Read("a\nrepeat 2000000000\nend\nb\n"), testing::SizeIs(2));
}

TEST(PathInside, ANameMayHoldFoldersButNotLeaveItsOwn) {
    EXPECT_EQ(PathInside("shots", "mars/after.png"), std::filesystem::path("shots/mars/after.png"));
    for (const char* name : {"/tmp/x.png", "../x.png", "a/../../x.png", "a/..", ""}) {
        try {
            PathInside("shots", name);
            ADD_FAILURE() << name << " is taken";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::AnyOf(HasSubstr("climbs out"), HasSubstr("is not a name"))) << name;
        }
    }
}

} // namespace
} // namespace pelmora
