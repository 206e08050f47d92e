# Writes the build-information record (game/flow/Settings.h) from its template, run at every build
# so that the revision fields follow the checkout; the header is rewritten only when a value changed.
# Inputs: SOURCE_DIR, TEMPLATE, OUTPUT.
set(DW_PACKAGE_ID "dev.driftwood.game")
set(DW_SOCIAL_APP_ID "")
set(DW_COMPANY_NAME "Driftwood")
set(DW_APP_NAME "Driftwood")
set(DW_APP_ICON "")
set(DW_REV_NUMBER 0)
set(DW_REV_HASH "unknown")
set(DW_BRANCH "unknown")

find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE count RESULT_VARIABLE count_failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=5 HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE hash RESULT_VARIABLE hash_failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --abbrev-ref HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE branch RESULT_VARIABLE branch_failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT count_failed AND count MATCHES "^[0-9]+$")
        set(DW_REV_NUMBER ${count})
    endif()
    if(NOT hash_failed AND hash MATCHES "^[0-9a-f]+$")
        set(DW_REV_HASH ${hash})
    endif()
    # Only names that are safe inside a C++ string literal.
    if(NOT branch_failed AND branch MATCHES "^[A-Za-z0-9._/-]+$")
        set(DW_BRANCH ${branch})
    endif()
endif()

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
