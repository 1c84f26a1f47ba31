# One static library per subsystem folder, named tvl_<folder>, with every .cpp of the
# folder (tests excluded) and one GoogleTest program built from <folder>/tests/*.cpp.

# A build checked by the sanitizers, e.g. -DTVL_SANITIZE=address,undefined, in a build
# folder of its own: every library and program is instrumented.
set(TVL_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
if(TVL_SANITIZE)
  add_compile_options(-fsanitize=${TVL_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TVL_SANITIZE})
endif()

# Each test program runs on an X display of its own (testing/own-display.sh), so programs
# running at once share neither clipboard nor screen; without Xvfb they run on the
# display they are given.
find_program(TVL_XVFB Xvfb)
if(TVL_XVFB)
  set(TVL_TEST_RUNNER ${PROJECT_SOURCE_DIR}/testing/own-display.sh)
endif()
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
    add_test(NAME tvl_${name}_tests COMMAND ${TVL_TEST_RUNNER} $<TARGET_FILE:tvl_${name}_tests>)
    set_tests_properties(tvl_${name}_tests PROPERTIES
      ENVIRONMENT "TVL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data;TVL_SLOZKA_DAT=${CMAKE_BINARY_DIR}/Data;LIBGL_ALWAYS_SOFTWARE=1"
      TIMEOUT 900)
  endif()
endfunction()
