# What `cmake --install` puts in place besides the executables: the launcher
# that prepares a user's working folder, the shipped spreads, the help page
# with its pictures, the reading sounds, the desktop entry and the program's
# icon.
set(ZQ_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quorvale-zarkane)

install(PROGRAMS ${PROJECT_SOURCE_DIR}/data/quorvale-zarkane DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/spreads/ DESTINATION ${ZQ_SHARE_DIR}/spreads
        FILES_MATCHING PATTERN "*.ZKS")
file(GLOB ZQ_HELP_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/readme-*.png)
install(FILES ${PROJECT_SOURCE_DIR}/data/ReadMe.htm ${ZQ_HELP_PICTURES} DESTINATION ${ZQ_SHARE_DIR}/help)
install(FILES ${PROJECT_SOURCE_DIR}/data/quorvale-zarkane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn from the program's own icon resource by the deck maker,
# at install time, so it always matches the icon the program shows.
set(ZQ_ICON ${PROJECT_BINARY_DIR}/quorvale-zarkane.png)
install(CODE "
  execute_process(COMMAND \"$<TARGET_FILE:zarkane-deck>\" --icon \"${ZQ_ICON}\" 128 RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR \"zarkane-deck could not write the program's icon\")
  endif()
")
install(FILES ${ZQ_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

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
