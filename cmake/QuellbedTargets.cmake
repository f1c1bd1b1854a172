# Compile settings every target of ours gets.
set(QUELLBED_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)

function(quellbed_options target)
    target_compile_options(${target} PRIVATE ${QUELLBED_WARNINGS})
    if(QUELLBED_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # In a unity build each source is a header to the compiler, which then warns of every type
    # of the file that uses the anonymous namespace.
    if(CMAKE_UNITY_BUILD)
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CONTEXTLESS_CONNECT QT_NO_FOREACH
        QT_DISABLE_DEPRECATED_UP_TO=0x060000 QT_DISABLE_DEPRECATED_BEFORE=0x060000)
endfunction()

# A static library of one folder: every .cpp and .h beside the CMakeLists, linking LIBS, which
# its headers need too, and PRIVATE_LIBS, which only its sources use. scripts/check-libraries
# holds the links each library may have.
function(quellbed_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;PRIVATE_LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    quellbed_options(${name})
endfunction()

# Test code that the tests of other folders use too (fixtures, known cases): a static library
# of the named files of the folder. Declared before the folder's quellbed_test, which then
# leaves those files to the library.
function(quellbed_test_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    quellbed_options(${name})
    set_property(DIRECTORY APPEND PROPERTY QUELLBED_TEST_LIBRARY_SOURCES ${ARG_SOURCES})
endfunction()

# One GoogleTest executable per library folder of tests/: every .cpp and .h beside the
# CMakeLists but those of the folder's test libraries, linking LIBS.
function(quellbed_test name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    get_property(shared DIRECTORY PROPERTY QUELLBED_TEST_LIBRARY_SOURCES)
    if(shared)
        list(REMOVE_ITEM sources ${shared})
    endif()
    add_executable(${name} ${sources})
    quellbed_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
                         DISCOVERY_TIMEOUT 60)
endfunction()
