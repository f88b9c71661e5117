#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace pelmora {

void LocalizedText::Refresh() {
    if (IsEnabled() && !key.empty()) SetText(node().Get<Label>(), LocalizeNamed(key, arguments));
}

void LocalizedText::OnEnable() {
    Localization::OnLocaleChanged.Add(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::OnLocaleChanged.Remove(this);
}

} // namespace pelmora
