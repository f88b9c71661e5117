#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelmora {

/// One value for a pattern. A `float` prints as the float it is, not as the longer double.
struct FormatValue {
    FormatValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatValue(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatValue(float number) : value(number) {}
    FormatValue(double number) : value(number) {}
    FormatValue(const char* text) : value(std::string(text)) {}
    FormatValue(std::string_view text) : value(std::string(text)) {}
    FormatValue(std::string text) : value(std::move(text)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

/// Fills "{name}" in a pattern, and "{0}" by its place in the list.
struct FormatArgument {
    std::string name;
    FormatValue value;
};
using FormatArguments = std::vector<FormatArgument>;

/// One number by a pattern such as "N0", "D4", "F2", "P1", "0.##", "#,0.0" or "0.00E+0", alike in every language. A
/// float's first 7 significant digits and a double's first 15 are rounded, halves away from zero: 0.25 shows "0.3" with
/// "0.0". Where a count takes halves to the even neighbour, its caller rounds it first.
std::string FormatNumber(const FormatValue& number, std::string_view pattern);

/// Fills "{0}", "{1:N0}" and "{name:0.#}", and picks by a flag in "{name:if true|if false}". A placeholder without an
/// argument stays as it stands, and is logged as an error.
std::string FormatNamed(std::string_view pattern, const FormatArguments& arguments);

/// The first variable that `pattern` names and `arguments` give no value for, if there is one.
std::optional<std::string_view> MissingVariable(std::string_view pattern, const FormatArguments& arguments);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatNamed(pattern, {FormatArgument{"", FormatValue(values)}...});
}

} // namespace pelmora
