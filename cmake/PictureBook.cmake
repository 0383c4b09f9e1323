# Helpers shared by the folders' CMakeLists: one library per folder, one test program per
# test folder. Sources are globbed so that adding a file needs no edit here.

# pb_folder_library(NAME DIR [RECURSE] DEPS ...): a static library of DIR's .cpp files.
function(pb_folder_library name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  else()
    file(GLOB srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()

# pb_test_program(NAME DIR DEPS ...): a GoogleTest program of DIR's .cpp files, run by ctest.
function(pb_test_program name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  # TestEnvironment.cpp points SDL at its dummy drivers (ctest cannot pass a list of variables).
  add_executable(${name} ${srcs} "${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${dir}")
  target_compile_definitions(${name} PRIVATE PB_ASSETS_DIR="${PB_ASSETS_DIR}"
                             PB_TEST_DIR="${dir}")
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${name} PRIVATE ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  if(TARGET picturebook)
    # The environment of discovered tests cannot carry generator expressions; a definition can.
    add_dependencies(${name} picturebook)
    target_compile_definitions(${name} PRIVATE PB_BINARY_PATH="$<TARGET_FILE:picturebook>")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
