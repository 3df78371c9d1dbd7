// The program's addresses: the maker's pages that messages and the reading
// report link to, and the support address. The report's links are settings
// ("HomePage=", "SpreadPage=", "MoreFacesPage=", "MoreFacesText=" in the
// settings file); these are the texts used when the file does not set them.
#pragma once

// The maker's home page, as a literal so that fixed messages can hold it.
#define QUORVALE_HOMEPAGE "http://www.quorvale.example/zarkane/"

constexpr const char* SupportEmail = "support@quorvale.example";

constexpr const char* HomePageDefault = QUORVALE_HOMEPAGE;
constexpr const char* SpreadPageDefault = "http://www.quorvale.example/zarkane/spreads/";
constexpr const char* MoreFacesPageDefault = "http://www.tarot-gallery.example/faces/";
constexpr const char* MoreFacesTextDefault = "Visit the Tarot Gallery of Ellery Marsh for more card face images";
