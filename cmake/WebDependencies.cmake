# The browser build's dependencies (emscripten): the C libraries scripts/web-deps.sh builds from
# Debian's sources into DW_WEB_SYSROOT, emscripten's own OpenAL and WebGL 2, and Debian's
# header-only libraries, seen through a folder of links so that the rest of /usr/include (the
# desktop's C library) stays out of the build.
set(DW_WEB_SYSROOT "" CACHE PATH "Where scripts/web-deps.sh installed the browser build's libraries")
if(NOT EXISTS "${DW_WEB_SYSROOT}/lib/libSDL2.a")
    message(FATAL_ERROR "DW_WEB_SYSROOT='${DW_WEB_SYSROOT}' holds no libSDL2.a: run scripts/web-deps.sh")
endif()

set(DW_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${DW_HOST_HEADERS})
foreach(entry fmt nlohmann glm CLI msgpack msgpack.hpp fast_float stb)
    if(NOT EXISTS /usr/include/${entry})
        message(FATAL_ERROR "/usr/include/${entry} is missing: scripts/setup.sh installs it")
    endif()
    file(CREATE_LINK /usr/include/${entry} ${DW_HOST_HEADERS}/${entry} SYMBOLIC)
endforeach()

function(dw_web_interface name)
    cmake_parse_arguments(L "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} SYSTEM INTERFACE ${L_INCLUDES})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
    target_compile_definitions(${name} INTERFACE ${L_DEFINES})
    target_link_options(${name} INTERFACE ${L_OPTIONS})
endfunction()

dw_web_interface(fmt::fmt INCLUDES ${DW_HOST_HEADERS} DEFINES FMT_HEADER_ONLY=1)
dw_web_interface(nlohmann_json::nlohmann_json INCLUDES ${DW_HOST_HEADERS})
dw_web_interface(glm::glm INCLUDES ${DW_HOST_HEADERS})
dw_web_interface(CLI11::CLI11 INCLUDES ${DW_HOST_HEADERS})
dw_web_interface(msgpackc-cxx INCLUDES ${DW_HOST_HEADERS})
dw_web_interface(FastFloat::fast_float INCLUDES ${DW_HOST_HEADERS})
dw_web_interface(SDL2::SDL2 INCLUDES ${DW_WEB_SYSROOT}/include/SDL2 LIBS ${DW_WEB_SYSROOT}/lib/libSDL2.a)
dw_web_interface(PkgConfig::SDL2_TTF INCLUDES ${DW_WEB_SYSROOT}/include/SDL2 ${DW_WEB_SYSROOT}/include
                 LIBS ${DW_WEB_SYSROOT}/lib/libSDL2_ttf.a ${DW_WEB_SYSROOT}/lib/libfreetype.a)
dw_web_interface(OpenAL::OpenAL OPTIONS -lopenal)
# WebGL 2 through the GLES 3 headers in place of the desktop's GL loader.
dw_web_interface(PkgConfig::EPOXY OPTIONS -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
dw_web_interface(MbedTLS::mbedcrypto INCLUDES ${DW_WEB_SYSROOT}/include LIBS ${DW_WEB_SYSROOT}/lib/libmbedcrypto.a)
