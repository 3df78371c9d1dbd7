// The reading as a web page, TAROT.HTM.
#pragma once

// The report's file in the working folder.
constexpr char REPORT_FILE[] = "TAROT.HTM";

// Writes the report for the drawn cards; the reversed flags are not shown.
void html_module(const int cards[15], const int upsidedown[15]);

// The entity that stands for c on a page, or nullptr when c is written as
// itself: a text from a file or the catalogue, escaped, shows as written and
// never becomes markup or script.
const char* html_entity_of(char c, bool in_attribute);
