# What every target of this project is built with, attached to the target itself so that nothing
# reaches a project that adds this one with add_subdirectory or FetchContent.

# C++20 as a requirement that a target passes on to whatever links it (the framework's headers
# need it), without compiler extensions; the warnings of the whole project; one section for each
# function and each datum, so that a static link can drop what nothing uses. Warnings become
# errors only where the build asks for it (the project's presets set
# CMAKE_COMPILE_WARNING_AS_ERROR).
function(pdc_cel cel)
  target_compile_features(${cel} PUBLIC cxx_std_20)
  set_target_properties(${cel} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${cel} PRIVATE -Wall -Wextra -Wpedantic -ffunction-sections -fdata-sections)
endfunction()

# Links a program as the two programs are linked: with DEMO_STATIC statically, leaving out the
# sections that nothing reaches.
function(pdc_jak_programy cel)
  if(DEMO_STATIC)
    target_link_options(${cel} PRIVATE -static LINKER:--gc-sections)
  endif()
endfunction()
