# The program's version is the project's, set once in project(VERSION) of
# CMakeLists.txt, with the date of its release beside it here. Everything that
# names the version is made from them: the program's version header (target
# zarkane_version), the package, the AppStream metainfo, the manual pages, the
# help page, and the Windows program's resources and installer.
set(ZQ_VERSION ${PROJECT_VERSION})
set(ZQ_RELEASE_DATE 2026-12-16)

# The settings and spread files store the version as a number, a thousand
# times the version: 2.03 is 2030.
if(NOT ZQ_VERSION MATCHES "^([0-9]+)\\.([0-9][0-9]?[0-9]?)$")
  message(FATAL_ERROR "the project's version ${ZQ_VERSION} is not MAJOR.MINOR with up to three digits of MINOR")
endif()
set(ZQ_VERSION_MAJOR ${CMAKE_MATCH_1})
string(SUBSTRING "${CMAKE_MATCH_2}00" 0 3 ZQ_VERSION_THOUSANDTHS)
math(EXPR ZQ_VERSION_NUMBER "${ZQ_VERSION_MAJOR} * 1000 + ${ZQ_VERSION_THOUSANDTHS}")

# The header is made in a folder of its own, included as runner/version.h.
set(ZQ_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/runner/version.h.in ${ZQ_GENERATED_DIR}/runner/version.h @ONLY)
add_library(zarkane_version INTERFACE)
target_include_directories(zarkane_version INTERFACE ${ZQ_GENERATED_DIR})

# The Debian change log is written by hand at each release; its newest entry
# must be this version's.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/doc/changelog ZQ_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ZQ_CHANGELOG_TOP MATCHES "^quorvale-zarkane \\(${ZQ_VERSION}\\) ")
  message(FATAL_ERROR "data/doc/changelog begins with no entry for version ${ZQ_VERSION}: ${ZQ_CHANGELOG_TOP}")
endif()
