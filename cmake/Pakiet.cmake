# The Debian packages that `cpack` (or `cpack -G DEB`) makes in the build folder, one for each
# install component (each description: its summary line, then the text):
#   pdc-biblioteka  the two programs, in /usr/bin;
#   libpdc-dev      the framework for other projects: library, headers, CMake package, pdc.pc.
# Each also holds its copyright file and its changelog (cmake/Dokumenty_pakietu.cmake).
set(PDC_MAINTAINER "pdc_biblioteka maintainers <pdc-biblioteka@example.org>" CACHE STRING
  "The maintainer of the Debian packages, as name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pdc-biblioteka)
set(CPACK_PACKAGE_CONTACT "${PDC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PDC_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
# Without DEMO_PROGRAMS there are no programs to package: the framework's package alone.
if(DEMO_PROGRAMS)
  set(CPACK_COMPONENTS_ALL programy ramy)
else()
  set(CPACK_COMPONENTS_ALL ramy)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs without their debugging information (the library keeps its symbols).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PROGRAMY_PACKAGE_NAME pdc-biblioteka)
set(CPACK_DEBIAN_PROGRAMY_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PROGRAMY_DESCRIPTION [[Library lending saved and loaded as a graph of objects
demo_zapis builds a small library and saves it to prob1.txt; demo_odczyt loads
it back, saves it again to prob2.txt and prints it.]])
# Programs linked dynamically depend on the shared libraries they were linked with.
if(NOT DEMO_STATIC)
  set(CPACK_DEBIAN_PROGRAMY_PACKAGE_SHLIBDEPS ON)
endif()

set(CPACK_DEBIAN_RAMY_PACKAGE_NAME libpdc-dev)
set(CPACK_DEBIAN_RAMY_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_RAMY_DESCRIPTION [[Object persistence framework pdc (static library and headers)
Persistent objects with ids, collections, and an object table that saves and
loads a graph of linked objects as tagged text. For CMake: find_package(pdc)
and the target pdc::pdc; for pkg-config: pdc. Needs C++20.]])

set(pdc_skladniki ${CPACK_COMPONENTS_ALL})
set(pdc_pakiety "")
foreach(skladnik IN LISTS pdc_skladniki)
  string(TOUPPER ${skladnik} SKLADNIK)
  list(APPEND pdc_pakiety ${CPACK_DEBIAN_${SKLADNIK}_PACKAGE_NAME})
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Dokumenty_pakietu.cmake)

include(CPack)
