/*
 * Checks how numbers and placeholders turn into text, how a change of language reaches listeners
 * and labels, and whether the shipped English and Korean tables are complete. The Format tests
 * compare patterns with exact results. The table tests read the locale files from the source
 * folder, so a new or changed text is covered without touching them: both languages must agree on
 * keys and placeholders, each variable must be fillable, and both fonts must have the characters.
 */
#include "engine/storage/Assets.h"
#include "engine/text/Localization.h"
#include "engine/text/ShapedText.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Label.h"
#include "support/WorldTest.h"

#include <set>

namespace pelmora {
namespace {

TEST(Format, NumbersFollowTheirPatterns) {
    // The smallest 64-bit integer has no positive counterpart, so its sign cannot simply be
    // flipped. A negative number whose shown digits are all zero loses its sign: -0.04 gives 0.0.
    // Rounding may carry into the exponent: 9.996e20 becomes 10.00E+20, and so 1.00E+21.
    const std::tuple<FormatValue, const char*, const char*> cases[] = {
        {8'123'456'789, "N0", "8,123,456,789"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {999.6, "N0", "1,000"},
        {2.51, "0", "3"},
        {0.004, "0.0", "0.0"},
        {0.06, "0.0", "0.1"},
        {-0.04, "0.0", "0.0"},
        {-0.0, "", "0"},
        {-1.26f, "F1", "-1.3"},
        {7, "D4", "0007"},
        {5, "00", "05"},
        {0.1234, "P1", "12.3%"},
        {1.999, "0.##", "2"},
        {100, "0.##", "100"},
        {1234.5, "#,0.0", "1,234.5"},
        {9.996e20, "0.00E+0", "1.00E+21"},
        {0.00123, "0.00E+0", "1.23E-3"},
        {0, "0.00E+0", "0.00E+0"},
        {0.1f, "", "0.1"},
        {1e20, "", "1E+20"},
        {std::nan(""), "F2", "NaN"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text) << pattern;
}

// A float shows its first 7 significant digits and a double its first 15; the pattern then rounds those digits, halves
// away from zero, whether or not the binary number lies a little below the half.
TEST(Format, PatternsRoundTheShownDigitsHalfAwayFromZero) {
    // A percentage is scaled before it is rounded: 0.0125 is 1.25 percent, and its half goes up to
    // 1.3%. 2.675 is stored slightly below the half, but its 15 digits read 2.675, which gives
    // 2.68.
    const std::tuple<FormatValue, const char*, const char*> cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "N0", "3"},
        {-2.5, "0", "-3"},
        {0.25, "0.0", "0.3"},
        {0.35f, "0.0", "0.4"},
        {0.85f, "0.0", "0.9"}, // 0.850000024 as a float, 0.85 as its 7 digits.
        {0.85, "0.#", "0.9"}, // 0.84999999999999998 as a double.
        {2.25, "0.0", "2.3"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.##", "1.01"},
        {-0.125, "F2", "-0.13"},
        {0.0125, "P1", "1.3%"},
        {1.25e5, "0.0E+0", "1.3E+5"},
        {16'777'215.0f, "N0", "16,777,220"}, // Only 7 digits of a float show.
        {0.1 + 0.2, "", "0.3"}, // 0.30000000000000004, of which 15 digits show.
        {1 + 1e-15, "0.##############", "1"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text) << pattern;
    // The same rounding must hold inside a placeholder: 1005 / 1000.0 is stored just under 1.005
    // and still shows as 1.01.
    EXPECT_EQ(Format("{0:0.##}{1}", 1005 / 1000.0, "K"), "1.01K");
}

using FormatTest = WorldTest;

TEST_F(FormatTest, FillsPlaceholdersByPlaceAndByNameAndLeavesTheRest) {
    // Arguments may be used in any order. Empty braces and stray ones are ordinary text and stay.
    EXPECT_EQ(Format("{1:0.##}{0} {} }{", "K", 1.5), "1.5K {} }{");
    // A named argument can also be reached by its place, so {0} is the first one, 1200, without
    // the grouping that N0 adds. The braces inside the value of city are not filled in turn:
    // values are inserted once.
    EXPECT_EQ(FormatNamed("{dead:N0} in {city}, {0}", {{"dead", 1200}, {"city", "{dead}"}}), "1,200 in {dead}, 1200");
}

TEST_F(FormatTest, AVariableWithoutAValueStaysAndIsAnError) {
    // The placeholder stays whole, pattern included, and the text around it is still filled.
    EXPECT_EQ(Format("{0} of {1:N0}", 3), "3 of {1:N0}");
    EXPECT_TRUE(Logged("[Text] \"{0} of {1:N0}\" is given no value for {1}."));
    EXPECT_EQ(FormatNamed("{fragments:N0} pieces", {{"largest", 10}}), "{fragments:N0} pieces");
    EXPECT_TRUE(Logged("no value for {fragments}"));
}

TEST(Format, AFlagPicksOneOfTwoTexts) {
    // Only the form with a bar chooses, with the text for true before the bar; the bare {ring}
    // shows the flag itself as True.
    EXPECT_EQ(FormatNamed("{ring:A ring forms.|No ring.} {ring}", {{"ring", true}}), "A ring forms. True");
    EXPECT_EQ(FormatNamed("{ring:A ring forms.|No ring.}", {{"ring", false}}), "No ring.");
    EXPECT_EQ(Format("{0:a|b}", "text"), "text") << "only a flag chooses";
}

using LocalizationTest = WorldTest;

TEST_F(LocalizationTest, AChangeOfLanguageIsToldOnceAndAMissingEntryIsAnError) {
    int changes = 0;
    Localization::OnLocaleChanged.Add(this, [&changes] { ++changes; });
    Localization::SetLocale("ko_KR.UTF-8");
    // Both spellings come down to the same language, so the second call tells nobody.
    Localization::SetLocale("ko");
    EXPECT_TRUE(Localization::IsKorean());
    // Konkani's code begins with the letters ko, so the whole language code has to be compared. It
    // has no texts here and falls back to English, the second and last change.
    Localization::SetLocale("kok-IN");
    EXPECT_EQ(Localization::Locale(), "en");
    EXPECT_EQ(changes, 2);
    // A missing key is shown as it is, besides being logged.
    EXPECT_EQ(Localize("no such key"), "no such key");
    EXPECT_TRUE(Logged("no such key"));
}

TEST_F(LocalizationTest, ALabelShownBeforeItsValuesWaitsForThemUntilTheLateUpdate) {
    Node& node = World::Create("Day");
    // Kept inactive while the parts are added, so that the key is in place before the text first
    // becomes active.
    node.SetActive(false);
    Label& label = node.Add<Label>();
    auto& day = node.Add<LocalizedText>();
    day.key = "ATTENDANCE_DAY";
    // Here the text is shown with no arguments yet. They follow before the frame's late update, so
    // the label ends as Day 3.
    node.SetActive(true);
    day.arguments = {{"", 3}};
    day.Refresh();
    RunFrames();
    EXPECT_EQ(label.Text(), "Day 3");

    node.SetActive(false);
    day.arguments.clear();
    node.SetActive(true);
    // Without its arguments the label keeps its earlier text at first, since they may still come
    // within this frame.
    EXPECT_EQ(label.Text(), "Day 3");
    RunFrames();
    // By the late update none has come, so the raw text is shown and the error logged.
    EXPECT_EQ(label.Text(), "Day {0}");
    EXPECT_TRUE(Logged("\"Day {0}\" is given no value for {0}"));
}

/// Each key with the names that its text asks for.
std::map<std::string, std::set<std::string>> Placeholders(const char* locale) {
    std::map<std::string, std::set<std::string>> all;
    for (const auto& [key, text] : ReadStringTable(Assets::SourceFolder() / "locale" / locale)) {
        // Makes an entry even for a text without placeholders, so comparing the maps also catches
        // a key that one language lacks.
        auto& names = all[key];
        // Each name is taken from its brace up to the colon or the closing brace, so {dead:N0} is
        // recorded as "{dead". The pattern is left out, and two languages may format the same
        // value differently.
        for (std::size_t at = 0; (at = text.find('{', at)) != text.npos; ++at)
            names.insert(text.substr(at, text.find_first_of(":}", at) - at));
    }
    return all;
}

TEST(StringTables, EnglishAndKoreanHaveTheSameKeysAndPlaceholders) {
    EXPECT_THAT(Placeholders("ko"), testing::ContainerEq(Placeholders("en")));
}

using StringTablesTest = WorldTest;

// Each text is filled with a number for every variable that it names, and with both values of every flag: none may be
// left standing, and none may be an error.
TEST_F(StringTablesTest, EveryTextWithVariablesCanBeFilledInBothLanguages) {
    int filled = 0;
    for (const char* locale : {"en", "ko"}) {
        for (const auto& [key, text] : ReadStringTable(Assets::SourceFolder() / "locale" / locale)) {
            for (const bool flag : {true, false}) {
                FormatArguments arguments;
                // The name ends at the colon, if there is one, and a bar marks a flag: {ring:A
                // ring forms.|No ring.} gives the flag ring, while {dead:N0} gives dead the number
                // 1234.567.
                for (std::size_t at = 0; (at = text.find('{', at)) != text.npos; ++at) {
                    const std::size_t end = text.find('}', at);
                    const std::string inside = text.substr(at + 1, end - at - 1);
                    const std::string name = inside.substr(0, inside.find(':'));
                    const bool isFlag = inside.find('|') != inside.npos;
                    if (isFlag)
                        arguments.push_back({name, flag});
                    else
                        arguments.push_back({name, 1234.567});
                }
                // Texts without variables are not counted as filled.
                if (arguments.empty()) continue;
                const std::string shown = FormatNamed(text, arguments);
                EXPECT_EQ(shown.find_first_of("{}"), shown.npos) << locale << " " << key << ": " << shown;
                // Counts once for each flag value and language, so a key with variables in both
                // languages adds four.
                ++filled;
            }
        }
    }
    // Keeps the test from passing when the tables come back empty or hardly any placeholder is
    // found.
    EXPECT_GT(filled, 40);
}

// Glyph index 0 is a font's mark for a character it lacks. It is let through only where the glyph
// has no ink, so nothing wrong would be seen on screen.
TEST(StringTables, TheFontsHaveEveryCharacter) {
    for (const char* locale : {"en", "ko"})
        for (const auto& [key, text] : ReadStringTable(Assets::SourceFolder() / "locale" / locale))
            for (const Font font : {Font::Regular, Font::Bold})
                for (const ShapedGlyph& glyph : ShapeText(text, font))
                    EXPECT_TRUE(glyph.index != 0 || !glyph.HasInk()) << key << ": " << text;
}

} // namespace
} // namespace pelmora
