# What an install holds: the program in bin/, and under share/: its content, font, the lobby's
# pictures made at build time and the window icon (share/velvetbloom, which the game finds
# from its own place), the desktop entry, the icon theme's sizes and the manual page.
include(GNUInstallDirs)
set(VB_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/velvetbloom)
set(VB_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(VB_WINDOW_ICON_SIZE 64)
set(desktop ${CMAKE_CURRENT_SOURCE_DIR}/desktop)

add_executable(vb_make_icon MakeIcon.cpp)
target_link_libraries(vb_make_icon PRIVATE vb_engine vb_warnings)
set(icons)
foreach(size IN LISTS VB_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/velvetbloom.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND vb_make_icon ${desktop}/velvetbloom.svg ${size} ${png}
        DEPENDS vb_make_icon ${desktop}/velvetbloom.svg VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The window's own icon, beside the program as the other shipped files are.
set(window_icon ${CMAKE_CURRENT_BINARY_DIR}/icon.png)
add_custom_command(OUTPUT ${window_icon}
    COMMAND ${CMAKE_COMMAND} -E copy
            ${CMAKE_CURRENT_BINARY_DIR}/icons/${VB_WINDOW_ICON_SIZE}x${VB_WINDOW_ICON_SIZE}/velvetbloom.png
            ${window_icon}
    DEPENDS ${icons} VERBATIM)
set(man ${CMAKE_CURRENT_BINARY_DIR}/velvetbloom.6)
add_custom_command(OUTPUT ${man}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:velvetbloom> -DVERSION=${PROJECT_VERSION}
            -DOUT=${man} -P ${CMAKE_CURRENT_SOURCE_DIR}/ManPage.cmake
    DEPENDS velvetbloom ${CMAKE_CURRENT_SOURCE_DIR}/ManPage.cmake VERBATIM)
add_custom_target(vb_desktop_files ALL DEPENDS ${icons} ${window_icon} ${man})

install(TARGETS velvetbloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${VB_SHARE_DIR}/content)
install(FILES ${VB_FONT_SOURCE} DESTINATION ${VB_SHARE_DIR} RENAME font.ttf)
install(FILES ${window_icon} DESTINATION ${VB_SHARE_DIR})
if(TARGET vb_shipped_pictures)
    install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/ShippedPictures DESTINATION ${VB_SHARE_DIR})
endif()
install(FILES ${desktop}/velvetbloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/velvetbloom.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
