# The browser build of the game (included by src/app for emscripten): driftwood.js and
# driftwood.wasm, with the resources, the packed bundle and the UI fonts in driftwood.data, which the
# page in web/ loads before the game starts. The page mounts the persistent data directory.
set(DW_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the UI fonts are read from for the data file")
add_dependencies(driftwood packed_bundle)

# The UI fonts cut down to the characters the game's texts and icons use and a margin around them
# (Latin-1, punctuation, the euro sign, arrows and mathematical operators such as the menu's U+2261,
# geometric shapes, the replacement character), without hinting, which the renderer turns off:
# tens of KB a face instead of 0.7 MB.
# The kerning table stays, so that text is laid out as on the desktop.
find_program(DW_PYFTSUBSET pyftsubset REQUIRED)
set(DW_WEB_GLYPHS "U+0020-007E,U+00A0-00FF,U+2010-206F,U+20AC,U+2190-22FF,U+25A0-25FF,U+FFFD")
set(DW_WEB_FONTS "")
foreach(face DejaVuSans DejaVuSans-Bold)
    set(subset ${CMAKE_BINARY_DIR}/fonts/${face}.ttf)
    add_custom_command(
        OUTPUT ${subset}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
        COMMAND ${DW_PYFTSUBSET} ${DW_WEB_FONT_DIR}/${face}.ttf --unicodes=${DW_WEB_GLYPHS} --layout-features=*
                --legacy-kern --no-hinting --output-file=${subset}
        DEPENDS ${DW_WEB_FONT_DIR}/${face}.ttf
        COMMENT "Cutting ${face} down to the game's characters"
        VERBATIM)
    list(APPEND DW_WEB_FONTS ${subset})
endforeach()
add_custom_target(web_fonts DEPENDS ${DW_WEB_FONTS})
add_dependencies(driftwood web_fonts)
set_target_properties(driftwood PROPERTIES LINK_DEPENDS "${DW_WEB_FONTS}")
target_link_options(driftwood PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall
    -sEXPORTED_FUNCTIONS=_main
    -lidbfs.js
    # SHELL: keeps CMake from folding the repeated option into one.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/Resources@/resources/source"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/resources@/resources/build"
    # Where the UI looks for its fonts (engine::Fonts::DEFAULT_DIRECTORY).
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/usr/share/fonts/truetype/dejavu")
set_target_properties(driftwood PROPERTIES SUFFIX .js)
# The page and its script sit beside the game's files.
foreach(file index.html driftwood-page.js)
    configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_CURRENT_BINARY_DIR}/${file} COPYONLY)
endforeach()
