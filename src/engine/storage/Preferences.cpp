#include "engine/storage/Preferences.h"

#include "engine/scene/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace pelmora {
namespace {

using Json = nlohmann::json;

struct Store {
    Json values = Json::object();
    std::filesystem::path file;
    bool changed = false; ///< Since the file was read or written.
    bool blocked = false; ///< A damaged file could not be moved out of the way.
    std::filesystem::path unread; ///< Where the file that `Open` could not use now lies.
};

Store& TheStore() {
    static Store store;
    return store;
}

const Json* Find(std::string_view key) {
    const Json& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
    Json& stored = TheStore().values[key];
    if (stored == value) return;
    stored = std::move(value);
    TheStore().changed = true;
}

/// A few dozen short values, and the wallet's mirror: a file far larger than this is damage.
constexpr std::uintmax_t mostBytes = 4 << 20;

/// As `SetInt` stores them: an unsigned number reads as one, but one past the range would wrap.
bool IsInt(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// The store holds integers and texts at the top of one object. Anything else is damage, such as a file nested so deep
/// that writing it back would overflow the stack.
Json ParseFlat(std::string_view text) {
    Json values = Json::parse(text, nullptr, false);
    const auto flat = [](const Json& value) { return IsInt(value) || value.is_string(); };
    if (!values.is_object() || !std::ranges::all_of(values, flat)) return Json::value_t::discarded;
    return values;
}

/// Moves a damaged file out of the way, or blocks every save so that it is never written over. Returns where it lies.
std::filesystem::path SetAsideDamaged(Store& store, std::string_view damage) {
    if (const auto aside = SetAside(store.file)) {
        Log::Warning("[Preferences] {} {}, and was set aside as {}.", store.file.string(), damage, aside->string());
        return *aside;
    }
    Log::Warning("[Preferences] {} {} and cannot be set aside, so nothing will be saved.", store.file.string(), damage);
    store.blocked = true;
    return store.file;
}

/// The text that follows `"key":` in what may be no JSON at all: the first one that reads as a JSON text.
std::optional<std::string> TextAfterKey(std::string_view text, std::string_view key) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::string quoted = Json(key).dump();
    for (std::size_t found = text.find(quoted); found != std::string_view::npos; found = text.find(quoted, found + 1)) {
        std::size_t at = text.find_first_not_of(blanks, found + quoted.size());
        if (at == std::string_view::npos || text[at] != ':') continue;
        at = text.find_first_not_of(blanks, at + 1);
        if (at == std::string_view::npos || text[at] != '"') continue;
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size()) continue;
        const Json value = Json::parse(text.substr(at, end + 1 - at), nullptr, false);
        if (value.is_string()) return value.get<std::string>();
    }
    return std::nullopt;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return !file.empty() && std::filesystem::exists(file, ignored);
}

} // namespace

void Preferences::Open(const std::filesystem::path& file) {
    Store& store = TheStore() = {.file = file};
    if (!Exists(file)) return;

    Json values = ParseFlat(ReadFile(file, mostBytes).value_or(""));
    if (values.is_object())
        store.values = std::move(values);
    else
        store.unread = SetAsideDamaged(store, "cannot be read");
}

bool Preferences::Save() {
    Store& store = TheStore();
    if (store.file.empty() || !store.changed) return true;
    const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (store.blocked || !WriteFileAtomically(store.file, text)) {
        Log::Warning("[Preferences] {} could not be written.", store.file.string());
        OnSaveFailed();
        return false;
    }
    store.changed = false;
    return true;
}

bool Preferences::SaveEvenUnchanged() {
    TheStore().changed = true;
    return Save();
}

void Preferences::Reject(std::string_view key) {
    Store& store = TheStore();
    if (store.values.erase(key) == 0) return;
    store.changed = true;
    if (Exists(store.file) && !store.blocked)
        SetAsideDamaged(store, fmt::format("holds a \"{}\" that cannot be used", key));
}

std::optional<std::filesystem::path> Preferences::UnreadAtOpen() {
    const std::filesystem::path& unread = TheStore().unread;
    return unread.empty() ? std::nullopt : std::optional(unread);
}

std::optional<std::string> Preferences::Salvage(std::string_view key) {
    const std::filesystem::path& unread = TheStore().unread;
    if (unread.empty()) return std::nullopt;
    // What was stored still stands at the start of a file that has grown out of all measure.
    const std::optional<std::string> text = ReadFileStart(unread, mostBytes);
    return text ? TextAfterKey(*text, key) : std::nullopt;
}

bool Preferences::Has(std::string_view key) {
    return Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    return value && IsInt(*value) ? value->get<int>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    TheStore().changed |= TheStore().values.erase(key) > 0;
}

} // namespace pelmora
