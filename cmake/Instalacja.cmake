# What `cmake --install` puts in place (with PDC_INSTALL), in two components:
#   programy  the two programs, in bin/ (with DEMO_PROGRAMS);
#   ramy      the framework for other projects: libpdc.a, the headers of the framework's folders
#             under include/pdc/ (no header of the library domain or of the programs), the CMake
#             package pdc (pdcConfig.cmake, its version file and the exported target pdc::pdc) and
#             the pkg-config file pdc.pc.
# Every installed file finds the others relative to itself, so the tree may be installed under any
# prefix or unpacked from the package anywhere.
# The library goes into the system's multiarch folder where it has one (lib/x86_64-linux-gnu on
# Debian), as the Debian packages hold it, whatever the prefix: GNUInstallDirs alone chooses it
# only for the prefix /usr, which the packages are not configured with. A folder given with
# -DCMAKE_INSTALL_LIBDIR stays as given.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR})
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (lib)")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

if(DEMO_PROGRAMS)
  install(TARGETS demo_zapis demo_odczyt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programy)
endif()

set(pdc_folder_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/pdc)
install(TARGETS pdc EXPORT pdcTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ramy
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pdc COMPONENT ramy)
install(EXPORT pdcTargets NAMESPACE pdc:: DESTINATION ${pdc_folder_cmake} COMPONENT ramy)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/pdcConfig.cmake.in
  ${PROJECT_BINARY_DIR}/pdcConfig.cmake
  INSTALL_DESTINATION ${pdc_folder_cmake})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/pdcConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pdcConfig.cmake ${PROJECT_BINARY_DIR}/pdcConfigVersion.cmake
  DESTINATION ${pdc_folder_cmake} COMPONENT ramy)

# pdc.pc names its prefix by its own folder (pkg-config's pcfiledir); a folder given to
# GNUInstallDirs as an absolute path stays as it is.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(pdc_pc_prefiks "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH pdc_do_prefiksu "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
  string(REGEX REPLACE "/$" "" pdc_do_prefiksu "${pdc_do_prefiksu}")
  set(pdc_pc_prefiks "\${pcfiledir}/${pdc_do_prefiksu}")
endif()
foreach(rodzaj LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${rodzaj}}")
    set(pdc_pc_${rodzaj} "${CMAKE_INSTALL_${rodzaj}}")
  else()
    set(pdc_pc_${rodzaj} "\${prefix}/${CMAKE_INSTALL_${rodzaj}}")
  endif()
endforeach()
set(pdc_pc_libdir "${pdc_pc_LIBDIR}")
set(pdc_pc_includedir "${pdc_pc_INCLUDEDIR}/pdc")
configure_file(${CMAKE_CURRENT_LIST_DIR}/pdc.pc.in ${PROJECT_BINARY_DIR}/pdc.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pdc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT ramy)
