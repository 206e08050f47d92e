# The browser build of the game (included by src/app for emscripten): driftwood.js and
# driftwood.wasm, with the resources, the packed bundle and the UI fonts in driftwood.data, which the
# page in web/ loads before the game starts. The page mounts the persistent data directory.
set(DW_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the UI fonts are read from for the data file")
add_dependencies(driftwood packed_bundle)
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
    "SHELL:--preload-file ${DW_WEB_FONT_DIR}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${DW_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
set_target_properties(driftwood PROPERTIES SUFFIX .js)
# The page and its script sit beside the game's files.
foreach(file index.html driftwood-page.js)
    configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_CURRENT_BINARY_DIR}/${file} COPYONLY)
endforeach()
