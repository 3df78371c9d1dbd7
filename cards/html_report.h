// The reading as a web page, TAROT.HTM.
#pragma once

// Writes the report for the drawn cards; the reversed flags are not shown.
void html_module(const int cards[15], const int upsidedown[15]);
