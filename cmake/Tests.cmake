# One GoogleTest program for each folder of tests/ that has *Test.cpp files, and one test for each play script.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# A test that outruns its time limit has hung, and fails with its name. Each limit is a few times what the test takes
# in the release build on a busy machine; the sanitizers make the longest ones about ten times slower.
if(DEADLIFT_SANITIZE)
    set(TEST_SLOWDOWN 10)
else()
    set(TEST_SLOWDOWN 1)
endif()

function(test_limit variable seconds)
    math(EXPR limit "${seconds} * ${TEST_SLOWDOWN}")
    set(${variable} ${limit} PARENT_SCOPE)
endfunction()

# timed_test(NAME SECONDS COMMAND ...)
function(timed_test name seconds)
    add_test(NAME ${name} ${ARGN})
    test_limit(limit ${seconds})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${limit})
endfunction()

add_library(test_libraries INTERFACE)
target_include_directories(test_libraries INTERFACE tests)
target_link_libraries(test_libraries INTERFACE GTest::gmock GTest::gtest)

find_sources(sources tests/support)
add_module(test_support ${sources})
target_compile_options(test_support PRIVATE -O0)
use_precompiled_headers(test_support -O0 gmock/gmock.h)
target_link_libraries(test_support PUBLIC playtest_lib test_libraries)

find_sources(test_sources tests)
set(folders ${test_sources})
list(FILTER folders INCLUDE REGEX "^tests/[^/]+/.*Test\\.cpp$")
list(TRANSFORM folders REPLACE "^tests/([^/]+)/.*" "\\1")
list(REMOVE_DUPLICATES folders)

foreach(folder ${folders})
    set(sources ${test_sources})
    list(FILTER sources INCLUDE REGEX "^tests/${folder}/")
    add_program(${folder}_tests ${sources})
    use_precompiled_headers(${folder}_tests -O0 gmock/gmock.h)
    if(folder STREQUAL "engine")
        target_link_libraries(engine_tests PRIVATE engine platform_libraries test_libraries GTest::gtest_main)
    else()
        target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main)
    endif()
    # A random shopper goes through many restarts, and the camera's test walks to both ends of every room.
    if(folder STREQUAL "inventory" OR folder STREQUAL "world")
        test_limit(limit 60)
    else()
        test_limit(limit 15)
    endif()
    gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${limit})
endforeach()

timed_test(playtest.assets 10 COMMAND playtest assets)
timed_test(playtest.assets_faults 30 COMMAND bash ${CMAKE_SOURCE_DIR}/tests/playtest/faulty-assets.sh
           $<TARGET_FILE:playtest>)
timed_test(playtest.monkey 40 COMMAND playtest monkey --minutes 6)
timed_test(playtest.crash 30 COMMAND playtest crash --kills 20)
# A picture of the path of every shell that flies in an arc.
timed_test(playtest.arcs 10 COMMAND playtest gallery gallery/arcs --only arcs)
# Then phones held sideways, at 2 and 1 pixels to a CSS pixel: a small one, a narrow one, a long one, a 4-inch one's
# whole screen, and a long one whose browser keeps its bars in view.
foreach(size 1600x720 1280x720 1024x768 667x375@2 640x360 740x360@2 568x320@2 740x300@2)
    timed_test(playtest.screens_${size} 40 COMMAND playtest gallery gallery/${size} --only screens --size ${size})
endforeach()

timed_test(balance.first_ten_floors 15 COMMAND playtest climb --to 11)
timed_test(balance.no_dead_end 15 COMMAND playtest climb --ruined-on 40 --no-shopping)
timed_test(balance.gear_matters 60 COMMAND playtest climb --no-shopping --to 21)
timed_test(balance.cards 150 COMMAND playtest dps)

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    timed_test(play.${name} 10 COMMAND playtest run "${script}")
endforeach()

timed_test(deadlift.options 30 COMMAND tests/deadlift.sh $<TARGET_FILE:deadlift> WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The GoogleTest cases take theirs from their discovery above; nothing else may be left without one.
get_property(tests DIRECTORY PROPERTY TESTS)
foreach(test ${tests})
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
        message(FATAL_ERROR "The test ${test} has no time limit")
    endif()
endforeach()
