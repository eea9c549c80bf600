# Runs PROGRAM in a fresh, empty FOLDER with standard input at its end and standard output in
# FOLDER/out, then requires exit code 0 and an output identical, byte for byte, to WZOR.
foreach(zmienna PROGRAM WZOR FOLDER)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "${zmienna} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

execute_process(
  COMMAND "${PROGRAM}"
  WORKING_DIRECTORY "${FOLDER}"
  INPUT_FILE /dev/null
  OUTPUT_FILE "${FOLDER}/out"
  ERROR_FILE "${FOLDER}/err"
  RESULT_VARIABLE kod
  TIMEOUT 50)

file(READ "${FOLDER}/err" bledy)
if(NOT kod STREQUAL "0")
  message(FATAL_ERROR "the program ended with ${kod}\n${bledy}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WZOR}" "${FOLDER}/out" RESULT_VARIABLE rozne)
if(NOT rozne EQUAL 0)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u "${WZOR}" "${FOLDER}/out" OUTPUT_VARIABLE roznice)
  endif()
  message(FATAL_ERROR "the output differs from ${WZOR}\n${roznice}")
endif()
