# Runs the two programs in fresh folders with standard input at its end and checks what they
# print, what they report on standard error, their exit status and the files they write against
# committed fixtures in DANE:
#   ZAPIS=<demo_zapis>  ODCZYT=<demo_odczyt>  DANE=<fixture folder>  FOLDER=<scratch folder>
#   PRZYPADEK=wydruk     demo_zapis ends with 0 and prints exactly the committed transcript
#   PRZYPADEK=zapis      demo_zapis writes prob1.txt exactly, and the same file on a second run
#   PRZYPADEK=odczyt     demo_odczyt loads prob1.txt: exact printout, prob2.txt identical to it;
#                        loading that prob2.txt in its place gives the same printout and file
#   PRZYPADEK=bez_pliku  demo_odczyt without prob1.txt: five headings, the empty table section,
#                        the reason on standard error and the status 1
#   PRZYPADEK=nie_zapisany  where prob1.txt (demo_zapis) or prob2.txt (demo_odczyt) cannot be
#                        written: the usual printout, the failed save reported, the status 1
#   PRZYPADEK=kolejka    demo_odczyt with a FIFO as prob1.txt: it does not wait, loads nothing
#                        and says why
#   PRZYPADEK=uszkodzony demo_odczyt on a damaged prob1.txt: the entries it could not place and
#                        the links it dropped are counted on standard error; the status is 0
#   PRZYPADEK=duzy       demo_odczyt on the saved file followed by 64 MiB of zeros: the whole
#                        library loads; with PAMIEC (the memory limit in KiB of `ulimit -v`)
#                        the file cannot be held, nothing is loaded and the program goes on
foreach(zmienna PROGRAM_ZAPIS PROGRAM_ODCZYT DANE FOLDER PRZYPADEK)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "${zmienna} is not set")
  endif()
endforeach()

# Runs the program in the folder; it must end with STATUS (0 when not given) and write on
# standard error a text that matches the regular expression BLEDY (nothing when not given).
# PAMIEC runs it under that limit of virtual memory, in KiB.
function(uruchom program folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "STATUS;BLEDY;PAMIEC" "")
  if(NOT DEFINED ARG_STATUS)
    set(ARG_STATUS 0)
  endif()
  if(NOT DEFINED ARG_BLEDY)
    set(ARG_BLEDY "^$")
  endif()
  set(polecenie "${program}")
  if(DEFINED ARG_PAMIEC)
    set(polecenie sh -c "ulimit -v ${ARG_PAMIEC} && exec \"$0\"" "${program}")
  endif()
  execute_process(
    COMMAND ${polecenie}
    WORKING_DIRECTORY "${folder}"
    INPUT_FILE /dev/null
    OUTPUT_FILE "${folder}/out"
    ERROR_FILE "${folder}/err"
    RESULT_VARIABLE kod
    TIMEOUT 50)
  file(READ "${folder}/err" bledy)
  if(NOT kod STREQUAL "${ARG_STATUS}")
    message(FATAL_ERROR "${program} ended with ${kod}, not ${ARG_STATUS}\n${bledy}")
  endif()
  if(NOT bledy MATCHES "${ARG_BLEDY}")
    message(FATAL_ERROR "${program} wrote on standard error:\n${bledy}\nwhich does not match ${ARG_BLEDY}")
  endif()
endfunction()

function(porownaj wzor plik)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${wzor}" "${plik}" RESULT_VARIABLE rozne)
  if(NOT rozne EQUAL 0)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND "${DIFF}" -u "${wzor}" "${plik}" OUTPUT_VARIABLE roznice)
    endif()
    message(FATAL_ERROR "${plik} differs from ${wzor}\n${roznice}")
  endif()
endfunction()

function(nowy_folder folder)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
endfunction()

if(PRZYPADEK STREQUAL "wydruk")
  nowy_folder("${FOLDER}")
  uruchom("${PROGRAM_ZAPIS}" "${FOLDER}")
  porownaj("${DANE}/demo_zapis.txt" "${FOLDER}/out")
elseif(PRZYPADEK STREQUAL "zapis")
  foreach(przebieg 1 2)
    nowy_folder("${FOLDER}/${przebieg}")
    uruchom("${PROGRAM_ZAPIS}" "${FOLDER}/${przebieg}")
    porownaj("${DANE}/prob1.txt" "${FOLDER}/${przebieg}/prob1.txt")
  endforeach()
elseif(PRZYPADEK STREQUAL "odczyt")
  nowy_folder("${FOLDER}/1")
  file(COPY "${DANE}/prob1.txt" DESTINATION "${FOLDER}/1")
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}/1")
  porownaj("${DANE}/demo_odczyt.txt" "${FOLDER}/1/out")
  porownaj("${DANE}/prob1.txt" "${FOLDER}/1/prob2.txt")
  nowy_folder("${FOLDER}/2")
  file(COPY_FILE "${FOLDER}/1/prob2.txt" "${FOLDER}/2/prob1.txt")
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}/2")
  porownaj("${DANE}/demo_odczyt.txt" "${FOLDER}/2/out")
  porownaj("${DANE}/prob1.txt" "${FOLDER}/2/prob2.txt")
elseif(PRZYPADEK STREQUAL "bez_pliku")
  nowy_folder("${FOLDER}")
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}" STATUS 1
    BLEDY "^demo_odczyt: prob1\\.txt: No such file or directory; nothing loaded\n$")
  porownaj("${DANE}/demo_odczyt_bez_pliku.txt" "${FOLDER}/out")
  porownaj("${DANE}/pusta_tablica.txt" "${FOLDER}/prob2.txt")
elseif(PRZYPADEK STREQUAL "nie_zapisany")
  # A folder in place of the file: no save can replace it.
  nowy_folder("${FOLDER}/zapis")
  file(MAKE_DIRECTORY "${FOLDER}/zapis/prob1.txt")
  uruchom("${PROGRAM_ZAPIS}" "${FOLDER}/zapis" STATUS 1 BLEDY "^demo_zapis: prob1\\.txt: (.+; )?not saved\n$")
  porownaj("${DANE}/demo_zapis.txt" "${FOLDER}/zapis/out")
  nowy_folder("${FOLDER}/odczyt")
  file(COPY "${DANE}/prob1.txt" DESTINATION "${FOLDER}/odczyt")
  file(MAKE_DIRECTORY "${FOLDER}/odczyt/prob2.txt")
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}/odczyt" STATUS 1 BLEDY "^demo_odczyt: prob2\\.txt: (.+; )?not saved\n$")
  porownaj("${DANE}/demo_odczyt.txt" "${FOLDER}/odczyt/out")
elseif(PRZYPADEK STREQUAL "kolejka")
  nowy_folder("${FOLDER}")
  execute_process(COMMAND mkfifo "${FOLDER}/prob1.txt" RESULT_VARIABLE kod)
  if(NOT kod EQUAL 0)
    message(FATAL_ERROR "mkfifo failed: ${kod}")
  endif()
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}" STATUS 1
    BLEDY "^demo_odczyt: prob1\\.txt: not a regular file; nothing loaded\n$")
  porownaj("${DANE}/demo_odczyt_bez_pliku.txt" "${FOLDER}/out")
  porownaj("${DANE}/pusta_tablica.txt" "${FOLDER}/prob2.txt")
elseif(PRZYPADEK STREQUAL "uszkodzony")
  # The reservation's entry given a class code the library does not know, and copy 5 naming the
  # loan of copy 2 as its own.
  file(READ "${DANE}/prob1.txt" tekst)
  string(REPLACE "<Kod_klasy>6\n<Obiekt_ID><id>20\n" "<Kod_klasy>7\n<Obiekt_ID><id>20\n" tekst "${tekst}")
  string(REPLACE "<Obiekt_ID><id>14\n<5\n<TTytul><id>7\n<TWypozyczenie><id>-1\n"
                 "<Obiekt_ID><id>14\n<5\n<TTytul><id>7\n<TWypozyczenie><id>19\n" tekst "${tekst}")
  nowy_folder("${FOLDER}")
  file(WRITE "${FOLDER}/prob1.txt" "${tekst}")
  # Each finding on a line of its own, with the line of the file, then the summary; the load
  # left something out, so the status is 1.
  string(CONCAT bledy
    "^demo_odczyt: prob1\\.txt:40: entry 19 \\(class code 7, id 20\\) not loaded: no object of its class can be made\n"
    "demo_odczyt: prob1\\.txt:110: link of TPozycja 14 to id 19 dropped: that object does not link back\n"
    "demo_odczyt: prob1\\.txt: 18 of 19 entries loaded; 1 link dropped\n$")
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}" STATUS 1 BLEDY "${bledy}")
elseif(PRZYPADEK STREQUAL "wiele_ustalen")
  # Every title and copy entry given a class code the library does not know: more findings than
  # are written one by one, so the rest is counted.
  file(READ "${DANE}/prob1.txt" tekst)
  string(REPLACE "<Kod_klasy>2\n" "<Kod_klasy>8\n" tekst "${tekst}")
  string(REPLACE "<Kod_klasy>3\n" "<Kod_klasy>8\n" tekst "${tekst}")
  nowy_folder("${FOLDER}")
  file(WRITE "${FOLDER}/prob1.txt" "${tekst}")
  string(REPEAT
    "demo_odczyt: prob1\\.txt:[0-9]+: entry [0-9]+ \\(class code 8, id [0-9]+\\) not loaded: no object of its class can be made\n"
    9 wpisy)
  string(CONCAT bledy "^" "${wpisy}"
    "demo_odczyt: prob1\\.txt:[0-9]+: link of TWypozyczenie 19 to id 11 dropped: no object has that id\n"
    "demo_odczyt: prob1\\.txt: \\.\\.\\. and 1 more\n"
    "demo_odczyt: prob1\\.txt: 10 of 19 entries loaded\n$")
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}" STATUS 1 BLEDY "${bledy}")
elseif(PRZYPADEK STREQUAL "duzy")
  nowy_folder("${FOLDER}")
  file(COPY "${DANE}/prob1.txt" DESTINATION "${FOLDER}")
  execute_process(COMMAND truncate -s 64M "${FOLDER}/prob1.txt" RESULT_VARIABLE kod)
  if(NOT kod EQUAL 0)
    message(FATAL_ERROR "truncate failed: ${kod}")
  endif()
  if(DEFINED PAMIEC)
    uruchom("${PROGRAM_ODCZYT}" "${FOLDER}" PAMIEC ${PAMIEC} STATUS 1
      BLEDY "^demo_odczyt: prob1\\.txt: Cannot allocate memory; nothing loaded\n$")
    porownaj("${DANE}/demo_odczyt_bez_pliku.txt" "${FOLDER}/out")
    porownaj("${DANE}/pusta_tablica.txt" "${FOLDER}/prob2.txt")
  else()
    # The zero bytes after the library belong to no definition: reported, and the status is 1.
    uruchom("${PROGRAM_ODCZYT}" "${FOLDER}" STATUS 1
      BLEDY "^demo_odczyt: prob1\\.txt:171: 1 line skipped outside the definitions\n$")
    porownaj("${DANE}/demo_odczyt.txt" "${FOLDER}/out")
    porownaj("${DANE}/prob1.txt" "${FOLDER}/prob2.txt")
  endif()
else()
  message(FATAL_ERROR "unknown PRZYPADEK ${PRZYPADEK}")
endif()
