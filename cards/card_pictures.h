// Card pictures: reading them from the image directory and drawing a reading.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "platform/types.h"
#include "spreads/spread_variables.h"

extern int CardNumber[15];                    // the card shown at each position
extern int usd[15];                           // 1 where that card is reversed
extern platform::HBITMAP BitmapHandle[15];    // its loaded picture; NULL where there is none
extern platform::BITMAP bm;                   // the stored size of position 0's picture

// The picture file of a card: the image directory, the card number, ".bmp".
std::string card_picture_path(int card);

// Reads a 24-bit picture file into a bitmap of the screen's format; the caller
// owns it. NULL when the file is missing, shorter than its headers, or not an
// uncompressed 24-bit picture of a sensible size.
platform::HBITMAP LoadBitmapFile(const char* path);
// Draws the whole bitmap into the box at (left, top) of width x height on the
// current window; negative extents mirror. A NULL or released bitmap draws nothing.
void DrawBitmap(platform::HBITMAP bitmap, int top, int left, int width, int height);
// DrawBitmap, and the picture named for a screen reader by what it shows.
void DrawNamedBitmap(platform::HBITMAP bitmap, int top, int left, int width, int height, const char* name);

// Loads the pictures of the spread's positions, releasing those they replace.
void GetBitmapHandles();
// Lays out a new reading: its pictures, the hit areas of all 15 positions, the drawing.
void DrawCards();
// Draws every position of the laid-out reading again from the loaded pictures.
void RefreshBitBlt();
// Releases every loaded picture of the reading.
void ReleaseCardPictures();
