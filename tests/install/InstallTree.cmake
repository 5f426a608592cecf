# Installs the build into a fresh prefix and plays the installed game headless for a few
# frames from another folder, with the source tree hidden (an empty folder mounted over it in
# a mount namespace of its own, where the machine allows one): the game must find everything
# under the prefix.
#   cmake -DBUILD=... -DSOURCE=... -P InstallTree.cmake
foreach(var BUILD SOURCE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "InstallTree.cmake needs -D${var}=...")
    endif()
endforeach()
# Outside the source tree (the build folder is often inside it), so hiding it hides no prefix.
if(DEFINED ENV{TMPDIR})
    set(temp $ENV{TMPDIR})
else()
    set(temp /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(WORK ${temp}/velvetbloom-install-tree-${tag})
# Every failure leaves nothing behind.
function(fail text)
    file(REMOVE_RECURSE ${WORK})
    message(FATAL_ERROR "${text}")
endfunction()
set(prefix ${WORK}/prefix)
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    fail("the install failed (${status}):\n${log}")
endif()

set(wanted bin/velvetbloom share/velvetbloom/content/Scenes share/velvetbloom/font.ttf
    share/velvetbloom/icon.png share/applications/velvetbloom.desktop
    share/icons/hicolor/scalable/apps/velvetbloom.svg share/man/man6/velvetbloom.6)
foreach(size 16 32 48 64 128 256 512)
    list(APPEND wanted share/icons/hicolor/${size}x${size}/apps/velvetbloom.png)
endforeach()
if(EXISTS ${BUILD}/app/ShippedPictures)
    list(APPEND wanted share/velvetbloom/ShippedPictures)
endif()
foreach(file IN LISTS wanted)
    if(NOT EXISTS ${prefix}/${file})
        fail("the install has no ${file}")
    endif()
endforeach()
file(READ ${prefix}/share/icons/hicolor/48x48/apps/velvetbloom.png icon HEX LIMIT 8)
if(NOT icon STREQUAL "89504e470d0a1a0a")
    fail("the 48 px icon is not a PNG")
endif()

file(WRITE ${WORK}/lobby.txt "wait 1\nscreenshot lobby\n")
set(game ${prefix}/bin/velvetbloom --headless --size 360x640 --ads none --frames 90
    --data-dir ${WORK}/data --screenshot-dir ${WORK}/shots --script ${WORK}/lobby.txt)
set(hide)
execute_process(COMMAND unshare --mount true RESULT_VARIABLE can_hide OUTPUT_QUIET ERROR_QUIET)
if(can_hide EQUAL 0)
    string(JOIN " " command ${game})
    set(hide unshare --mount sh -c "mount -t tmpfs hidden '${SOURCE}' && exec ${command}")
else()
    message(STATUS "no mount namespace here: the source tree stays in view")
    set(hide ${game})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VB_CONTENT_DIR SDL_AUDIODRIVER=dummy
        LP_NUM_THREADS=2 ${hide}
    WORKING_DIRECTORY ${WORK}/elsewhere
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    fail("the installed game failed (${status}):\n${log}")
endif()
if(NOT log MATCHES "content ${prefix}/share/velvetbloom/content")
    fail("the installed game did not read the installed content:\n${log}")
endif()
if(log MATCHES "no such resource|cannot be opened")
    fail("the installed game missed files:\n${log}")
endif()
file(SIZE ${WORK}/shots/lobby.png shot)
# An empty or single-coloured screen packs into a few hundred bytes.
if(shot LESS 20000)
    fail("the installed game's lobby looks empty (${shot} bytes)")
endif()
file(REMOVE_RECURSE ${WORK})
