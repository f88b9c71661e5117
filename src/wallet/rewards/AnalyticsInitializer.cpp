/*
 * Keeps its node across scenes and checks the analytics dependencies, publishing itself as ready
 * only when the answer says they are available.
 */
#include "wallet/rewards/AnalyticsInitializer.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/services/Analytics.h"

namespace pelmora {

void AnalyticsInitializer::Awake() {
    node().KeepAcrossScenes();
    Analytics::Get().CheckDependencies([self = Ref(this)](bool available) {
        ready = available ? self : nullptr;
        LOG_INFO("[Analytics] Ready={}", available ? "True" : "False");
    });
}

} // namespace pelmora
