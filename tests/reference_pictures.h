// A scenario's check of a window against its reference picture,
// tests/references/NAME.png, and of a window's accessible tree against its
// reference text, tests/references/NAME.tree. On a difference the actual
// and difference pictures, or the actual text, are left in the build
// folder's reference-pictures/, where scripts/approve-pictures takes
// approved ones from.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/reference_picture.h"
#include "platform/testing/reference_text.h"
#include "platform/testing/ui.h"

inline void expect_reference_picture(platform::testing::Ui& ui, platform::HWND window, const std::string& name)
{
    const platform::gdi::Surface* picture = ui.window_picture(window);
    ASSERT_NE(picture, nullptr) << name << ": the window is not shown";
    EXPECT_EQ(platform::testing::compare_with_reference(*picture, ZQ_SOURCE_DIR "/tests/references/" + name + ".png",
                                                        ZQ_BINARY_DIR "/reference-pictures/" + name),
              "")
        << name;
}

inline void expect_reference_tree(const std::string& tree, const std::string& name)
{
    EXPECT_EQ(platform::testing::compare_with_reference_text(tree, ZQ_SOURCE_DIR "/tests/references/" + name + ".tree",
                                                             ZQ_BINARY_DIR "/reference-pictures/" + name),
              "")
        << name;
}
