# Installs the build into PREFIX and starts the installed game in a window on a virtual screen, with no sound
# card. It runs its frames until it is asked to quit, as a closed window asks, and must then end cleanly,
# having read its pictures and texts from the prefix and opened its hill.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE installed
                OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file IN ITEMS bin/knoll bin/knoll-server share/knoll/assets/sprites.csv share/knoll/assets/menu.csv
                      share/knoll/assets/Icon/knoll.png share/applications/knoll.desktop
                      share/icons/hicolor/512x512/apps/knoll.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

# The title painting is taken out of the install, so that the game must miss it there: had it read the
# build's assets instead, it would miss nothing.
file(REMOVE ${PREFIX}/share/knoll/assets/Title/title.png)
set(hill ${PREFIX}/hill)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=KNOLL_ASSET_DIR SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null TZ=UTC
          xvfb-run -a -s "-screen 0 720x1560x24"
          timeout --preserve-status -s INT ${SECONDS} ${PREFIX}/bin/knoll --data-dir ${hill}
  WORKING_DIRECTORY ${PREFIX}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game ended with ${status}:\n${log}")
endif()
string(REGEX MATCHALL "missing asset: [^\n]*" missing "${log}")
if(NOT missing STREQUAL "missing asset: Title/title")
  message(FATAL_ERROR "the installed game should miss only the title painting, not '${missing}':\n${log}")
endif()
if(NOT EXISTS ${hill}/Save1.hlf)
  message(FATAL_ERROR "the installed game did not open its hill:\n${log}")
endif()
# The install is as large as the assets, so it does not stay behind.
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "the installed game ran for ${SECONDS} s and quit cleanly")
