# Checks that every layer includes only what lies below it. Run as a script:
#   cmake -DZRODLA=<tree> -DPLIKI_RAM=<file|file|...> -P Sprawdz_warstwy.cmake
# The layers, from the bottom:
#   framework  kolekcje/, trwalosc/, konsola/, and the files of format_tekstu/ that are, or whose
#              header is, one of PLIKI_RAM (the framework's headers and sources, paths from
#              ZRODLA); examples/, an application of the framework alone, stands on this level too
#   library    biblioteka/ and the other files of format_tekstu/ (the library's formats)
#   programs   programy/
# A header's layer follows from its path: an include is taken relative to the including file's
# folder when it names a file there, else relative to ZRODLA. A file of the framework that
# includes a header of the library or of the programs, or a file of the library that includes one
# of the programs, is reported as "<file>: includes <header> of the <layer>"; the check fails when
# there is any.
cmake_minimum_required(VERSION 3.25)

if(NOT ZRODLA)
  message(FATAL_ERROR "ZRODLA is not given")
endif()
string(REPLACE "|" ";" pliki_ram "${PLIKI_RAM}")
set(poziom_ram 0)
set(poziom_biblioteki 1)
set(poziom_programow 2)
set(nazwa_0 framework)
set(nazwa_1 library)
set(nazwa_2 programs)

# The level of a path relative to ZRODLA, or an empty text for a path outside the three layers
# (a system header, a file of the tests).
function(poziom sciezka wynik)
  string(REGEX MATCH "^[^/]+" folder "${sciezka}")
  set(p "")
  if(folder MATCHES "^(kolekcje|trwalosc|konsola|examples)$")
    set(p ${poziom_ram})
  elseif(folder STREQUAL "format_tekstu")
    string(REGEX REPLACE "\\.[^./]+$" ".h" naglowek "${sciezka}")
    if(sciezka IN_LIST pliki_ram OR naglowek IN_LIST pliki_ram)
      set(p ${poziom_ram})
    else()
      set(p ${poziom_biblioteki})
    endif()
  elseif(folder STREQUAL "biblioteka")
    set(p ${poziom_biblioteki})
  elseif(folder STREQUAL "programy")
    set(p ${poziom_programow})
  endif()
  set(${wynik} "${p}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pliki RELATIVE "${ZRODLA}" LIST_DIRECTORIES false
  "${ZRODLA}/kolekcje/*" "${ZRODLA}/trwalosc/*" "${ZRODLA}/konsola/*" "${ZRODLA}/format_tekstu/*"
  "${ZRODLA}/biblioteka/*" "${ZRODLA}/examples/*")
list(FILTER pliki INCLUDE REGEX "\\.(h|hpp|c|cc|cpp)$")
list(SORT pliki)

set(naruszenia 0)
foreach(plik IN LISTS pliki)
  poziom("${plik}" poziom_pliku)
  get_filename_component(folder_pliku "${plik}" DIRECTORY)
  file(STRINGS "${ZRODLA}/${plik}" wlaczenia REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(wlaczenie IN LISTS wlaczenia)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" naglowek "${wlaczenie}")
    if(EXISTS "${ZRODLA}/${folder_pliku}/${naglowek}")
      cmake_path(SET sciezka NORMALIZE "${folder_pliku}/${naglowek}")
    else()
      cmake_path(SET sciezka NORMALIZE "${naglowek}")
    endif()
    poziom("${sciezka}" poziom_naglowka)
    if(NOT poziom_naglowka STREQUAL "" AND poziom_naglowka GREATER poziom_pliku)
      message("${plik}: includes ${sciezka} of the ${nazwa_${poziom_naglowka}}")
      math(EXPR naruszenia "${naruszenia} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH pliki ile)
if(naruszenia GREATER 0)
  message(FATAL_ERROR "${naruszenia} include(s) reach a higher layer, in ${ile} files checked")
endif()
message("${ile} files checked: each layer includes only its own headers and those below it")
