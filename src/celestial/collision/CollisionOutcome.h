#pragma once

namespace pelmora {

/// What became of the Earth in a planet collision, as the report tells it.
enum class CollisionOutcome {
    Contact, ///< It met the planet, head-on or on an orbit.
    Tides, ///< The tides boiled the seas away, and the Earth held together.
    Torn, ///< The tides tore the Earth apart before it touched anything.
};

} // namespace pelmora
