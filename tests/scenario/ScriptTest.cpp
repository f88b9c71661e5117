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
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 (testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".txt"));

    ~ScriptTest() override { std::filesystem::remove(file); }

    std::vector<Step> Read(std::string_view text) const {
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

} // namespace
} // namespace pelmora
