# Runs the two programs in fresh folders with standard input at its end and checks what they
# print and the files they write against committed fixtures in DANE:
#   ZAPIS=<demo_zapis>  ODCZYT=<demo_odczyt>  DANE=<fixture folder>  FOLDER=<scratch folder>
#   PRZYPADEK=wydruk     demo_zapis ends with 0 and prints exactly the committed transcript
#   PRZYPADEK=zapis      demo_zapis writes prob1.txt exactly, and the same file on a second run
#   PRZYPADEK=odczyt     demo_odczyt loads prob1.txt: exact printout, prob2.txt identical to it;
#                        loading that prob2.txt in its place gives the same printout and file
#   PRZYPADEK=bez_pliku  demo_odczyt without prob1.txt: five headings, the empty table section
foreach(zmienna PROGRAM_ZAPIS PROGRAM_ODCZYT DANE FOLDER PRZYPADEK)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "${zmienna} is not set")
  endif()
endforeach()

function(uruchom program folder)
  execute_process(
    COMMAND "${program}"
    WORKING_DIRECTORY "${folder}"
    INPUT_FILE /dev/null
    OUTPUT_FILE "${folder}/out"
    ERROR_FILE "${folder}/err"
    RESULT_VARIABLE kod
    TIMEOUT 50)
  if(NOT kod STREQUAL "0")
    file(READ "${folder}/err" bledy)
    message(FATAL_ERROR "${program} ended with ${kod}\n${bledy}")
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
  uruchom("${PROGRAM_ODCZYT}" "${FOLDER}")
  porownaj("${DANE}/demo_odczyt_bez_pliku.txt" "${FOLDER}/out")
  porownaj("${DANE}/pusta_tablica.txt" "${FOLDER}/prob2.txt")
else()
  message(FATAL_ERROR "unknown PRZYPADEK ${PRZYPADEK}")
endif()
