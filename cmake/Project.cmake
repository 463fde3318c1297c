# halvern_library(NAME SOURCES... LIBS ...): one static library a folder. Component classes register
# themselves from static initialisers, so libraries that hold components are linked whole.
function(halvern_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} PUBLIC ${ARG_PUBLIC_LIBS})
endfunction()

# halvern_test(NAME SOURCES... LIBS ...): one GoogleTest binary; each test runs in its own process.
function(halvern_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} halvern_test_support GTest::gtest GTest::gmock)
  # The test main sets the environment (no display, no sound device, the project's assets).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${ARG_PROPERTIES})
endfunction()
include(GoogleTest)

# Adds every direct sub-folder that has a CMakeLists.txt, so that a new folder needs no edit of its parent.
function(halvern_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# halvern_client_library(NAME): NAME is part of the client. Every such library is linked, whole, into the client
# and the drive tool through the target halvern_client, so that components named only by assets are present.
function(halvern_client_library name)
  set_property(GLOBAL APPEND PROPERTY HALVERN_CLIENT_LIBS ${name})
endfunction()
