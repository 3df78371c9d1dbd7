// The reading as a web page, TAROT.HTM.
#pragma once

// The report's file in the working folder.
constexpr char REPORT_FILE[] = "TAROT.HTM";

// Writes the report for the drawn cards; the reversed flags are not shown.
void html_module(const int cards[15], const int upsidedown[15]);
