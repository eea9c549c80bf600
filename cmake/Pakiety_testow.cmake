# The packages of the tests, looked for one by one. A package that is missing leaves out the tests
# that need it and nothing else, so the programs build on a machine with a compiler and CMake
# alone; after the tests are added, pdc_zglos_pominiete_testy says in one line which tests were
# left out and the apt-get line (Debian 12) that brings their packages. With
# DEMO_TEST_PACKAGES_REQUIRED (the presets of the test workflows) a missing package stops the
# configure instead, so that a test run never passes with tests left out.
#
# Each package sets a variable that the tests' folders test: GTest::gtest (the GoogleTest test
# programs), rapidcheck_FOUND (the random round trip), Python3_FOUND (the programs on a
# pseudo-terminal) and PKG_CONFIG_EXECUTABLE (the installed framework used through pkg-config).
set(pdc_pominiete_testy "")
set(pdc_brakujace_pakiety "")

# Looks for a package of the tests; when it is missing, notes the tests it leaves out (opis) and
# the Debian packages that bring it (a list).
macro(pdc_pakiet_testow nazwa pakiety opis)
  find_package(${nazwa} ${ARGN} QUIET)
  if(NOT ${nazwa}_FOUND)
    list(APPEND pdc_pominiete_testy "${opis}")
    list(APPEND pdc_brakujace_pakiety ${pakiety})
  endif()
endmacro()

pdc_pakiet_testow(GTest "libgtest-dev;libgmock-dev" "the GoogleTest test programs")
if(GTest_FOUND)
  include(GoogleTest)
endif()
pdc_pakiet_testow(rapidcheck librapidcheck-dev "the random round trip (RapidCheck)")
pdc_pakiet_testow(Python3 python3 "the programs on a pseudo-terminal" COMPONENTS Interpreter)
pdc_pakiet_testow(PkgConfig pkgconf "the installed framework through pkg-config")

# Says which tests were left out and how to bring them; stops the configure instead when every
# test is required.
function(pdc_zglos_pominiete_testy)
  if(NOT pdc_pominiete_testy)
    return()
  endif()
  list(JOIN pdc_pominiete_testy ", " pominiete)
  list(REMOVE_DUPLICATES pdc_brakujace_pakiety)
  list(JOIN pdc_brakujace_pakiety " " pakiety)
  set(tekst "Tests left out for want of their packages: ${pominiete}. To build them: sudo apt-get install ${pakiety}")
  message(NOTICE "-- ${tekst}")
  if(DEMO_TEST_PACKAGES_REQUIRED)
    message(FATAL_ERROR "Every test is required here (DEMO_TEST_PACKAGES_REQUIRED): install the packages above, or configure with the preset demo")
  endif()
endfunction()
