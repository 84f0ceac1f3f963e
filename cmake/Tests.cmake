# One GoogleTest program for each folder of tests/ that has *Test.cpp files, and one test for each play script.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

set(TEST_SECONDS 300)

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
    gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${TEST_SECONDS})
endforeach()

add_test(NAME playtest.assets COMMAND playtest assets)
add_test(NAME playtest.assets_faults COMMAND bash ${CMAKE_SOURCE_DIR}/tests/playtest/faulty-assets.sh $<TARGET_FILE:playtest>)
add_test(NAME playtest.monkey COMMAND playtest monkey --minutes 6)
set_tests_properties(playtest.monkey PROPERTIES TIMEOUT ${TEST_SECONDS})
add_test(NAME playtest.crash COMMAND playtest crash --kills 20)
# A picture of the path of every shell that flies in an arc.
add_test(NAME playtest.arcs COMMAND playtest gallery gallery/arcs --only arcs)
# The last two are phones held sideways, at 2 and 1 pixels to a CSS pixel.
foreach(size 1600x720 1280x720 1024x768 667x375@2 640x360)
    add_test(NAME playtest.screens_${size} COMMAND playtest gallery gallery/${size} --only screens --size ${size})
endforeach()

add_test(NAME balance.first_ten_floors COMMAND playtest climb --to 11)
add_test(NAME balance.no_dead_end COMMAND playtest climb --ruined-on 40 --no-shopping)
add_test(NAME balance.gear_matters COMMAND playtest climb --no-shopping --to 21)
add_test(NAME balance.cards COMMAND playtest dps)

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME play.${name} COMMAND playtest run "${script}")
    set_tests_properties(play.${name} PROPERTIES TIMEOUT ${TEST_SECONDS})
endforeach()

add_test(NAME deadlift.options COMMAND tests/deadlift.sh $<TARGET_FILE:deadlift> WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
