include(${CMAKE_CURRENT_LIST_DIR}/ClangSyntaxe.cmake)

# One static library per subsystem folder, named tvl_<folder>, with every .cpp of the
# folder (tests excluded) and one GoogleTest program built from <folder>/tests/*.cpp.

# A build checked by the sanitizers, in a build folder of its own: every library and
# program is instrumented, and in the tests the first fault found stops the program, so
# its test fails:
#   cmake -S . -B build-asan -G Ninja -DTVL_SANITIZE=address,undefined
#   cmake --build build-asan && cd build-asan && LIBGL_ALWAYS_SOFTWARE=1 ctest --output-on-failure
# The tests read testing/lsan.supp: leaks of the system libraries, not of ours.
set(TVL_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
if(TVL_SANITIZE)
  add_compile_options(-fsanitize=${TVL_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TVL_SANITIZE})
  set(TVL_SANITIZER_ENV
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testing/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  # Mesa unloads its driver before the leak check runs, which leaves the driver's own
  # leaks without a module name for the suppressions to match. Preloading the driver (after
  # the sanitizer's runtime, which must come first) keeps it loaded to the end.
  find_file(TVL_MESA_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
  if(TVL_SANITIZE MATCHES "address" AND TVL_MESA_DRIVER)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND TVL_SANITIZER_ENV "TVL_TEST_PRELOAD=${asan_runtime}:${TVL_MESA_DRIVER}")
  endif()
  # Instrumented programs run several times slower: the whole-program tests need room.
  set(TVL_TEST_TIMEOUT 3600)
else()
  set(TVL_TEST_TIMEOUT 900)
endif()

option(TVL_CHECK_HEADERS "Check in the build that every header compiles on its own" ON)

# Each test program runs on an X display of its own (testing/own-display.sh), so programs
# running at once share neither clipboard nor screen; without Xvfb they run on the
# display they are given.
find_program(TVL_XVFB Xvfb)
if(TVL_XVFB)
  set(TVL_TEST_RUNNER ${PROJECT_SOURCE_DIR}/testing/own-display.sh)
endif()

# Two precompiled headers, each built once and reused by every target of its kind: the
# standard library and Qt for the libraries, the same plus GoogleTest for the test
# programs. A reused header must be built with the flags of its users; they all share
# the directory's options, and Qt gives every target -fPIC, the test programs included.
# The definitions the Qt modules add (QT_GUI_LIB...) are not read by these headers, and
# -Winvalid-pch, which CMake passes, would report a header not used.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tvl_pch.cpp CONTENT "")
add_library(tvl_pch OBJECT ${CMAKE_BINARY_DIR}/tvl_pch.cpp)
target_link_libraries(tvl_pch PRIVATE Qt6::Core)
target_precompile_headers(tvl_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
add_library(tvl_pch_tests OBJECT ${CMAKE_BINARY_DIR}/tvl_pch.cpp)
target_link_libraries(tvl_pch_tests PRIVATE Qt6::Core GTest::gtest)
target_precompile_headers(tvl_pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
set_target_properties(tvl_pch tvl_pch_tests PROPERTIES AUTOMOC OFF)
# Test code is mostly the expansion of the test macros: optimising it less and keeping only
# line tables compiles the test programs about a quarter faster, while the libraries they
# test keep the build type's flags. The tests' precompiled header and every user of it take
# the same options, or the header would not be used.
set(TVL_TEST_COMPILE_OPTIONS -O1 -g1)
target_compile_options(tvl_pch_tests PRIVATE ${TVL_TEST_COMPILE_OPTIONS})

# Every header compiled on its own, with the include paths and definitions of its
# library and no precompiled header, so one that leans on what its users include first
# fails the build. One source per header including only it; the objects are compiled
# unoptimised (only the front end matters) and never linked. They are ordinary build
# steps: ninja compiles a header's source again only when the header or what it
# includes changes, and the compiler cache keeps them for other clones.
function(tvl_check_headers aTarget aFolder)
  if(NOT TVL_CHECK_HEADERS)
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${aFolder}/*.h)
  set(sources)
  foreach(header ${headers})
    file(RELATIVE_PATH include ${PROJECT_SOURCE_DIR} ${header})
    string(REPLACE "/" "_" name ${include})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/hlavicky/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${include}\"\n")
    list(APPEND sources ${source})
  endforeach()
  if(sources)
    add_library(${aTarget}_hlavicky OBJECT ${sources})
    set_target_properties(${aTarget}_hlavicky PROPERTIES AUTOMOC OFF)
    target_compile_options(${aTarget}_hlavicky PRIVATE -O0 -g0)
    target_link_libraries(${aTarget}_hlavicky PRIVATE ${ARGN})
  endif()
endfunction()

# Most of a file's compile time goes to the headers it includes, so the sources of a
# library (and of its test program) are compiled in batches of one translation unit each.
# CMake's own unity sources include the files by absolute path, which keeps a clone in
# another folder out of the compiler cache; ours include them by their path in the tree.
# A source with compile settings of its own stays alone. The batches are made when the
# folder's list is done, after its per-file settings.
set(TVL_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one unit (0: each alone)")
function(tvl_unity aTarget)
  if(TVL_UNITY_BATCH GREATER 0)
    # A test fixture in a file's anonymous namespace is fine in the file's own unit; gcc
    # takes an included source for a header and warns.
    target_compile_options(${aTarget} PRIVATE -Wno-subobject-linkage)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tvl_unity_batches ${aTarget})")
  endif()
endfunction()

function(tvl_unity_batches aTarget)
  get_target_property(sources ${aTarget} SOURCES)
  set(davky)
  set(davka)
  foreach(zdroj IN LISTS sources)
    if(NOT zdroj MATCHES "\\.cpp$")
      continue()
    endif()
    set(vlastni FALSE)
    foreach(vlastnost INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(hodnota ${zdroj} ${vlastnost})
      if(hodnota)
        set(vlastni TRUE)
      endif()
    endforeach()
    if(vlastni)
      continue()
    endif()
    file(RELATIVE_PATH cesta ${PROJECT_SOURCE_DIR} ${zdroj})
    string(APPEND davka "#include \"${cesta}\"\n")
    set_source_files_properties(${zdroj} PROPERTIES HEADER_FILE_ONLY ON)
    string(REGEX MATCHALL "\n" radky "${davka}")
    list(LENGTH radky pocet)
    if(pocet EQUAL TVL_UNITY_BATCH)
      list(APPEND davky "${davka}")
      set(davka)
    endif()
  endforeach()
  if(davka)
    list(APPEND davky "${davka}")
  endif()
  set(cislo 0)
  foreach(obsah IN LISTS davky)
    set(jednotka ${CMAKE_CURRENT_BINARY_DIR}/unity/${aTarget}_${cislo}.cpp)
    file(CONFIGURE OUTPUT ${jednotka} CONTENT "${obsah}" @ONLY)
    target_sources(${aTarget} PRIVATE ${jednotka})
    set_source_files_properties(${jednotka} PROPERTIES SKIP_AUTOGEN ON)
    math(EXPR cislo "${cislo} + 1")
  endforeach()
endfunction()

function(tvl_library name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A program's entry stays out of its library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(tvl_${name} STATIC ${sources})
  target_include_directories(tvl_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tvl_${name} PUBLIC ${ARG_DEPENDS})
  target_precompile_headers(tvl_${name} REUSE_FROM tvl_pch)
  tvl_unity(tvl_${name})
  tvl_clang_syntaxe(tvl_${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tvl_check_headers(tvl_${name} ${folder} tvl_${name})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(tests)
    add_executable(tvl_${name}_tests ${tests})
    target_link_libraries(tvl_${name}_tests PRIVATE tvl_${name} tvl_testmain)
    target_precompile_headers(tvl_${name}_tests REUSE_FROM tvl_pch_tests)
    target_compile_options(tvl_${name}_tests PRIVATE ${TVL_TEST_COMPILE_OPTIONS})
    tvl_unity(tvl_${name}_tests)
    tvl_check_headers(tvl_${name}_tests ${folder}/tests tvl_${name} tvl_testmain)
    set(environment TVL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data TVL_SLOZKA_DAT=${CMAKE_BINARY_DIR}/Data
      TVL_FUZZ_REGRESE=${PROJECT_SOURCE_DIR}/fuzz/regrese
      LIBGL_ALWAYS_SOFTWARE=1 ${TVL_SANITIZER_ENV})
    # A long test program runs as SHARDS tests, each taking every SHARDS-th of its tests,
    # so that they run side by side.
    if(ARG_SHARDS GREATER 1)
      math(EXPR posledni "${ARG_SHARDS} - 1")
      foreach(i RANGE ${posledni})
        math(EXPR cislo "${i} + 1")
        add_test(NAME tvl_${name}_tests_${cislo} COMMAND ${TVL_TEST_RUNNER} $<TARGET_FILE:tvl_${name}_tests>)
        set_tests_properties(tvl_${name}_tests_${cislo} PROPERTIES TIMEOUT ${TVL_TEST_TIMEOUT}
          ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}"
          FIXTURES_REQUIRED tvl_data_jen_ke_cteni)
      endforeach()
    else()
      add_test(NAME tvl_${name}_tests COMMAND ${TVL_TEST_RUNNER} $<TARGET_FILE:tvl_${name}_tests>)
      set_tests_properties(tvl_${name}_tests PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${TVL_TEST_TIMEOUT}
        FIXTURES_REQUIRED tvl_data_jen_ke_cteni)
    endif()
  endif()
endfunction()
