#pragma once
// The developer test user that stands in for the platform account while
// GameSettings.testService is on (developer builds only; a release build
// refuses the switch): the device's identifier and name, always signed in,
// with no token, so the cloud database treats it as nobody in particular.

#include "online/IGameServices.h"

namespace lw {

class TestUser {
public:
    static GameServicesUser instance();
};

} // namespace lw
