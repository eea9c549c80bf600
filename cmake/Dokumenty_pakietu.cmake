# The documents that every Debian package holds in /usr/share/doc/<package>: `copyright`, the
# licence in Debian's machine-readable form made from LICENSE, and `changelog.gz`, the Debian
# changelog made from the released versions of CHANGELOG.md (its "## <version> - <date>"
# sections, each item a line of the entry). Included by Pakiet.cmake.
set(pdc_dokumenty ${PROJECT_BINARY_DIR}/pakiet)
file(MAKE_DIRECTORY ${pdc_dokumenty})

# copyright: the header, then the licence's text after its copyright line, each line indented by
# one space and an empty line written as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licencja)
list(GET licencja 2 pdc_prawa)
string(REGEX REPLACE "^Copyright \\(c\\) " "" pdc_prawa "${pdc_prawa}")
list(SUBLIST licencja 4 -1 tekst_licencji)
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${PDC_MAINTAINER}

Files: *
Copyright: ${pdc_prawa}
License: Expat
")
foreach(linia IN LISTS tekst_licencji)
  if(linia STREQUAL "")
    string(APPEND copyright " .\n")
  else()
    string(APPEND copyright " ${linia}\n")
  endif()
endforeach()
file(WRITE ${pdc_dokumenty}/copyright "${copyright}")

# The day of the week of a date (YYYY-MM-DD) as Debian's changelog writes it (Zeller's rule).
function(pdc_data_debiana data wynik)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" dopasowanie "${data}")
  if(NOT dopasowanie)
    message(FATAL_ERROR "CHANGELOG.md: the date ${data} is not YYYY-MM-DD")
  endif()
  math(EXPR rok "${CMAKE_MATCH_1}")
  math(EXPR miesiac "${CMAKE_MATCH_2} + 0")
  math(EXPR dzien "${CMAKE_MATCH_3} + 0")
  set(m ${miesiac})
  set(r ${rok})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR r "${r} - 1")
  endif()
  math(EXPR h "(${dzien} + (13 * (${m} + 1)) / 5 + ${r} % 100 + (${r} % 100) / 4 + (${r} / 100) / 4 + 5 * (${r} / 100)) % 7")
  set(dni Sat Sun Mon Tue Wed Thu Fri)
  set(miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET dni ${h} dzien_tygodnia)
  math(EXPR indeks "${miesiac} - 1")
  list(GET miesiace ${indeks} nazwa_miesiaca)
  set(${wynik} "${dzien_tygodnia}, ${CMAKE_MATCH_3} ${nazwa_miesiaca} ${rok} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# changelog: one entry per released version, newest first, for the package `pakiet`.
function(pdc_changelog_debiana pakiet plik)
  file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md linie)
  set(tekst "")
  set(wersja "")
  foreach(linia IN LISTS linie)
    if(linia MATCHES "^## ")
      if(wersja)
        string(APPEND tekst "\n -- ${PDC_MAINTAINER}  ${data}\n\n")
        set(wersja "")
      endif()
      if(linia MATCHES "^## ([0-9][0-9.]*) - ([0-9-]+)$")
        set(wersja ${CMAKE_MATCH_1})
        pdc_data_debiana(${CMAKE_MATCH_2} data)
        string(APPEND tekst "${pakiet} (${wersja}) stable; urgency=medium\n\n")
      endif()
    elseif(wersja AND linia MATCHES "^- (.*)$")
      string(APPEND tekst "  * ${CMAKE_MATCH_1}\n")
    elseif(wersja AND linia MATCHES "^  +(.*)$")
      string(APPEND tekst "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(wersja)
    string(APPEND tekst "\n -- ${PDC_MAINTAINER}  ${data}\n")
  endif()
  file(WRITE ${plik} "${tekst}")
endfunction()

foreach(skladnik pakiet IN ZIP_LISTS pdc_skladniki pdc_pakiety)
  set(folder ${pdc_dokumenty}/${pakiet})
  file(MAKE_DIRECTORY ${folder})
  pdc_changelog_debiana(${pakiet} ${folder}/changelog)
  file(ARCHIVE_CREATE OUTPUT ${folder}/changelog.gz PATHS ${folder}/changelog FORMAT raw
    COMPRESSION GZip COMPRESSION_LEVEL 9)
  install(FILES ${pdc_dokumenty}/copyright ${folder}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${pakiet} COMPONENT ${skladnik})
endforeach()
