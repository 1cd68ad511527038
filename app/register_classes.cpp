#include "register_classes.h"

namespace app {
void registerClasses(rt::ClassRegistry& registry) {
    (void)registry;
}
}  // namespace app
