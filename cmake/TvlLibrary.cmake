# One static library per subsystem folder, named tvl_<folder>, with every .cpp of the
# folder (tests excluded) and one GoogleTest program built from <folder>/tests/*.cpp.
function(tvl_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A program's entry stays out of its library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(tvl_${name} STATIC ${sources})
  target_include_directories(tvl_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tvl_${name} PUBLIC ${ARG_DEPENDS})
  target_precompile_headers(tvl_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(tests)
    add_executable(tvl_${name}_tests ${tests})
    target_link_libraries(tvl_${name}_tests PRIVATE tvl_${name} tvl_testmain)
    target_precompile_headers(tvl_${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
    add_test(NAME tvl_${name}_tests COMMAND tvl_${name}_tests)
    set_tests_properties(tvl_${name}_tests PROPERTIES
      ENVIRONMENT "TVL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data;LIBGL_ALWAYS_SOFTWARE=1"
      TIMEOUT 900
      # The test programs share one X display and so its clipboard and screen: one at a time.
      RESOURCE_LOCK x_display)
  endif()
endfunction()
