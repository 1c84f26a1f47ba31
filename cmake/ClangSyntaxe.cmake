# The fuzz build compiles the libraries with clang, which refuses some C++ that g++
# takes: clang checks the syntax of every unit of a library as this build compiles it
# (testing/ClangSyntaxe.py, with g++'s command from compile_commands.json). Each unit is
# a build step of its own that depends on g++'s object, so ninja checks a unit again only
# once g++ has compiled it anew. Tests, benchmarks and header checks are g++'s alone.
# Nothing to check without clang, or when clang is the compiler (the fuzz build itself).
find_program(TVL_CLANG clang++)
option(TVL_CLANG_SYNTAXE "Check in the build that clang accepts the libraries' sources" ON)
set(TVL_CLANG_SYNTAXE_ZAPNUTA FALSE)
if(TVL_CLANG_SYNTAXE AND TVL_CLANG AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TVL_CLANG_SYNTAXE_ZAPNUTA TRUE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()
set(TVL_CLANG_SYNTAXE_SKRIPT ${PROJECT_SOURCE_DIR}/testing/ClangSyntaxe.py)

# Called by tvl_library; the steps are made once the folder's list is done, after its
# unity batches.
function(tvl_clang_syntaxe aTarget)
  if(TVL_CLANG_SYNTAXE_ZAPNUTA)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tvl_clang_syntaxe_kroky ${aTarget})")
  endif()
endfunction()

function(tvl_clang_syntaxe_kroky aTarget)
  get_target_property(sources ${aTarget} SOURCES)
  set(znacky)
  foreach(zdroj IN LISTS sources)
    get_source_file_property(jenHlavicka ${zdroj} HEADER_FILE_ONLY)
    if(NOT zdroj MATCHES "\\.cpp$" OR jenHlavicka)
      continue()
    endif()
    # g++'s object, where CMake puts it: the path of the source in its folder.
    cmake_path(IS_PREFIX CMAKE_CURRENT_BINARY_DIR ${zdroj} NORMALIZE vSestaveni)
    if(vSestaveni)
      file(RELATIVE_PATH cesta ${CMAKE_CURRENT_BINARY_DIR} ${zdroj})
    else()
      file(RELATIVE_PATH cesta ${CMAKE_CURRENT_SOURCE_DIR} ${zdroj})
    endif()
    set(znacka ${CMAKE_CURRENT_BINARY_DIR}/clang_syntaxe/${aTarget}/${cesta}.ok)
    add_custom_command(OUTPUT ${znacka}
      COMMAND ${Python3_EXECUTABLE} ${TVL_CLANG_SYNTAXE_SKRIPT} ${TVL_CLANG} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
              ${zdroj} ${znacka}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${aTarget}.dir/${cesta}.o ${TVL_CLANG_SYNTAXE_SKRIPT}
      COMMENT "clang checks ${aTarget}/${cesta}" VERBATIM)
    list(APPEND znacky ${znacka})
  endforeach()
  if(znacky)
    add_custom_target(${aTarget}_clang ALL DEPENDS ${znacky})
  endif()
endfunction()

# Programs that only the fuzz build compiles, checked with the command of a unit of the
# library aLibrary they link and their own definitions (DEFINITIONS); clang's list of
# the files it read tells ninja when to check a program again.
function(tvl_clang_syntaxe_programu aLibrary)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEFINITIONS" ${ARGN})
  if(NOT TVL_CLANG_SYNTAXE_ZAPNUTA)
    return()
  endif()
  set(znacky)
  foreach(zdroj IN LISTS ARG_SOURCES)
    get_filename_component(nazev ${zdroj} NAME)
    set(znacka ${CMAKE_CURRENT_BINARY_DIR}/clang_syntaxe/programy/${nazev}.ok)
    add_custom_command(OUTPUT ${znacka}
      COMMAND ${Python3_EXECUTABLE} ${TVL_CLANG_SYNTAXE_SKRIPT} ${TVL_CLANG} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
              ${zdroj} ${znacka} --jako ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${aLibrary}.dir
              --depfile ${znacka}.d ${ARG_DEFINITIONS}
      DEPENDS ${zdroj} ${TVL_CLANG_SYNTAXE_SKRIPT} $<TARGET_OBJECTS:${aLibrary}>
      DEPFILE ${znacka}.d
      COMMENT "clang checks ${nazev}" VERBATIM)
    list(APPEND znacky ${znacka})
  endforeach()
  add_custom_target(${aLibrary}_clang_programy ALL DEPENDS ${znacky})
endfunction()
