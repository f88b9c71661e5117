/*
 * Holds the report's words in English and Korean, and declares the helpers that format its
 * figures. LocaleChanged walks the list all, looks up each key in the string table and stores what
 * it finds under the English text; L then reads that store or falls back to the words here. The
 * layout code also names nodes after the English texts. A new text therefore needs its constant,
 * its place in all and a new count in the static_assert.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

/// The cyclone report's words. Each has an entry "CYCLONE_REPORT_" + key in the string table, and its English text is
/// both the fallback and the name under which its translation is kept.
struct CycloneReportText {
    // The English text must be unique, because two entries sharing it would share one translation.
    // The views point at string literals, so they can be kept as map keys.
    std::string_view key, english, korean;
};

namespace cyclone_texts {

// Joined directly to the key, so PEAK_WIND is looked up as "CYCLONE_REPORT_PEAK_WIND".
inline constexpr std::string_view tablePrefix = "CYCLONE_REPORT_";

// clang-format off
inline constexpr CycloneReportText Category{"CATEGORY", "Category", "등급"};
inline constexpr CycloneReportText PeakWind{"PEAK_WIND", "Peak wind", "최대 풍속"};
inline constexpr CycloneReportText CloudDiameter{"CLOUD_DIAMETER", "Cloud diameter", "구름 지름"};
inline constexpr CycloneReportText DamageRadius{"DAMAGE_RADIUS", "Damage radius", "피해 반경"};
inline constexpr CycloneReportText Origin{"ORIGIN", "Origin", "발생 위치"};
inline constexpr CycloneReportText CurrentPosition{"CURRENT_POSITION", "Current position", "현재 위치"};
inline constexpr CycloneReportText TrackLength{"TRACK_LENGTH", "Track length", "이동 거리"};
inline constexpr CycloneReportText ElapsedTime{"ELAPSED_TIME", "Elapsed time", "경과 시간"};
// Heads the block about the city with the most deaths; injuries decide between equals.
inline constexpr CycloneReportText WorstCity{"WORST_AFFECTED_CITY", "Worst affected city", "최대 피해 도시"};
// Serves both as a caption and as the word before each code in the country list.
inline constexpr CycloneReportText Country{"COUNTRY", "Country", "국가"};
// A caption for the city's name, but in the country list it stands before the number of cities
// hit.
inline constexpr CycloneReportText City{"CITY", "City", "도시"};
inline constexpr CycloneReportText Population{"POPULATION", "Population", "인구"};
inline constexpr CycloneReportText ClosestApproach{"CLOSEST_APPROACH", "Closest approach", "중심과 최단 거리"};
// Used as a caption and in both lists, as Injured is, so a change of wording shows in all three
// places.
inline constexpr CycloneReportText Deaths{"DEATHS", "Deaths", "사망"};
inline constexpr CycloneReportText Injured{"INJURED", "Injured", "부상"};
inline constexpr CycloneReportText DeathRate{"DEATH_RATE", "Death rate (%)", "사망률 (%)"};
inline constexpr CycloneReportText InjuryRate{"INJURY_RATE", "Injury rate (%)", "부상률 (%)"};
inline constexpr CycloneReportText TotalDamage{"TOTAL_DAMAGE", "Total damage", "전체 피해"};
inline constexpr CycloneReportText AffectedCities{"AFFECTED_CITIES", "Affected cities", "영향 도시 수"};
// Counts distinct country codes, with all cities lacking a code taken as one.
inline constexpr CycloneReportText AffectedCountries{"AFFECTED_COUNTRIES", "Affected countries", "영향 국가 수"};
// The figure shown under it is also what both total rates are divided by.
inline constexpr CycloneReportText PopulationExposed{"POPULATION_EXPOSED", "Population exposed", "영향 지역 인구"};
inline constexpr CycloneReportText TotalDeaths{"TOTAL_DEATHS", "Total deaths", "전체 사망"};
inline constexpr CycloneReportText TotalInjured{"TOTAL_INJURED", "Total injured", "전체 부상"};
inline constexpr CycloneReportText TotalDeathRate{"TOTAL_DEATH_RATE", "Total death rate (%)", "전체 사망률 (%)"};
inline constexpr CycloneReportText TotalInjuryRate{"TOTAL_INJURY_RATE", "Total injury rate (%)", "전체 부상률 (%)"};
inline constexpr CycloneReportText ByCountry{"CUMULATIVE_DAMAGE_BY_COUNTRY", "Cumulative damage by country", "국가별 누적 피해"};
// The 5 is repeated as the limit in RefreshLists; the two have to change together.
inline constexpr CycloneReportText TopCities{"TOP_5_AFFECTED_CITIES", "Top 5 affected cities", "피해 도시 TOP 5"};
// Shown only for a storm that is both finished and marked as replaced; any other finished storm
// reads as dissipated.
inline constexpr CycloneReportText Replaced{"REPLACED", "Replaced", "교체로 종료"};
inline constexpr CycloneReportText Dissipated{"DISSIPATED_FINAL", "Dissipated · Final", "소멸 · 최종 집계"};
inline constexpr CycloneReportText Active{"ACTIVE_CUMULATIVE_DAMAGE", "Active · Cumulative damage", "이동 중 · 누적 피해"};
// The report's number is added straight after the "#", as in "Typhoon / Hurricane Report #7".
inline constexpr CycloneReportText Title{"TITLE", "Typhoon / Hurricane Report #", "태풍 / 허리케인 보고서 #"};
inline constexpr CycloneReportText Previous{"PREVIOUS_STORM", "Previous storm", "이전 태풍"};
inline constexpr CycloneReportText Next{"NEXT_STORM", "Next storm", "다음 태풍"};
// Follows the number with nothing between, so the English text brings its own space: "3.5 days"
// but "3.5일".
inline constexpr CycloneReportText Days{"DAYS", " days", "일"};
// Stands in for the worst city while none has been hit, provided that the report has population
// data.
inline constexpr CycloneReportText NoCities{"NO_CITIES", "No populated cities in the damage footprint so far.",
                                     "아직 피해 범위 안에 인구 자료가 있는 도시가 없습니다."};
// Takes the place of NoCities when the report has no population data.
inline constexpr CycloneReportText NoPopulationData{"NO_POPULATION_DATA", "City population data is unavailable.",
                                             "도시 인구 자료를 불러오지 못했습니다."};
// clang-format on

inline constexpr std::array all{Category,
                                PeakWind,
                                CloudDiameter,
                                DamageRadius,
                                Origin,
                                CurrentPosition,
                                TrackLength,
                                ElapsedTime,
                                WorstCity,
                                Country,
                                City,
                                Population,
                                ClosestApproach,
                                Deaths,
                                Injured,
                                DeathRate,
                                InjuryRate,
                                TotalDamage,
                                AffectedCities,
                                AffectedCountries,
                                PopulationExposed,
                                TotalDeaths,
                                TotalInjured,
                                TotalDeathRate,
                                TotalInjuryRate,
                                ByCountry,
                                TopCities,
                                Replaced,
                                Dissipated,
                                Active,
                                Title,
                                Previous,
                                Next,
                                Days,
                                NoCities,
                                NoPopulationData};

} // namespace cyclone_texts

/// "1,234,567", alike in every language.
std::string GroupedNumber(std::int64_t value);
/// The share as a percentage with two decimals, such as "33.33%"; 0 without a population.
std::string RateText(double share);
// The share from 0 to 1. A population of zero or less gives 0, and a count above the population
// gives 1: 5 of 20 is 0.25, 30 of 20 is 1.
double Rate(std::int64_t count, std::int64_t population);

} // namespace pelmora
