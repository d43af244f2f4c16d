# The resources built into the program: the icon font (fetched from npm by scripts/install-deps.sh,
# never committed), the fallback UI text font (from the Debian package fonts-inter), their licences,
# the style-sheet template and the application icon. The .qrc is written into
# the build folder because two of its files live outside the source tree.

set(ZUVENIKA_FA_DIR "${CMAKE_SOURCE_DIR}/third_party/fontawesome/node_modules/@fortawesome/fontawesome-free"
    CACHE PATH "Folder of the @fortawesome/fontawesome-free npm package")
set(ZUVENIKA_UI_FONT "/usr/share/fonts/opentype/inter/Inter-Regular.otf"
    CACHE FILEPATH "Fallback UI text font (fonts-inter)")
set(ZUVENIKA_UI_FONT_LICENSE "/usr/share/doc/fonts-inter/copyright"
    CACHE FILEPATH "Licence of the fallback UI text font")

set(_fa_font "${ZUVENIKA_FA_DIR}/webfonts/fa-solid-900.ttf")
set(_fa_license "${ZUVENIKA_FA_DIR}/LICENSE.txt")
set(_fa_hint "the icon font (@fortawesome/fontawesome-free@6.7.2) into third_party/fontawesome")
set(_ui_hint "the UI font (Debian package fonts-inter)")
foreach(_req IN ITEMS "${_fa_font}|${_fa_hint}" "${_fa_license}|${_fa_hint}"
                      "${ZUVENIKA_UI_FONT}|${_ui_hint}" "${ZUVENIKA_UI_FONT_LICENSE}|${_ui_hint}")
  string(REPLACE "|" ";" _req "${_req}")
  list(GET _req 0 _f)
  list(GET _req 1 _hint)
  if(NOT EXISTS "${_f}")
    message(FATAL_ERROR "Missing ${_f}.\nRun ./scripts/install-deps.sh first: it fetches ${_hint}.")
  endif()
endforeach()

set(_res "${CMAKE_SOURCE_DIR}/resources")
set(ZUVENIKA_QRC_FILES
  "fonts/fa-solid-900.ttf|${_fa_font}"
  "fonts/Inter-Regular.otf|${ZUVENIKA_UI_FONT}"
  "licenses/fontawesome-free-LICENSE.txt|${_fa_license}"
  "licenses/inter-copyright.txt|${ZUVENIKA_UI_FONT_LICENSE}"
  "theme/stylesheet.qss|${_res}/theme/stylesheet.qss"
  "icons/zuvenika.png|${_res}/icons/zuvenika.png"
  "icons/zuvenika-128.png|${_res}/icons/zuvenika-128.png"
  "icons/zuvenika.svg|${_res}/icons/zuvenika.svg")

set(_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
foreach(_entry IN LISTS ZUVENIKA_QRC_FILES)
  string(REPLACE "|" ";" _pair "${_entry}")
  list(GET _pair 0 _alias)
  list(GET _pair 1 _path)
  string(APPEND _qrc "  <file alias=\"${_alias}\">${_path}</file>\n")
endforeach()
string(APPEND _qrc "</qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/zuvenika_resources.qrc" CONTENT "${_qrc}" @ONLY)
