#include "platform/controls/standard_classes.h"

namespace platform {

void register_standard_classes() {}

}  // namespace platform
