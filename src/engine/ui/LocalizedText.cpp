/*
 * Puts the entry for a key on the label of the same node, on enabling and at each change of locale
 * until it is disabled, and holds back a text that still lacks a value.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace pelmora {

void LocalizedText::Refresh() {
    // Cleared first, so that a refresh by hand also cancels the one waiting for the late update.
    waitsForValues = false;
    if (IsEnabled() && !key.empty()) SetText(node().Get<Label>(), LocalizeNamed(key, arguments));
}

void LocalizedText::OnEnable() {
    Localization::OnLocaleChanged.Add(this, &LocalizedText::Refresh);
    const std::optional<std::string> text = key.empty() ? std::nullopt : Localization::Find(key);
    waitsForValues = text && MissingVariable(*text, arguments);
    if (!waitsForValues) Refresh();
}

void LocalizedText::LateUpdate() {
    if (waitsForValues) Refresh();
}

void LocalizedText::OnDisable() {
    Localization::OnLocaleChanged.Remove(this);
}

} // namespace pelmora
