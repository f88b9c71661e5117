#include "engine/storage/Assets.h"
#include "engine/text/Localization.h"
#include "engine/text/ShapedText.h"
#include "engine/text/StringTable.h"
#include "support/WorldTest.h"

#include <set>

namespace pelmora {
namespace {

TEST(Format, NumbersFollowTheirPatterns) {
    const std::tuple<FormatValue, const char*, const char*> cases[] = {
        {8'123'456'789, "N0", "8,123,456,789"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {999.6, "N0", "1,000"},
        {0.5, "0", "0"},
        {1.5, "0", "2"},
        {2.5, "N0", "2"},
        {2.51, "0", "3"},
        {0.35f, "0.0", "0.4"},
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

TEST(Format, FillsPlaceholdersByPlaceAndByNameAndLeavesTheRest) {
    EXPECT_EQ(Format("{1:0.##}{0} {2} {} }{", "K", 1.5), "1.5K {2} {} }{");
    EXPECT_EQ(FormatNamed("{dead:N0} in {city}, {0}", {{"dead", 1200}, {"city", "{dead}"}}), "1,200 in {dead}, 1200");
}

TEST(Format, AFlagPicksOneOfTwoTexts) {
    EXPECT_EQ(FormatNamed("{ring:A ring forms.|No ring.} {ring}", {{"ring", true}}), "A ring forms. True");
    EXPECT_EQ(FormatNamed("{ring:A ring forms.|No ring.}", {{"ring", false}}), "No ring.");
    EXPECT_EQ(Format("{0:a|b}", "text"), "text") << "only a flag chooses";
}

using LocalizationTest = WorldTest;

TEST_F(LocalizationTest, AChangeOfLanguageIsToldOnceAndAMissingEntryIsAnError) {
    int changes = 0;
    Localization::OnLocaleChanged.Add(this, [&changes] { ++changes; });
    Localization::SetLocale("ko_KR.UTF-8");
    Localization::SetLocale("ko");
    EXPECT_TRUE(Localization::IsKorean());
    Localization::SetLocale("kok-IN");
    EXPECT_EQ(Localization::Locale(), "en");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Localize("no such key"), "no such key");
    EXPECT_TRUE(Logged("no such key"));
}

/// Each key with the names that its text asks for.
std::map<std::string, std::set<std::string>> Placeholders(const char* locale) {
    std::map<std::string, std::set<std::string>> all;
    for (const auto& [key, text] : ReadStringTable(Assets::SourceFolder() / "locale" / locale)) {
        auto& names = all[key];
        for (std::size_t at = 0; (at = text.find('{', at)) != text.npos; ++at)
            names.insert(text.substr(at, text.find_first_of(":}", at) - at));
    }
    return all;
}

TEST(StringTables, EnglishAndKoreanHaveTheSameKeysAndPlaceholders) {
    EXPECT_THAT(Placeholders("ko"), testing::ContainerEq(Placeholders("en")));
}

TEST(StringTables, TheFontsHaveEveryCharacter) {
    for (const char* locale : {"en", "ko"})
        for (const auto& [key, text] : ReadStringTable(Assets::SourceFolder() / "locale" / locale))
            for (const Font font : {Font::Regular, Font::Bold})
                for (const ShapedGlyph& glyph : ShapeText(text, font))
                    EXPECT_TRUE(glyph.index != 0 || !glyph.HasInk()) << key << ": " << text;
}

} // namespace
} // namespace pelmora
