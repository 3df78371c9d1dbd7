// The main window's menu bar.
#include "resources/resource_tables.h"

using namespace platform;

std::vector<MenuTemplate> zarkane_menus()
{
    return {
        {1,
         {
             {"&File", {{"&Exit", 3, false}}},
             {"&Spread",
              {
                  {"&New", 903, false},
                  {"&Edit", 902, false},
                  {"&Run", 901, false},
                  {nullptr, 0, false},
                  // Greyed until a spread is run; leaving a mode greys it again.
                  {"&HTMLise", 907, true},
                  // Greyed until TAROT.HTM exists.
                  {"&Open Report", 908, true},
                  {"&Journal..", 909, false},
              }},
             {"&Help", {{"&Contents\tF1", 906, false}, {"&About..", 905, false}}},
         }},
    };
}
