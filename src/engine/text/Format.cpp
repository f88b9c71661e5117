#include "engine/text/Format.h"

#include "engine/scene/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <optional>
#include <utility>

namespace pelmora {
namespace {

/// A number as the digits that the game shows of it: every digit of an integer, a float's first 7 significant digits
/// and a double's first 15, so that 0.15 is a half to round and not 0.1499999.
struct Decimal {
    bool negative = false;
    std::string digits; ///< Without zeros at either end; empty for zero.
    int point = 0; ///< How many digits stand before the point.

    char DigitAt(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }
    void Trim() { digits.erase(digits.find_last_not_of('0') + 1); }

    /// Keeps the first `count` digits, with halves away from zero.
    void Round(int count) {
        if (count >= std::ssize(digits)) return;
        const bool up = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (!up) return Trim();
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits += '1';
            ++point;
        } else {
            ++digits.back();
        }
    }
};

/// What a pattern asks for.
struct Picture {
    std::string_view prefix, suffix;
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    int exponentDigits = 0; ///< 0 for no exponent.
    int shift = 0; ///< Powers of ten to multiply by.
    bool grouped = false;
};

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size() || count < 0 || count > 99) return std::nullopt;
    return count;
}

template <class Number>
Decimal ToDecimal(Number number) {
    char buffer[32];
    Decimal decimal;
    const char* end = nullptr;
    if constexpr (std::integral<Number>) {
        end = std::to_chars(buffer, std::end(buffer), number).ptr;
    } else {
        // Digits after the first: a float's 7 and a double's 15 significant digits.
        constexpr int following = std::same_as<Number, float> ? 6 : 14;
        end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific, following).ptr;
    }
    const std::string_view text(buffer, end);
    const std::size_t e = text.find('e');
    decimal.negative = text.starts_with('-');
    for (const char c : text.substr(0, e))
        if (c != '-' && c != '.') decimal.digits += c;
    decimal.point =
        e == text.npos ? static_cast<int>(decimal.digits.size()) : std::stoi(std::string(text.substr(e + 1))) + 1;
    decimal.Trim();
    return decimal;
}

/// A letter and a count, as in "N0".
std::optional<Picture> StandardPicture(std::string_view pattern) {
    const std::optional<int> count = ParseCount(pattern.substr(1));
    if (!count && pattern.size() > 1) return std::nullopt;
    const int decimals = count.value_or(2);
    Picture picture{.minDecimals = decimals, .maxDecimals = decimals};
    switch (pattern.front()) {
    case 'D': return Picture{.minWhole = std::max(count.value_or(1), 1)};
    case 'F': return picture;
    case 'P':
        picture.shift = 2;
        picture.suffix = "%";
        [[fallthrough]];
    case 'N': picture.grouped = true; return picture;
    default: return std::nullopt;
    }
}

/// Digit places, as in "#,0.0#E+0", with any text before and after them.
Picture CustomPicture(std::string_view pattern) {
    const auto zeros = [](std::string_view text) { return static_cast<int>(std::ranges::count(text, '0')); };
    const std::size_t first = std::min(pattern.find_first_of("0#"), pattern.size());
    const std::size_t end = std::max(pattern.find_last_of("0#") + 1, first);
    Picture picture{.prefix = pattern.substr(0, first), .suffix = pattern.substr(end)};
    std::string_view places = pattern.substr(first, end - first);
    if (const std::size_t e = places.find('E'); e != places.npos) {
        picture.exponentDigits = zeros(places.substr(e));
        places = places.substr(0, e);
    }
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    picture.minWhole = zeros(whole);
    picture.minDecimals = zeros(decimals);
    picture.maxDecimals = static_cast<int>(decimals.size());
    picture.grouped = whole.find(',') != whole.npos;
    picture.shift = picture.suffix.find('%') != pattern.npos ? 2 : 0;
    return picture;
}

/// Without a pattern every digit shows, and only extremes take an exponent.
Picture PictureOf(std::string_view pattern, const Decimal& number, bool integer) {
    if (pattern.empty()) {
        const bool extreme = !integer && (number.point > 15 || number.point < -3);
        return {.maxDecimals = 24, .exponentDigits = extreme ? 2 : 0};
    }
    const std::optional<Picture> standard = StandardPicture(pattern);
    return standard ? *standard : CustomPicture(pattern);
}

std::string Print(Decimal number, const Picture& picture) {
    number.point += picture.shift;
    number.Round((picture.exponentDigits > 0 ? 1 : number.point) + picture.maxDecimals);
    if (number.digits.empty()) number = {};
    int exponent = 0;
    if (picture.exponentDigits > 0 && !number.digits.empty()) exponent = std::exchange(number.point, 1) - 1;

    std::string text = number.negative ? "-" : "";
    text += picture.prefix;
    for (int left = std::max(number.point, picture.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (picture.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, picture.minDecimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    if (picture.exponentDigits > 0) text += fmt::format("E{:+0{}}", exponent, picture.exponentDigits + 1);
    return text.append(picture.suffix);
}

/// A place or a name, as in "{0}" or "{fragments}", and not braces that only stand in the text.
bool IsVariable(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

const FormatArgument* FindArgument(std::string_view name, const FormatArguments& arguments) {
    if (name.empty()) return nullptr;
    if (const auto named = std::ranges::find(arguments, name, &FormatArgument::name); named != arguments.end())
        return &*named;
    const std::optional<int> index = ParseCount(name);
    return index && *index < std::ssize(arguments) ? &arguments[*index] : nullptr;
}

} // namespace

std::string FormatNumber(const FormatValue& number, std::string_view pattern) {
    const auto print = [pattern]<class Value>(const Value& value) -> std::string {
        if constexpr (std::same_as<Value, std::string>) {
            // A flag picks one of two texts: "{flag:shown when true|shown when false}".
            const std::size_t bar = pattern.find('|');
            if (bar == pattern.npos || (value != "True" && value != "False")) return value;
            return std::string(value == "True" ? pattern.substr(0, bar) : pattern.substr(bar + 1));
        } else {
            if (std::isnan(value)) return "NaN";
            if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
            const Decimal decimal = ToDecimal(value);
            return Print(decimal, PictureOf(pattern, decimal, std::integral<Value>));
        }
    };
    return std::visit(print, number.value);
}

std::optional<std::string_view> MissingVariable(std::string_view pattern, const FormatArguments& arguments) {
    for (std::size_t close; (close = pattern.find('}')) != pattern.npos; pattern.remove_prefix(close + 1)) {
        const std::size_t open = pattern.rfind('{', close);
        if (open == pattern.npos) continue;
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        const std::string_view name = inside.substr(0, inside.find(':'));
        if (IsVariable(name) && !FindArgument(name, arguments)) return name;
    }
    return std::nullopt;
}

std::string FormatNamed(std::string_view pattern, const FormatArguments& arguments) {
    const std::string_view whole = pattern;
    std::string text;
    for (std::size_t close; (close = pattern.find('}')) != pattern.npos; pattern.remove_prefix(close + 1)) {
        const std::size_t open = pattern.rfind('{', close);
        const std::string_view inside = open == pattern.npos ? "" : pattern.substr(open + 1, close - open - 1);
        const std::string_view name = inside.substr(0, inside.find(':'));
        if (const FormatArgument* argument = FindArgument(name, arguments)) {
            text += pattern.substr(0, open);
            text += FormatNumber(argument->value, inside.substr(std::min(name.size() + 1, inside.size())));
        } else {
            if (IsVariable(name)) Log::Error("[Text] \"{}\" is given no value for {{{}}}.", whole, name);
            text += pattern.substr(0, close + 1);
        }
    }
    return text.append(pattern);
}

} // namespace pelmora
