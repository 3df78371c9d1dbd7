// The program's version, as shown in captions and written into its files.
#pragma once

// The version text of captions, headers and the report.
constexpr char ZARKANE_VERSION[] = "2.03";
// The same version as a number: stored in settings and spread files.
constexpr int ZARKANE_VERSION_NUMBER = 2030;
