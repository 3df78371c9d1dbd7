# What `cmake --install` puts in place besides the executables: the launcher
# that prepares a user's working folder, the shipped spreads, the help page
# with its pictures, the default deck, the reading sounds, the desktop entry
# with its AppStream metadata, the program's icons, the manual pages and the
# package's documents.
set(ZQ_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quorvale-zarkane)

install(PROGRAMS ${PROJECT_SOURCE_DIR}/data/quorvale-zarkane DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/spreads/ DESTINATION ${ZQ_SHARE_DIR}/spreads
        FILES_MATCHING PATTERN "*.ZKS")
file(GLOB ZQ_HELP_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/readme-*.png)
install(FILES ${PROJECT_SOURCE_DIR}/data/ReadMe.htm ${ZQ_HELP_PICTURES} DESTINATION ${ZQ_SHARE_DIR}/help)
install(FILES ${PROJECT_SOURCE_DIR}/data/example.quorvale.Zarkane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software centre's description of the program, named after the desktop entry.
install(FILES ${PROJECT_SOURCE_DIR}/data/example.quorvale.Zarkane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the package's change log are installed compressed, as
# man and Debian's tools expect; -n keeps the date out, so the same sources
# give the same bytes.
function(zq_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(packed ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
  install(CODE "
    file(MAKE_DIRECTORY \"${PROJECT_BINARY_DIR}/gzipped\")
    execute_process(COMMAND gzip -9n -c \"${source}\" OUTPUT_FILE \"${packed}\" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR \"gzip could not compress ${source}\")
    endif()
  ")
  install(FILES ${packed} DESTINATION ${destination})
endfunction()
foreach(page quorvale-zarkane.6 zarkane.6 zarkane-deck.6)
  zq_install_gzipped(${PROJECT_SOURCE_DIR}/data/man/${page} ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
zq_install_gzipped(${PROJECT_SOURCE_DIR}/data/doc/changelog ${CMAKE_INSTALL_DATADIR}/doc/quorvale-zarkane)
install(FILES ${PROJECT_SOURCE_DIR}/data/doc/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvale-zarkane)

# The icon is drawn by the deck maker from the program's own icon resource,
# at install time and afresh at each size of the desktop's icon theme, so it
# always matches the icon the program shows and is sharp at every size.
foreach(size 16 32 48 64 128 256)
  set(ZQ_ICON ${PROJECT_BINARY_DIR}/icons/${size}/quorvale-zarkane.png)
  install(CODE "
    file(MAKE_DIRECTORY \"${PROJECT_BINARY_DIR}/icons/${size}\")
    execute_process(COMMAND \"$<TARGET_FILE:zarkane-deck>\" --icon \"${ZQ_ICON}\" ${size} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR \"zarkane-deck could not write the program's icon at ${size} pixels\")
    endif()
  ")
  install(FILES ${ZQ_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The default deck is drawn once here, so that a user's first start copies it
# instead of drawing it.
set(ZQ_DECK ${PROJECT_BINARY_DIR}/deck)
install(CODE "
  file(REMOVE_RECURSE \"${ZQ_DECK}\")
  execute_process(COMMAND \"$<TARGET_FILE:zarkane-deck>\" \"${ZQ_DECK}\" OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR \"zarkane-deck could not draw the default deck\")
  endif()
")
install(DIRECTORY ${ZQ_DECK}/ DESTINATION ${ZQ_SHARE_DIR}/images)

# The reading sounds are made by the deck maker at install time too; the
# launcher copies them into a user's working folder.
set(ZQ_SOUNDS ${PROJECT_BINARY_DIR}/sounds)
install(CODE "
  execute_process(COMMAND \"$<TARGET_FILE:zarkane-deck>\" --sounds \"${ZQ_SOUNDS}\" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR \"zarkane-deck could not write the reading sounds\")
  endif()
")
install(DIRECTORY ${ZQ_SOUNDS}/ DESTINATION ${ZQ_SHARE_DIR}/sounds FILES_MATCHING PATTERN "*.wav")
