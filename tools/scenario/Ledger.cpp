/*
 * Works out which balances the wallet may hold after a move and fails when it holds another. Open
 * takes the starting balance. Until the next Settle, NotePress gathers the prices under presses
 * while the log listener gathers reward lines. Settle turns both into a list of allowed balances,
 * looks for the wallet's own among them, and empties both for the next move. Reward amounts are
 * read from their panels only at Settle, so those nodes must still exist then.
 */
#include "Ledger.h"

#include "Script.h"
#include "Sight.h"
#include "engine/scene/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "wallet/store/DataController.h"

#include <charconv>
#include <regex>

namespace pelmora {
namespace {

/// What the game says as it pays a reward, with the panel that shows how much. An attendance reward names its day,
/// counted from 0, and one watched for an ad is the doubled one.
const std::regex shopReward(R"(^\[Shop\] Rewarded ad completed\.)");
const std::regex attendanceReward(R"(^\[DailyAttendance\] (Normal|Ad) reward claimed\. dayIndex=(\d+))");

/// The panel may have closed by the time that the reward comes.
int ShownAt(const std::string& path) {
    const Label* label = NodeAt(path).Get<Label>();
    const std::optional<int> amount = label ? ShownAmount(label->Text()) : std::nullopt;
    if (!amount) Fail("{} shows no amount", path);
    return *amount;
}

/// The price on the control that a touch at that point goes to, if it shows one.
std::optional<int> PriceAt(Vector2 point) {
    const Graphic* top = Canvas::GraphicAt(point);
    const Node* control = top ? &top->node() : nullptr;
    while (control && !control->Get<Button>()) control = control->Parent();
    const Label* price = control ? control->Find<Label>("Cost") : nullptr;
    // A hidden Cost label counts as no price, so a press there does not allow for any loss of
    // coins.
    return price && !WhyHidden(price->node()) ? ShownAmount(price->Text()) : std::nullopt;
}

std::string Listed(const std::vector<int>& amounts) {
    std::string list;
    for (const int amount : amounts) list += fmt::format("{}{}", list.empty() ? "" : " or ", amount);
    return list;
}

} // namespace

std::optional<int> ShownAmount(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    int amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // No digits, or more than an int holds, gives nothing instead of a wrong amount:
    // "2,147,483,648" is one too many.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return amount;
}

Ledger::Ledger() {
    Log::OnLine.Add(this, [this](LogLevel level, std::string_view text) {
        const std::string line(text);
        if (level == LogLevel::Info &&
            (std::regex_search(line, shopReward) || std::regex_search(line, attendanceReward)))
            rewards.push_back(line);
    });
}

void Ledger::Open() {
    if (!DataController::I) Fail("there is no wallet to keep an account of");
    balance = DataController::I->GetCoins();
    prices.clear();
    rewards.clear();
}

void Ledger::NotePress(Vector2 point) {
    if (const std::optional<int> price = PriceAt(point)) prices.push_back(*price);
}

int Ledger::Granted() const {
    int granted = 0;
    for (const std::string& line : rewards) {
        std::smatch day;
        // Each stored line fits one of the two patterns, so one that is not for attendance is the
        // shop's.
        if (!std::regex_search(line, day, attendanceReward)) {
            granted += ShownAt("ShopPanel/Offer/Amount");
            continue;
        }
        // The log counts days from 0 and the nodes from 1: an Ad line with dayIndex=2 reads Day3,
        // and a shown 50 grants 100.
        const int amount = ShownAt(fmt::format("AttendancePanel/Days/Day{}/Amount", std::stoi(day[2]) + 1));
        granted += day[1] == "Ad" ? 2 * amount : amount;
    }
    return granted;
}

void Ledger::Settle(int move, std::string_view what) {
    if (!balance) Fail("the account was never opened");
    if (!DataController::I) Fail("after move {} ({}), there is no wallet", move, what);
    const int held = DataController::I->GetCoins();
    const int granted = Granted();
    // The first entry has no price paid; each other takes off a single price. From 100, with 20
    // granted and prices of 30 and 50, the wallet may hold 120, 90 or 70, but not 40.
    std::vector<int> allowed{*balance + granted};
    for (const int price : prices) allowed.push_back(allowed.front() - price);

    if (std::ranges::find(allowed, held) == allowed.end())
        Fail("after move {} ({}), the wallet holds {} coins where the ledger allows {}: it held {}, the touch showed "
             "{}, and the game announced {}",
             move, what, held, Listed(allowed), *balance,
             prices.empty() ? "no price" : fmt::format("a price of {}", Listed(prices)),
             rewards.empty() ? "no reward" : fmt::format("rewards of {} in all", granted));
    // Taking over what is held settles whether a price was paid, so the next move starts from one
    // balance.
    balance = held;
    prices.clear();
    rewards.clear();
}

} // namespace pelmora
