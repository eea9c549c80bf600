# Fails when the program PROGRAM carries the standard streams: their start-up object
# (std::ios_base::Init), which every object that includes <iostream> brings in and which builds
# the eight standard streams at every start, is among the symbols that NM lists for it.
#   NM=<nm>  PROGRAM=<program>
foreach(zmienna NM PROGRAM)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "${zmienna} is not set")
  endif()
endforeach()

execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbole ERROR_VARIABLE bledy RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "${NM} ${PROGRAM} failed: ${bledy}")
endif()
if(symbole MATCHES "[^\n]*ios_base4Init[^\n]*")
  # The finding on one line as it is (an error message would be wrapped at the width of the
  # path), then the failure.
  message(NOTICE "${PROGRAM} carries the standard streams: ${CMAKE_MATCH_0}")
  message(FATAL_ERROR "the standard streams are linked in")
endif()
