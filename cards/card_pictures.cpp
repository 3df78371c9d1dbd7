// Card pictures: reading them from the image directory and drawing a reading.
#include "cards/card_pictures.h"

int CardNumber[15] = {};
int usd[15] = {};
platform::HBITMAP BitmapHandle[15] = {};

// No pictures are loaded yet, so there is nothing to draw again.
void RefreshBitBlt() {}
