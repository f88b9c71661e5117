#include "engine/storage/Device.h"

namespace pelmora {

Device& Device::Get() {
    static Device device;
    return device;
}

} // namespace pelmora
