# dw_crypto_tests(<backend target>): the known-answer tests of support/crypto/Crypto.h
# (tests/crypto/CryptoTest.cpp) against one backend, so that every platform's library is held to the
# same bytes; the desktop build tests the browser's backend too.
function(dw_crypto_tests backend)
    if(NOT DW_TESTS)
        return()
    endif()
    add_executable(test_${backend} ${CMAKE_SOURCE_DIR}/tests/crypto/CryptoTest.cpp)
    target_link_libraries(test_${backend} PRIVATE ${backend} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test_${backend} TEST_PREFIX ${backend}. DISCOVERY_TIMEOUT 60)
endfunction()
