# The command line of one program, run in a scratch folder that holds a prob1.txt and a prob2.txt
# of its own, with standard input at its end:
#   cmake -DPROGRAM=<program> -DNAZWA=<its name> -DWERSJA=<version> -DFOLDER=<scratch folder>
#         -P Sprawdz_argumenty.cmake
# --help: status 0, the usage line and what the program does on standard output, nothing on
# standard error; --version: status 0, "<name> <version>"; any other argument, or more than one:
# status 2, the usage line alone on standard error, nothing on standard output. After every case
# the folder holds its two files as they were and nothing else. --help and --version into a
# standard output that takes nothing (/dev/full) end with the status 1.
foreach(zmienna PROGRAM NAZWA WERSJA FOLDER)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "${zmienna} is not set")
  endif()
endforeach()

set(tresc "not to be touched\n")
# The usage line as a regular expression.
set(uzycie "usage: ${NAZWA} \\[--help \\| --version\\]\n")
# What each kind of case prints: status, standard output, standard error.
set(pomoc 0 "^${uzycie}([^\n]+\n)+$" "^$")
set(wersja 0 "^${NAZWA} ${WERSJA}\n$" "^$")
set(blad 2 "^$" "^${uzycie}$")
# Each case: its arguments, separated by commas ("<empty>" stands for an empty argument), and
# its kind.
set(przypadki
  "--help:pomoc" "--version:wersja"
  "-h:blad" "--HELP:blad" "--help=1:blad" "-help:blad" "prob1.txt:blad" "<empty>:blad" "--:blad"
  "--help,--version:blad" "--version,x:blad" "--help,--help:blad")

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(bledy "")
foreach(przypadek IN LISTS przypadki)
  string(REGEX REPLACE ":[a-z]+$" "" argumenty "${przypadek}")
  string(REGEX REPLACE "^.*:" "" rodzaj "${przypadek}")
  list(GET ${rodzaj} 0 status)
  list(GET ${rodzaj} 1 wzor_wyjscia)
  list(GET ${rodzaj} 2 wzor_bledow)
  string(REPLACE "," ";" argumenty "${argumenty}")
  foreach(plik prob1.txt prob2.txt)
    file(WRITE "${FOLDER}/${plik}" "${tresc}")
  endforeach()
  if(argumenty STREQUAL "<empty>")
    # CMake drops an empty argument of a command; the shell passes it on.
    set(polecenie sh -c "exec \"\$0\" ''" "${PROGRAM}")
  else()
    set(polecenie "${PROGRAM}" ${argumenty})
  endif()
  execute_process(COMMAND ${polecenie}
    WORKING_DIRECTORY "${FOLDER}"
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE wyjscie ERROR_VARIABLE bledy_programu RESULT_VARIABLE kod
    TIMEOUT 20)
  file(GLOB w_folderze RELATIVE "${FOLDER}" "${FOLDER}/*" "${FOLDER}/.*")
  set(opis "${NAZWA} ${argumenty}")
  if(NOT kod STREQUAL status)
    string(APPEND bledy "${opis}: status ${kod}, not ${status}\n")
  endif()
  if(NOT wyjscie MATCHES "${wzor_wyjscia}")
    string(APPEND bledy "${opis}: standard output\n${wyjscie}does not match ${wzor_wyjscia}\n")
  endif()
  if(NOT bledy_programu MATCHES "${wzor_bledow}")
    string(APPEND bledy "${opis}: standard error\n${bledy_programu}does not match ${wzor_bledow}\n")
  endif()
  list(SORT w_folderze)
  if(NOT w_folderze STREQUAL "prob1.txt;prob2.txt")
    string(APPEND bledy "${opis}: the folder holds ${w_folderze}\n")
  endif()
  foreach(plik prob1.txt prob2.txt)
    file(READ "${FOLDER}/${plik}" teraz)
    if(NOT teraz STREQUAL tresc)
      string(APPEND bledy "${opis}: ${plik} was changed\n")
    endif()
  endforeach()
endforeach()
# The text asked for, lost because standard output takes nothing (a full disk): the status 1.
foreach(argument --help --version)
  execute_process(COMMAND "${PROGRAM}" ${argument} WORKING_DIRECTORY "${FOLDER}" INPUT_FILE /dev/null
    OUTPUT_FILE /dev/full ERROR_VARIABLE bledy_programu RESULT_VARIABLE kod TIMEOUT 20)
  if(NOT kod STREQUAL "1")
    string(APPEND bledy "${NAZWA} ${argument} >/dev/full: status ${kod}, not 1\n")
  endif()
endforeach()
if(bledy)
  message(FATAL_ERROR "${bledy}")
endif()
file(REMOVE_RECURSE "${FOLDER}")
