# What `cmake --install` puts in place besides the executables: the launcher
# that prepares a user's working folder, the shipped spreads, the help page
# with its pictures, the default deck, the reading sounds, the desktop entry
# with its AppStream metadata, the program's icons, the manual pages and the
# package's documents. What is made rather than shipped as it stands (the
# deck, the sounds, the icons, the versioned and compressed documents) is
# made by the build, target zarkane_data, and only copied here.
set(ZQ_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quorvale-zarkane)
set(ZQ_DATA_OUTPUTS "")

install(PROGRAMS ${PROJECT_SOURCE_DIR}/data/quorvale-zarkane DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/spreads/ DESTINATION ${ZQ_SHARE_DIR}/spreads
        FILES_MATCHING PATTERN "*.ZKS")
# The help page names the version. It is made with its pictures in the build
# folder's help/, the help folder as installed: the install takes it, and so
# do scripts/run (through the launcher) and scripts/windows.
set(ZQ_HELP_DIR ${PROJECT_BINARY_DIR}/help)
configure_file(${PROJECT_SOURCE_DIR}/data/ReadMe.htm.in ${ZQ_HELP_DIR}/ReadMe.htm @ONLY)
set(ZQ_HELP_FILES ${ZQ_HELP_DIR}/ReadMe.htm)
file(GLOB ZQ_HELP_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/readme-*.png)
foreach(picture ${ZQ_HELP_PICTURES})
  get_filename_component(name ${picture} NAME)
  configure_file(${picture} ${ZQ_HELP_DIR}/${name} COPYONLY)
  list(APPEND ZQ_HELP_FILES ${ZQ_HELP_DIR}/${name})
endforeach()
install(FILES ${ZQ_HELP_FILES} DESTINATION ${ZQ_SHARE_DIR}/help)
install(FILES ${PROJECT_SOURCE_DIR}/data/example.quorvale.Zarkane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software centre's description of the program, named after the desktop
# entry, with the version of its newest release.
set(ZQ_METAINFO ${PROJECT_BINARY_DIR}/data/example.quorvale.Zarkane.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/example.quorvale.Zarkane.metainfo.xml.in ${ZQ_METAINFO} @ONLY)
install(FILES ${ZQ_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the package's change log are installed compressed, as
# man and Debian's tools expect; -n keeps the date out, so the same sources
# give the same bytes.
function(zq_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(packed ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gzipped
    COMMAND gzip -9n -c ${source} > ${packed}
    DEPENDS ${source} VERBATIM)
  install(FILES ${packed} DESTINATION ${destination})
  set(ZQ_DATA_OUTPUTS ${ZQ_DATA_OUTPUTS} ${packed} PARENT_SCOPE)
endfunction()
# The manual pages name the version and its release date.
foreach(page quorvale-zarkane.6 zarkane-deck.6)
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${page}.in ${PROJECT_BINARY_DIR}/data/man/${page} @ONLY)
  zq_install_gzipped(${PROJECT_BINARY_DIR}/data/man/${page} ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
zq_install_gzipped(${PROJECT_SOURCE_DIR}/data/man/zarkane.6 ${CMAKE_INSTALL_MANDIR}/man6)
zq_install_gzipped(${PROJECT_SOURCE_DIR}/data/doc/changelog ${CMAKE_INSTALL_DATADIR}/doc/quorvale-zarkane)
install(FILES ${PROJECT_SOURCE_DIR}/data/doc/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvale-zarkane)

# The icon is drawn by the deck maker from the program's own icon resource,
# afresh at each size of the desktop's icon theme, so it always matches the
# icon the program shows and is sharp at every size.
foreach(size 16 32 48 64 128 256)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/quorvale-zarkane.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND zarkane-deck --icon ${icon} ${size}
    DEPENDS zarkane-deck
    COMMENT "Drawing the program's icon at ${size} pixels" VERBATIM)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND ZQ_DATA_OUTPUTS ${icon})
endforeach()

# The default deck is drawn once here, so that a user's first start copies it
# instead of drawing it; scripts/windows copies it into the Windows folders.
set(ZQ_DECK ${PROJECT_BINARY_DIR}/deck)
set(ZQ_DECK_FILES ${ZQ_DECK}/quorval2.gif ${ZQ_DECK}/quorvals.gif)
foreach(card RANGE 1 78)
  list(APPEND ZQ_DECK_FILES ${ZQ_DECK}/${card}.bmp ${ZQ_DECK}/${card}.jpg)
endforeach()
add_custom_command(OUTPUT ${ZQ_DECK_FILES}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZQ_DECK}
  COMMAND zarkane-deck ${ZQ_DECK}
  DEPENDS zarkane-deck
  COMMENT "Drawing the default deck" VERBATIM)
install(DIRECTORY ${ZQ_DECK}/ DESTINATION ${ZQ_SHARE_DIR}/images)
list(APPEND ZQ_DATA_OUTPUTS ${ZQ_DECK_FILES})

# The reading sounds, made by the deck maker too; the launcher copies them
# into a user's working folder.
set(ZQ_SOUNDS ${PROJECT_BINARY_DIR}/sounds)
set(ZQ_SOUND_FILES ${ZQ_SOUNDS}/sound1.wav ${ZQ_SOUNDS}/sound2.wav ${ZQ_SOUNDS}/sound3.wav)
add_custom_command(OUTPUT ${ZQ_SOUND_FILES}
  COMMAND zarkane-deck --sounds ${ZQ_SOUNDS}
  DEPENDS zarkane-deck
  COMMENT "Making the reading sounds" VERBATIM)
install(FILES ${ZQ_SOUND_FILES} DESTINATION ${ZQ_SHARE_DIR}/sounds)
list(APPEND ZQ_DATA_OUTPUTS ${ZQ_SOUND_FILES})

add_custom_target(zarkane_data ALL DEPENDS ${ZQ_DATA_OUTPUTS})
