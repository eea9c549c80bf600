# Configures the project as on a machine without the packages of the tests: GoogleTest,
# RapidCheck, Python, pkg-config, Google Benchmark and Boost are hidden from CMake's searches.
#   cmake -DZRODLA=<source tree> -DFOLDER=<work folder> -P Sprawdz_bez_pakietow.cmake
# - With the preset of the run command (demo): the configure succeeds, makes the two programs
#   and their run target, adds only the tests that need none of those packages, and says in
#   exactly one line which tests it left out and the apt-get line that brings every missing
#   package.
# - With the preset of the test command (default): the configure stops, with that line.
cmake_minimum_required(VERSION 3.25)

foreach(zmienna ZRODLA FOLDER)
  if(NOT ${zmienna})
    message(FATAL_ERROR "${zmienna} is not given")
  endif()
endforeach()
set(konfiguracja)
foreach(pakiet GTest GMock rapidcheck Python3 PkgConfig benchmark Boost)
  list(APPEND konfiguracja -DCMAKE_DISABLE_FIND_PACKAGE_${pakiet}=ON)
endforeach()
set(linia "Tests left out for want of their packages: the GoogleTest test programs, the random round trip [(]RapidCheck[)], the programs on a pseudo-terminal, the installed framework through pkg-config[.] To build them: sudo apt-get install libgtest-dev libgmock-dev librapidcheck-dev python3 pkgconf\n")

file(REMOVE_RECURSE "${FOLDER}")
foreach(preset demo default)
  set(budowa ${FOLDER}/${preset})
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${preset} -B ${budowa} ${konfiguracja} --no-warn-unused-cli
    WORKING_DIRECTORY ${ZRODLA}
    RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
  string(REGEX MATCHALL "Tests left out[^\n]*\n" linie "${wyjscie}")
  list(LENGTH linie ile_linii)
  if(NOT ile_linii EQUAL 1 OR NOT linie MATCHES "^${linia}$")
    message(FATAL_ERROR "Preset ${preset}: expected the one line\n${linia}in:\n${wyjscie}")
  endif()
  if(preset STREQUAL "default")
    if(wynik EQUAL 0)
      message(FATAL_ERROR "The configure with every test required went on without their packages:\n${wyjscie}")
    endif()
    continue()
  endif()
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "The configure without the packages of the tests failed:\n${wyjscie}")
  endif()

  # The programs and their run target are there; the tests are those of CMake scripts alone.
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${budowa} --target help OUTPUT_VARIABLE cele)
  foreach(cel demo_zapis demo_odczyt uruchom)
    if(NOT cele MATCHES "(^|[\n ])${cel}[:\n ]")
      message(FATAL_ERROR "No target ${cel} without the packages of the tests:\n${cele}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${budowa} -N OUTPUT_VARIABLE testy)
  foreach(test DemoZapis.Wydruk DemoPliki.Odczyt Warstwy.NizszaWarstwaNieWlaczaWyzszej)
    if(NOT testy MATCHES " ${test}\n")
      message(FATAL_ERROR "The test ${test}, which needs none of the packages, is left out:\n${testy}")
    endif()
  endforeach()
  if(testy MATCHES " (PDCObiekt|ObiegLosowy|DemoZapis[.]Terminal)[.][A-Za-z]+\n")
    message(FATAL_ERROR "A test of a hidden package is added:\n${testy}")
  endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")
