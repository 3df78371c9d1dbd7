// The two pictures of the HTML reading report: its tiling background and
// the logo that links to the maker's home page.
#pragma once

#include "platform/gdi/surface.h"

namespace deck {

constexpr int logo_width = 142;
constexpr int logo_height = 20;

// A quiet parchment tile with faint stars; its edges meet seamlessly.
platform::gdi::Surface draw_report_background();
// The product name on a night-blue plate, logo_width x logo_height pixels.
platform::gdi::Surface draw_report_logo();

}  // namespace deck
