# dw_module(<target> [DEPS <targets>...] [OPTIONAL_DEPS <targets>...] [TEST_DEPS <targets>...] [EXECUTABLE]
#           [NO_UNITY <files>...] [GL_TESTS])
#
# Builds every .cpp below the calling folder into one target and, when the mirror folder under
# tests/ has .cpp files (and DW_TESTS is on), a GoogleTest executable test_<target> registered with CTest.
# Module folders are leaves: no module folder lies inside another. OPTIONAL_DEPS are linked when
# those targets exist (modules listed earlier in the root CMakeLists.txt). GL_TESTS marks tests that
# open a GL context (see DW_GL_TEST_PROPERTIES).
# Unity builds (CMAKE_UNITY_BUILD, on in the presets) compile several .cpp files as one; NO_UNITY
# names files, relative to the source root, that define internal names a sibling file defines too.
# Platform layers keep what differs between the desktop and the browser in a desktop/ or web/ folder
# of the module; a build takes only its own platform's folder.
function(dw_platform_files list_name)
    if(EMSCRIPTEN)
        set(other desktop/)
    else()
        set(other web/)
    endif()
    set(kept "")
    foreach(file IN LISTS ${list_name})
        file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${file})
        string(FIND "${rel}" "${other}" at)
        if(NOT at EQUAL 0)
            list(APPEND kept ${file})
        endif()
    endforeach()
    set(${list_name} ${kept} PARENT_SCOPE)
endfunction()

function(dw_module name)
    cmake_parse_arguments(M "EXECUTABLE;GL_TESTS" "" "DEPS;OPTIONAL_DEPS;TEST_DEPS;NO_UNITY" ${ARGN})
    list(TRANSFORM M_NO_UNITY PREPEND ${CMAKE_SOURCE_DIR}/)
    set_source_files_properties(${M_NO_UNITY} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    foreach(dep IN LISTS M_OPTIONAL_DEPS)
        if(TARGET ${dep})
            list(APPEND M_DEPS ${dep})
        endif()
    endforeach()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" test_rel ${rel})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    dw_platform_files(sources)

    if(M_EXECUTABLE)
        add_executable(${name} ${sources} ${headers})
        target_link_libraries(${name} PRIVATE dw_options ${M_DEPS})
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    elseif(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_link_libraries(${name} PUBLIC dw_options ${M_DEPS})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    else()
        add_library(${name} INTERFACE ${headers})
        target_link_libraries(${name} INTERFACE dw_options ${M_DEPS})
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    endif()

    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${test_rel}/*.cpp)
    if(DW_TESTS AND tests AND NOT M_EXECUTABLE)
        add_executable(test_${name} ${tests})
        target_link_libraries(test_${name} PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
        target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        target_compile_definitions(test_${name} PRIVATE DW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        if(M_GL_TESTS)
            gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 ${DW_GL_TEST_PROPERTIES})
        else()
            gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
        endif()
    endif()
endfunction()

# Mesa's GL driver is unloaded before LeakSanitizer looks, so what it keeps at exit shows as leaks in
# an unknown module that no suppression can name; tests that open a GL context run without the leak
# check (AddressSanitizer and UndefinedBehaviorSanitizer still run).
set(DW_GL_TEST_PROPERTIES "")
if(DW_SANITIZE)
    set(DW_GL_TEST_PROPERTIES PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
