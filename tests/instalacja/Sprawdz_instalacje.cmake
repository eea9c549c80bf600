# Checks the framework as an outside project takes it. Run as a script:
#   cmake -DZRODLA=<source tree> -DFOLDER=<work folder> [-DPREFIKS=<install prefix>]
#         [-DBUDOWA=<build folder>] [-DKOMPILATOR=<c++ compiler>] [-DFLAGI=<compiler flags>]
#         [-DTYP=<build type>] [-DGENERATOR=<generator>] [-DMAKE=<make program>]
#         [-DBLEDY=ON|OFF] [-DPKG_CONFIG=<pkg-config>] -P Sprawdz_instalacje.cmake
# With PREFIKS, the installed framework, with nothing but that prefix (with BUDOWA it first
# installs the component `ramy` of that build into PREFIKS, emptied first):
# - the prefix holds libpdc.a, the CMake package pdc and pdc.pc;
# - every installed header is the header of the same path in a framework folder of the source
#   tree and compiles on its own with the prefix as the only include folder, so it includes no
#   header of the library or the programs and none that was left out;
# - every header of the framework folders is installed, but the library's own formats (which
#   include a header of biblioteka/);
# - examples/ configured on its own finds pdc in the prefix (find_package), builds and runs to
#   status 0 in an empty folder; and so do the same sources built with the flags of pdc.pc.
#   Without PKG_CONFIG (given empty), the pkg-config part is left out.
# Without PREFIKS, the source tree added to a project of its own with add_subdirectory, beside
# examples/: configured where no GoogleTest may be found, it makes no target of the library, the
# programs or the tests, and builds the example linked to the alias pdc::pdc, which runs to
# status 0; the project's install puts nothing of the tree in place, and with PDC_INSTALL=ON the
# framework alone (no program).
cmake_minimum_required(VERSION 3.25)

foreach(zmienna ZRODLA FOLDER)
  if(NOT ${zmienna})
    message(FATAL_ERROR "${zmienna} is not given")
  endif()
endforeach()
if(NOT KOMPILATOR)
  set(KOMPILATOR c++)
endif()
if(NOT GENERATOR)
  set(GENERATOR Ninja)
endif()
if(NOT DEFINED PKG_CONFIG)
  set(PKG_CONFIG pkg-config)
endif()
separate_arguments(flagi UNIX_COMMAND "${FLAGI}")

# Runs a command; stops the check with its output when it fails.
function(Uruchom opis)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "${opis} failed (${wynik}):\n${ARGN}\n${wyjscie}")
  endif()
endfunction()

# Runs an example program in an empty folder: status 0 means that every task and link came back
# and that both of its files hold the same text.
function(Uruchom_przyklad program)
  get_filename_component(nazwa ${program} NAME)
  set(praca ${FOLDER}/praca_${nazwa})
  file(MAKE_DIRECTORY ${praca})
  execute_process(COMMAND ${program} WORKING_DIRECTORY ${praca}
    RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
  if(NOT wynik EQUAL 0 OR NOT EXISTS ${praca}/zadania.txt)
    message(FATAL_ERROR "${program} ended with ${wynik}:\n${wyjscie}")
  endif()
endfunction()

# How an outside project is configured: this build's compiler, flags and generator.
set(konfiguracja -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${KOMPILATOR} "-DCMAKE_CXX_FLAGS=${FLAGI}"
  -DCMAKE_COMPILE_WARNING_AS_ERROR=${BLEDY})
if(TYP)
  list(APPEND konfiguracja -DCMAKE_BUILD_TYPE=${TYP})
endif()
if(MAKE)
  list(APPEND konfiguracja -DCMAKE_MAKE_PROGRAM=${MAKE})
endif()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

if(NOT PREFIKS)
  set(projekt ${FOLDER}/projekt)
  file(WRITE ${projekt}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(uzytkownik_pdc LANGUAGES CXX)
add_subdirectory(\"${ZRODLA}\" pdc)
add_subdirectory(\"${ZRODLA}/examples\" przyklad)
foreach(cel biblioteka programy_wspolne demo_zapis demo_odczyt odczyt_i_operacje uruchom testy_wspolne)
  if(TARGET \${cel})
    message(FATAL_ERROR \"the subproject made the target \${cel}\")
  endif()
endforeach()
")
  Uruchom("Configuring a project that adds the source tree" ${CMAKE_COMMAND} -S ${projekt}
    -B ${projekt}/budowa ${konfiguracja} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  Uruchom("Building the example in that project" ${CMAKE_COMMAND} --build ${projekt}/budowa
    --target przyklad_zadania)
  Uruchom_przyklad(${projekt}/budowa/przyklad/przyklad_zadania)

  # What the project's install puts in place: nothing of the tree by default, the framework alone
  # with PDC_INSTALL.
  foreach(instalacja IN ITEMS OFF ON)
    set(prefiks ${FOLDER}/prefiks_${instalacja})
    Uruchom("Configuring that project with PDC_INSTALL=${instalacja}" ${CMAKE_COMMAND}
      -S ${projekt} -B ${projekt}/budowa -DPDC_INSTALL=${instalacja})
    Uruchom("Installing that project" ${CMAKE_COMMAND} --install ${projekt}/budowa --prefix ${prefiks})
    file(GLOB_RECURSE zainstalowane RELATIVE ${prefiks} ${prefiks}/*)
    set(obce ${zainstalowane})
    list(FILTER obce EXCLUDE REGEX "^(lib(/[^/]+)?/(libpdc\\.a|cmake/pdc/pdc[A-Za-z-]*\\.cmake|pkgconfig/pdc\\.pc)|include/pdc/(kolekcje|trwalosc|format_tekstu|konsola)/[A-Za-z0-9_]+\\.h)$")
    list(FILTER zainstalowane INCLUDE REGEX "libpdc\\.a$")
    if(instalacja AND (obce OR NOT zainstalowane))
      message(FATAL_ERROR "With PDC_INSTALL the project installed, besides the framework: ${obce}; the library: ${zainstalowane}")
    elseif(NOT instalacja AND (obce OR zainstalowane))
      message(FATAL_ERROR "Without PDC_INSTALL the project installed: ${obce} ${zainstalowane}")
    endif()
  endforeach()
  return()
endif()

if(BUDOWA)
  file(REMOVE_RECURSE "${PREFIKS}")
  set(wybor_konfiguracji)
  if(TYP)
    set(wybor_konfiguracji --config ${TYP})
  endif()
  Uruchom("Installing the framework" ${CMAKE_COMMAND} --install ${BUDOWA} --prefix ${PREFIKS}
    --component ramy ${wybor_konfiguracji})
endif()

# The library, the CMake package and the pkg-config file, one of each, in lib/ or in a folder of
# it (the multiarch folder).
file(GLOB_RECURSE w_lib RELATIVE ${PREFIKS} ${PREFIKS}/lib*/*)
foreach(wzorzec libpdc.a cmake/pdc/pdcConfig.cmake cmake/pdc/pdcConfigVersion.cmake
    cmake/pdc/pdcTargets.cmake pkgconfig/pdc.pc)
  string(REPLACE "." "[.]" wyrazenie "${wzorzec}")
  set(znalezione ${w_lib})
  list(FILTER znalezione INCLUDE REGEX "^lib[^/]*(/[^/]+)?/${wyrazenie}$")
  list(LENGTH znalezione ile)
  if(NOT ile EQUAL 1)
    message(FATAL_ERROR "Expected one ${wzorzec} in ${PREFIKS}, found: ${znalezione}")
  endif()
  if(wzorzec MATCHES "pdc.pc$")
    get_filename_component(folder_pc ${PREFIKS}/${znalezione} DIRECTORY)
  endif()
endforeach()

# The installed headers, each compiled alone from a source that includes it as a user does.
set(naglowki ${PREFIKS}/include/pdc)
file(GLOB_RECURSE zainstalowane RELATIVE ${PREFIKS} ${PREFIKS}/*.h ${PREFIKS}/*.hpp)
set(ramy kolekcje trwalosc format_tekstu konsola)
set(ostrzezenia -Wall -Wextra -Wpedantic)
if(BLEDY)
  list(APPEND ostrzezenia -Werror)
endif()
set(bledy_naglowkow)
foreach(plik ${zainstalowane})
  string(REGEX MATCH "^include/pdc/([^/]+)/[^/]+$" sciezka ${plik})
  set(folder ${CMAKE_MATCH_1})
  string(REGEX REPLACE "^include/pdc/" "" wzgledny ${plik})
  if(NOT sciezka OR NOT folder IN_LIST ramy)
    list(APPEND bledy_naglowkow "${plik}: not a header of a framework folder")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIKS}/${plik} ${ZRODLA}/${wzgledny}
    RESULT_VARIABLE rozny)
  if(NOT rozny EQUAL 0)
    list(APPEND bledy_naglowkow "${plik}: differs from ${wzgledny} of the source tree")
  endif()
  string(MAKE_C_IDENTIFIER ${wzgledny} nazwa)
  file(WRITE ${FOLDER}/${nazwa}.cpp "#include \"${wzgledny}\"\n")
  execute_process(COMMAND ${KOMPILATOR} ${flagi} -std=c++20 ${ostrzezenia} -fsyntax-only
      -I${naglowki} ${FOLDER}/${nazwa}.cpp
    RESULT_VARIABLE wynik ERROR_VARIABLE wyjscie)
  if(NOT wynik EQUAL 0)
    list(APPEND bledy_naglowkow "${plik} does not compile on its own:\n${wyjscie}")
  endif()
endforeach()
foreach(folder ${ramy})
  file(GLOB zrodlowe RELATIVE ${ZRODLA} ${ZRODLA}/${folder}/*.h)
  foreach(wzgledny ${zrodlowe})
    file(STRINGS ${ZRODLA}/${wzgledny} z_biblioteki REGEX "#include \"biblioteka/")
    if(NOT "include/pdc/${wzgledny}" IN_LIST zainstalowane AND NOT z_biblioteki)
      list(APPEND bledy_naglowkow "${wzgledny}: a framework header that is not installed")
    endif()
  endforeach()
endforeach()
if(bledy_naglowkow)
  list(JOIN bledy_naglowkow "\n" tekst)
  message(FATAL_ERROR "Installed headers:\n${tekst}")
endif()

# examples/ as an outside project: the prefix is the only place where CMake looks for packages.
set(przyklad ${FOLDER}/przyklad)
Uruchom("Configuring examples/ against ${PREFIKS}" ${CMAKE_COMMAND} -S ${ZRODLA}/examples -B ${przyklad}
  ${konfiguracja} -DCMAKE_PREFIX_PATH=${PREFIKS} -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
file(STRINGS ${przyklad}/CMakeCache.txt pdc_dir REGEX "^pdc_DIR:")
string(REGEX REPLACE "^pdc_DIR:[A-Z]+=" "" pdc_dir "${pdc_dir}")
file(REAL_PATH ${PREFIKS} prefiks)
file(REAL_PATH "${pdc_dir}" pdc_dir)
cmake_path(IS_PREFIX prefiks "${pdc_dir}" w_prefiksie)
if(NOT w_prefiksie)
  message(FATAL_ERROR "examples/ found pdc in ${pdc_dir}, not in ${PREFIKS}")
endif()
Uruchom("Building examples/ against ${PREFIKS}" ${CMAKE_COMMAND} --build ${przyklad})
Uruchom_przyklad(${przyklad}/przyklad_zadania)

# The same sources with the flags of pdc.pc, which is the only file pkg-config may read.
if(NOT PKG_CONFIG)
  return()
endif()
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${folder_pc} PKG_CONFIG_PATH= ${PKG_CONFIG})
execute_process(COMMAND ${pkg_config} --cflags pdc OUTPUT_VARIABLE cflags RESULT_VARIABLE wynik_c
  OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${pkg_config} --libs pdc OUTPUT_VARIABLE libs RESULT_VARIABLE wynik_l
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT wynik_c EQUAL 0 OR NOT wynik_l EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know pdc in ${folder_pc}")
endif()
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
file(GLOB zrodla_przykladu ${ZRODLA}/examples/*.cpp)
Uruchom("Building examples/ with pkg-config" ${KOMPILATOR} ${flagi} -std=c++20 ${cflags}
  -I${ZRODLA}/examples ${zrodla_przykladu} ${libs} -o ${FOLDER}/przyklad_pkg_config)
Uruchom_przyklad(${FOLDER}/przyklad_pkg_config)
