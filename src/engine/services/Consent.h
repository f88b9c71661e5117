#pragma once

#include "engine/services/Service.h"

#include <optional>
#include <string>

namespace pelmora {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EuropeanEconomicArea, Elsewhere };

struct ConsentRequest {
    /// Makes the listed devices seem to be somewhere else.
    struct DebugSettings {
        DebugGeography geography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    std::optional<DebugSettings> debugSettings;
};

/// Whether the player has agreed to ads. Every answer comes on a later frame.
class Consent : public Service<Consent> {
public:
    /// `error` is empty when all went well.
    using Answer = std::function<void(const std::string& error)>;

    virtual ConsentStatus Status() const = 0;
    /// Whether the player must be offered the privacy options; never `Obtained`.
    virtual ConsentStatus PrivacyOptionsRequirement() const = 0;
    bool CanRequestAds() const { return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained; }

    virtual void UpdateInformation(const ConsentRequest& request, Answer done) = 0;
    virtual void ShowFormIfRequired(Answer done) = 0;
    virtual void ShowPrivacyOptionsForm(Answer done) = 0;
    /// Forgets what the player has answered.
    virtual void Reset() = 0;
};

constexpr std::string_view NameOf(ConsentStatus status) {
    constexpr std::array<std::string_view, 4> names{"Unknown", "NotRequired", "Required", "Obtained"};
    return names.at(static_cast<std::size_t>(status));
}

} // namespace pelmora
