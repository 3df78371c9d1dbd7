// The loaded spread's variables.
#include "spreads/spread_variables.h"

#include "runner/module_variables.h"

char title[52] = "";
int version = 0;
int NumCards = 0;
int NumHorizontal = 0;
platform::RECT CardRect[MAX_POSITIONS];
int horizontal[MAX_POSITIONS];
char pm[MAX_POSITIONS][500];
char SpreadFilename[260] = "";
int edit_spread = 0;
int RunDefaultStartUpSpread = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(title, version, NumCards, NumHorizontal, CardRect, horizontal, pm, SpreadFilename,
                               edit_spread, RunDefaultStartUpSpread);

int position_count()
{
    if (NumCards < 0)
        return 0;
    if (NumCards > MAX_POSITIONS)
        return MAX_POSITIONS;
    return NumCards;
}
