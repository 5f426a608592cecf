# The browser build's libraries: built by scripts/web.sh with emscripten from Debian's source
# packages into VB_WEB_DEPS, and named here as the targets the desktop build finds on the system.
set(VB_WEB_DEPS "" CACHE PATH "Libraries built for the browser (scripts/web.sh)")
if(NOT EXISTS "${VB_WEB_DEPS}/.complete")
    message(FATAL_ERROR "VB_WEB_DEPS must name a folder scripts/web.sh built (got '${VB_WEB_DEPS}')")
endif()

function(vb_web_library target)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(libs "")
    foreach(name IN LISTS ARGN)
        list(APPEND libs "${VB_WEB_DEPS}/lib/lib${name}.a")
    endforeach()
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${VB_WEB_DEPS}/include;${VB_WEB_DEPS}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

vb_web_library(PkgConfig::SDL SDL2_image SDL2_ttf SDL2_mixer freetype SDL2)
vb_web_library(PkgConfig::TURBOJPEG turbojpeg)
vb_web_library(PkgConfig::SQLITE sqlite3)
vb_web_library(PkgConfig::DEFLATE deflate)
vb_web_library(ZLIB::ZLIB z)
vb_web_library(box2d::box2d box2d)
vb_web_library(nlohmann_json::nlohmann_json)
vb_web_library(glm::glm)
set(TWEENY_INCLUDE_DIR "${VB_WEB_DEPS}/include")
set(ZLIB_FOUND TRUE)
# The command-line parser is headers only: the desktop build finds it in /usr/include, which
# the browser compiler does not look in, so a copy of its folder goes beside the build.
file(COPY /usr/include/CLI DESTINATION ${CMAKE_BINARY_DIR}/web-include)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/web-include)

# Coroutines that hand over to each other need tail calls; the content loader and the lobby
# catch exceptions.
add_compile_options(-mtail-call -fwasm-exceptions)
# What this clang says beyond the desktop compiler: struct/class spellings, the experimental
# coroutine header (the only one this library has), captures needed by the other compiler.
target_compile_options(vb_warnings INTERFACE -Wno-mismatched-tags -Wno-deprecated-experimental-coroutine
                    -Wno-unused-lambda-capture -Wno-unused-function)
add_link_options(-mtail-call -fwasm-exceptions)
# The variant with threads, for a cross-origin isolated page: everything, the libraries too
# (scripts/web/deps.sh --threads), is compiled for shared memory.
option(VB_WEB_THREADS "Browser build with threads (the page must be cross-origin isolated)" OFF)
if(VB_WEB_THREADS)
    add_compile_options(-pthread)
    add_link_options(-pthread)
endif()
