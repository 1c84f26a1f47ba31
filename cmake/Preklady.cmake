# Translations of the user interface. The texts are Czech in the sources and go through
# Qt's translation lookup; lupdate finds them in the sources of the libraries, every
# translations/tvl_<abbreviation>.ts is compiled by lrelease into bin/, beside the program,
# where the language menu offers it ("tvl_en.qm", "tvl_pt_BR.qm").
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Compiles each .ts given after aSlozka into aSlozka/<its name>.qm; aCil builds them all.
function(tvl_preklady aCil aSlozka)
  set(qm_soubory)
  foreach(ts ${ARGN})
    get_filename_component(jmeno ${ts} NAME_WLE)
    set(qm ${aSlozka}/${jmeno}.qm)
    add_custom_command(OUTPUT ${qm} COMMAND Qt6::lrelease -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
    list(APPEND qm_soubory ${qm})
  endforeach()
  add_custom_target(${aCil} ALL DEPENDS ${qm_soubory})
endfunction()

# The sources lupdate reads: every library's, not their tests'.
set(TVL_PREKLADY_ZDROJE ${CMAKE_BINARY_DIR}/preklady/zdroje.lst)
set(zdroje)
foreach(vrstva IN LISTS TVL_VRSTVY)
  file(GLOB_RECURSE soubory CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${vrstva}/*.cpp ${PROJECT_SOURCE_DIR}/${vrstva}/*.h)
  list(FILTER soubory EXCLUDE REGEX "/tests/")
  list(APPEND zdroje ${soubory})
endforeach()
list(JOIN zdroje "\n" seznam)
file(CONFIGURE OUTPUT ${TVL_PREKLADY_ZDROJE} CONTENT "${seznam}\n" @ONLY)

file(GLOB TVL_PREKLADY CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/tvl_*.ts)
tvl_preklady(tvl_preklady ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${TVL_PREKLADY})

# Brings every translation up to date with the sources (new texts come in unfinished):
# cmake --build build --target tvl_lupdate. A new language starts with
#   lupdate -I . @build/preklady/zdroje.lst -source-language cs_CZ -ts translations/tvl_en.ts
if(TVL_PREKLADY)
  add_custom_target(tvl_lupdate
    COMMAND Qt6::lupdate -locations none -I ${PROJECT_SOURCE_DIR} @${TVL_PREKLADY_ZDROJE} -ts ${TVL_PREKLADY}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endif()

# How many texts of a translation are left unfinished (and how many of its translations
# name texts the sources no longer hold): cmake/NedokonceneTexty.py, which fails when a
# count differs from the one given. The sample shows that it counts right.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TVL_NEDOKONCENE_TEXTY ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/NedokonceneTexty.py $<TARGET_FILE:Qt6::lupdate>)

# A shipped translation translates every text the sources hold and no text they lost, and
# every text of the interface goes through the translation.
foreach(ts ${TVL_PREKLADY})
  get_filename_component(jmeno ${ts} NAME_WLE)
  add_test(NAME ${jmeno}_uplny COMMAND ${TVL_NEDOKONCENE_TEXTY} ${TVL_PREKLADY_ZDROJE} ${ts} -I ${PROJECT_SOURCE_DIR}
    --nedokoncenych 0 --zastaralych 0)
endforeach()
if(TVL_PREKLADY)
  add_test(NAME tvl_texty_v_prekladu COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/NeprelozeneTexty.py
    ${TVL_PREKLADY_ZDROJE} --pocet 0)
endif()
# The check finds what reaches the screen through the sources' own helpers, short words and
# members' defaults, and leaves names of controls, keys and marked texts alone.
add_test(NAME tvl_texty_v_prekladu_vzorek COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/NeprelozeneTexty.py
  ${PROJECT_SOURCE_DIR}/cmake/tests/preklady/Neprelozene.cpp --oznacene)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/preklady/vzorek.lst
  CONTENT "${PROJECT_SOURCE_DIR}/cmake/tests/preklady/Vzorek.cpp\n${PROJECT_SOURCE_DIR}/cmake/tests/preklady/Vzorek.h\n")
add_test(NAME tvl_preklady_vzorek COMMAND ${TVL_NEDOKONCENE_TEXTY} ${CMAKE_BINARY_DIR}/preklady/vzorek.lst
  ${PROJECT_SOURCE_DIR}/cmake/tests/preklady/tvl_de.ts --nedokoncenych 4 --zastaralych 1)
