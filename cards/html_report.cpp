// The reading as a web page, TAROT.HTM.
#include "cards/html_report.h"

// No report is written yet.
void html_module(const int*, const int*) {}
