#pragma once

#include "engine/ui/Label.h"

namespace pelmora {

/// Lends the variables of one localised text to others, so that a page filled through a single entry can show its
/// figures on lines of their own. It follows while its node is active.
class SharedVariables : public Component {
public:
    Ref<LocalizedText> source;
    std::vector<Ref<LocalizedText>> readers;

private:
    void OnEnable() override { Share(); }
    void LateUpdate() override { Share(); }
    void Share();
};

} // namespace pelmora
