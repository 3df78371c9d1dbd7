// Reference texts: a text (an accessible tree) compared byte for byte with a
// file kept with the tests, as reference pictures are. A difference, or a
// missing reference, fails and leaves the actual text beside the pictures
// waiting to be approved.
#pragma once

#include <string>

namespace platform::testing {

// Empty when actual equals the file at referencePath. Otherwise says where
// they part (or that the reference is missing) after writing
// outputStem + ".actual.tree".
std::string compare_with_reference_text(const std::string& actual, const std::string& referencePath,
                                        const std::string& outputStem);

}  // namespace platform::testing
