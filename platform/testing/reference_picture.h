// Reference pictures: a window's picture compared pixel for pixel with a PNG
// kept with the tests. A difference, or a missing reference, fails and
// leaves the actual picture and a difference picture for a person to look at
// and, when the change is meant, to approve as the new reference.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace platform::testing {

// Empty when actual equals the PNG at referencePath pixel for pixel.
// Otherwise says what differs (or that the reference is missing or
// unreadable) after writing outputStem + ".actual.png" and, when a
// reference was read, outputStem + ".diff.png": equal pixels faded, differing
// ones red.
std::string compare_with_reference(const gdi::Surface& actual, const std::string& referencePath,
                                   const std::string& outputStem);

}  // namespace platform::testing
