include(GoogleTest)

# zyr_add_test(NAME SOURCES src... LIBS lib... [LABELS l...])
# One GoogleTest executable; its cases are registered with CTest one by one.
function(zyr_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        ZYR_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
        ZYR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # One plain value per property: a list value would shift the pairs after it.
    if(ARG_LABELS)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
            PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
