/*
 * Holds the built-in Korean and English texts of the Mars menu in one constant table, and hands it
 * out whole or one entry at a time. `MarsLocalization` walks the whole table to look up each key's
 * translation, while `MarsMenuKit` asks for single entries by key when it captions labels and
 * names rows. The table is never written to and lives as long as the program, so views and
 * references into it can be kept without copying.
 */
#include "mars/mode/MarsCaptions.h"

namespace pelmora {
namespace {

// Each entry is a key, the Korean text and the English text. The English is more than a fallback:
// `MarsLocalization` files translations under it, so two entries with the same English would share
// one translation. "Meteor diameter " and "Meteor diameter: " stay apart only by the colon.
// `MarsMenuKit` also names rows after it and picks their icons by words in it, so rewording "Mean
// radius" without "radius" would change that row's icon. Both effects come from the English alone;
// the Korean text can be reworded freely.
constexpr MarsCaption captions[]{
    {"MARS_LAB", "화성 환경 실험\n관측값으로 시작하는 소규모 테라포밍 실험입니다.",
     "Mars environment lab\nSmall terraforming experiments starting from observed Mars conditions."},
    {"MARS_MEAN_RADIUS", "평균 반지름", "Mean radius"},
    {"MARS_GRAVITY", "표면 중력", "Surface gravity"},
    {"MARS_MEAN_TEMPERATURE", "평균 기온", "Mean temperature"},
    {"MARS_PRESSURE", "대기압", "Pressure"},
    {"MARS_ATMOSPHERIC_CO2", "대기 중 CO2", "Atmospheric CO2"},
    {"MARS_SOL", "화성의 하루", "Length of sol"},
    {"MARS_YEAR", "화성의 일 년", "Mars year"},
    {"MARS_WATER_INFO",
     "표면수: 얼음 / 수증기\n현재 실험 범위에서는 영구적인 바다가 생기지 않습니다.\n기후 변화는 단순 에너지·기체량 "
     "모델의 추정값입니다.",
     "Surface water: ice / vapor\nThese experiments do not create a permanent ocean.\nClimate changes are estimates "
     "from a simplified energy and gas model."},
    {"MARS_CLIMATE_INFO", "온도와 대기를 따로 조절해 반응을 비교하세요. -/+ 버튼과 슬라이더로 바꾸면 즉시 적용됩니다.",
     "Compare heating and atmospheric changes. Adjust with -/+ or the slider; changes apply immediately."},
    {"MARS_CURRENT_TEMPERATURE", "현재 기온", "Current temperature"},
    {"MARS_CURRENT_PRESSURE", "현재 대기압", "Current pressure"},
    {"MARS_HEATING", "지속 가열", "Sustained heating"},
    {"MARS_HEATING_INFO", "행성 전체에 추가로 흡수되는 열입니다. 열 공급을 끄면 다시 식고 방출된 CO2도 재결빙합니다.",
     "Additional heat absorbed across the planet. Turning it off allows cooling and CO2 recondensation."},
    {"MARS_EXTERNAL_CO2", "외부 CO2 공급", "External CO2"},
    {"MARS_EXTERNAL_CO2_INFO",
     "외부에서 추가한 CO2 양(기압 환산)입니다. 식으면 다시 얼며, 호흡 가능한 공기는 아닙니다.",
     "Added CO2, expressed as pressure. It can refreeze and does not provide breathable air."},
    {"MARS_APPLIED_HEATING", "적용 중인 가열: ", "Applied heating: "},
    {"MARS_IMPORTED_GAS", "외부 공급 기체: ", "Imported gas: "},
    {"MARS_SOUTH_RESERVE", "남극 CO2 저장량: ", "South-polar CO2 reserve: "},
    {"MARS_POLAR_INFO", "지표 충돌\n어느 지역에서든 충돌할 수 있습니다. 극지방 얼음은 충돌 위치에 따라 반응합니다.",
     "Surface impacts\nImpacts can occur anywhere. Polar ice responds according to location."},
    {"MARS_POLAR_IMPACT", "지표 충돌", "Surface impact"},
    {"MARS_IMPACT_INFO", "운석 지름 또는 핵폭발 위력을 선택하고 실행 후 화성의 원하는 위치를 터치하세요.",
     "Choose meteor diameter or explosive yield, then Execute and tap any location on Mars."},
    {"MARS_METEOR", "운석", "Meteor"},
    {"MARS_NUCLEAR", "핵폭발", "Nuclear"},
    {"MARS_SELECTED_METEOR", "선택: 운석 · 속도 10 km/s", "Selected: meteor · speed 10 km/s"},
    {"MARS_SELECTED_NUCLEAR", "선택: 핵폭발 · 위력 Mt", "Selected: nuclear · yield Mt"},
    {"MARS_CO2_LIMIT",
     "남극 CO2를 모두 방출해도 대기압은 현재의 약 두 배 수준입니다. 단발성 폭발은 화성을 지구처럼 바꾸지 못합니다.",
     "Releasing all accessible polar CO2 would only roughly double present pressure. A single explosion cannot make "
     "Mars Earth-like."},
    {"MARS_RESET_INFO", "화성 초기화는 화성 실험만 되돌립니다. 지구로 돌아가도 기존 지구의 지형은 유지됩니다.",
     "Reset affects only Mars. Returning to Earth preserves its existing terrain."},
    {"MARS_RESET", "화성 초기화", "Reset Mars"},
    {"MARS_RETURN_EARTH", "지구로 돌아가기", "Return to Earth"},
    {"MARS_SOURCES",
     "초기값: NASA Mars Fact Sheet\nCO2 저장량: Jakosky & Edwards (2018)\n계절·국지 기상·방사선 피해는 이 초기 실험에 "
     "포함되지 않습니다.",
     "Baseline: NASA Mars Fact Sheet\nCO2 inventory: Jakosky & Edwards (2018)\nSeasons, local weather and radiation "
     "damage are outside this initial model."},
    {"MARS_EXECUTE", "실행", "Execute"},
    {"MARS_RESULT", "화성 실험 결과", "Mars experiment result"},
    {"MARS_OK", "확인", "OK"},
    {"MARS_CANCEL", "취소", "Cancel"},
    {"MARS_CANCEL_TARGETING", "위치 선택 취소", "Cancel targeting"},
    {"MARS_MARS", "화성", "Mars"},
    {"MARS_INVALID_LOCATION", "화성 표면에서 충돌 위치를 선택하세요.", "Choose a location on the surface of Mars."},
    {"MARS_LOCATION_GUIDANCE",
     "화성을 돌려 원하는 위치를 터치하세요. 극지방 얼음 방출량은 충돌 위치에 따라 달라집니다.",
     "Rotate Mars and tap any location. Polar ice release depends on the impact site."},
    {"MARS_LATITUDE", "위도 ", "Latitude "},
    {"MARS_METEOR_DIAMETER", "운석 지름 ", "Meteor diameter "},
    {"MARS_EXPLOSIVE_YIELD", "핵폭발 위력 ", "Explosive yield "},
    {"MARS_CONFIRM", "이 위치에서 충돌 실험을 실행합니다.", "Run the impact experiment at this location?"},
    {"MARS_NO_IMPACT", "아직 화성 충돌 실험이 없습니다.", "No Mars impact experiment yet."},
    {"MARS_LATEST_IMPACT", "최근 충돌 #", "Latest impact #"},
    {"MARS_REPORT_DIAMETER", "운석 지름: ", "Meteor diameter: "},
    {"MARS_REPORT_YIELD", "핵폭발 위력: ", "Explosive yield: "},
    {"MARS_ENERGY", "에너지: ", "Energy: "},
    {"MARS_RELEASED_CO2", "CO2 방출 추정: ", "Estimated CO2 released: "},
    {"MARS_PRESSURE_RISE", "대기압 증가: +", "Pressure increase: +"},
    {"MARS_WATER_VAPOR", "수증기 발생 추정: ", "Estimated water vapor: "},
    {"MARS_TEMPORARY_HEAT", "가열은 일시적이며 수증기는 다시 얼어붙습니다.",
     "Heating is temporary; water vapor freezes again."},
    {"MARS_RESET_CONFIRM", "화성 실험을 처음 상태로 되돌릴까요? 지구의 실험 결과는 유지됩니다.",
     "Reset Mars to its initial state? Your Earth experiments will be preserved."},
};

} // namespace

// The span covers the entries in the order they are written above, which is also the order in
// which translations are loaded and missing ones are logged.
std::span<const MarsCaption> MarsCaptions() {
    return captions;
}

// Searches from the top and compares whole keys, case included, so "MARS_SOL" is found and
// "MARS_sol" is not. The reference points into the table and stays valid.
const MarsCaption& MarsCaptionOf(std::string_view key) {
    const auto* found = std::ranges::find(captions, key, &MarsCaption::key);
    // The search returns the end of the table when nothing matches, and that must not be
    // dereferenced. An empty key ends here as well, because no entry has one, so callers that
    // allow an empty key have to test for it first, as `MarsMenuKit::Caption` does.
    if (found == std::end(captions)) throw std::out_of_range("Mars has no caption " + std::string(key));
    return *found;
}

} // namespace pelmora
