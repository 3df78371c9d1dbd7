# The Debian package that scripts/package makes with CPack: everything
# `cmake --install` installs, under /usr, named and versioned as the program
# names itself in its About box (cmake/version.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvale-zarkane)
set(CPACK_PACKAGE_VERSION ${ZQ_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvale <support@quorvale.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quorvale.example/zarkane/")
# The libraries come from what the programs link; the fonts are opened by
# name at run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot readings and spread designer for the desktop")
# The long description, in lines short enough for package managers.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorvale Zarkane lays out tarot readings: pick a spread, the deck is"
  "shuffled and the drawn cards are laid out at the spread's positions,"
  "upright, reversed or sideways. A click on a card explains its position"
  "and its meaning, and a reading can be written out as a web page."
  ""
  "Spreads of your own are designed by moving up to fifteen positions with"
  "the numeric keypad or the mouse. A card of the day and a setup dialog"
  "round it off. A default deck of 78 cards is included; pictures of your"
  "own can replace it.")
include(CPack)
