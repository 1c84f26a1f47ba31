# The test suite runs with the program's shipped data read only, as an installed program
# has it, and shows that no test changed it.
#   cmake -DKROK=zamkni -DPROGRAM=<build folder> -P DataJenKeCteni.cmake
#     notes every file of the shipped data with its digest and takes away write access;
#   cmake -DKROK=over -DPROGRAM=<build folder> -P DataJenKeCteni.cmake
#     gives write access back (the next build writes the data anew) and fails naming each
#     file added, removed or changed since.
#   cmake -DKROK=odemkni -DPROGRAM=<build folder> -P DataJenKeCteni.cmake
#     gives write access back after a run cut short (./test.sh and ./run.sh do it).
# A root user writes whatever the modes say, so the comparison is what holds everywhere.
cmake_minimum_required(VERSION 3.25)

set(slozky Data Textury Filtry Foto Modely00 Napoveda Ukazky)
set(stav ${PROGRAM}/Testing/DataJenKeCteni.txt)
file(GLOB nahore LIST_DIRECTORIES false RELATIVE ${PROGRAM} ${PROGRAM}/*.dat ${PROGRAM}/*.DAT ${PROGRAM}/*.ini
     ${PROGRAM}/*.VER ${PROGRAM}/*.txt)

# "digest name" of every file, sorted by name.
function(soupis vystup)
  set(vsechny ${nahore})
  foreach(slozka IN LISTS slozky)
    if(IS_DIRECTORY ${PROGRAM}/${slozka})
      file(GLOB_RECURSE soubory LIST_DIRECTORIES false RELATIVE ${PROGRAM} ${PROGRAM}/${slozka}/*)
      list(APPEND vsechny ${soubory})
    endif()
  endforeach()
  list(SORT vsechny)
  set(radky "")
  foreach(soubor IN LISTS vsechny)
    file(SHA1 ${PROGRAM}/${soubor} otisk)
    list(APPEND radky "${otisk} ${soubor}")
  endforeach()
  set(${vystup} "${radky}" PARENT_SCOPE)
endfunction()

function(nastav_prava zapis)
  set(soubor OWNER_READ GROUP_READ WORLD_READ)
  set(slozka OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  if(zapis)
    list(APPEND soubor OWNER_WRITE)
    list(APPEND slozka OWNER_WRITE)
  endif()
  foreach(s IN LISTS slozky)
    if(IS_DIRECTORY ${PROGRAM}/${s})
      file(CHMOD_RECURSE ${PROGRAM}/${s} FILE_PERMISSIONS ${soubor} DIRECTORY_PERMISSIONS ${slozka})
    endif()
  endforeach()
  foreach(s IN LISTS nahore)
    file(CHMOD ${PROGRAM}/${s} FILE_PERMISSIONS ${soubor})
  endforeach()
endfunction()

if(KROK STREQUAL "zamkni")
  soupis(pred)
  string(REPLACE ";" "\n" text "${pred}")
  file(WRITE ${stav} "${text}\n")
  nastav_prava(FALSE)
  list(LENGTH pred pocet)
  message(STATUS "${pocet} files of the shipped data are read only")
elseif(KROK STREQUAL "over")
  nastav_prava(TRUE)
  if(NOT EXISTS ${stav})
    message(FATAL_ERROR "No list of the shipped data was made before the tests (${stav}).")
  endif()
  file(STRINGS ${stav} pred ENCODING UTF-8)
  file(REMOVE ${stav})
  soupis(po)
  if(NOT pred STREQUAL po)
    set(pridane ${po})
    list(REMOVE_ITEM pridane ${pred})
    set(ubyle ${pred})
    list(REMOVE_ITEM ubyle ${po})
    list(TRANSFORM pridane PREPEND "written: ")
    list(TRANSFORM ubyle PREPEND "changed or gone: ")
    string(REPLACE ";" "\n  " text "${pridane};${ubyle}")
    message(FATAL_ERROR "The tests changed the program's shipped data:\n  ${text}")
  endif()
  message(STATUS "The shipped data is as it was before the tests")
elseif(KROK STREQUAL "odemkni")
  nastav_prava(TRUE)
  file(REMOVE ${stav})
else()
  message(FATAL_ERROR "KROK is zamkni, over or odemkni")
endif()
