#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

/// Starts the analytics service, and stays for the whole run to say whether it takes events.
class AnalyticsInitializer : public Component {
public:
    static bool IsReady() { return ready != nullptr; }

private:
    void Awake() override;

    static inline Ref<AnalyticsInitializer> ready; ///< The one whose check succeeded.
};

} // namespace pelmora
