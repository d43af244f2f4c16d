# One static library per layer. Sources are found by globbing the layer's folder, so adding a file
# needs no edit here; re-run of cmake happens by itself (CONFIGURE_DEPENDS).
#
#   core ◄── store ◄── services ◄── ui ◄── dialogs ◄── pages ◄── mainwindow ◄── app
#
# The store and core link no Widgets.

set(ZUVENIKA_PCH_CORE
  <QtCore/QByteArray> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>
  <QtCore/QMap> <QtCore/QVariant> <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QJsonObject>
  <QtCore/QJsonValue> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
  <QtCore/QObject> <QtCore/QRegularExpression> <QtCore/QUuid> <QtCore/QMutex>
  <functional> <memory> <optional> <vector>)
set(ZUVENIKA_PCH_WIDGETS ${ZUVENIKA_PCH_CORE}
  <QtGui/QColor> <QtGui/QFont> <QtGui/QIcon> <QtGui/QPainter> <QtGui/QPixmap>
  <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <QtWidgets/QLineEdit> <QtWidgets/QBoxLayout> <QtWidgets/QTableWidget> <QtWidgets/QComboBox>)

set(ZUVENIKA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# CI builds the project's own code with its warnings as errors (.ci/run sets ZUVENIKA_WERROR=1 in
# its environment), so a new warning fails the run that brought it; Qt's and the system's headers
# are included as system headers and keep their own. Elsewhere (a newer compiler, say) they warn.
if("$ENV{ZUVENIKA_WERROR}" STREQUAL "1")
  set(_werror_default ON)
else()
  set(_werror_default OFF)
endif()
option(ZUVENIKA_WERROR "Treat warnings in the project's own code as errors" ${_werror_default})
if(ZUVENIKA_WERROR)
  list(APPEND ZUVENIKA_WARNINGS -Werror)
endif()

# Sources of a layer are compiled in unity batches of this many files (set 1 to compile each alone).
set(ZUVENIKA_UNITY_BATCH 8 CACHE STRING "Source files per unity batch of the src/ libraries")
# The window layers (SCREEN, at -O1) in larger ones: a batch spends less of its time optimising
# there, so the headers each batch reads again weigh more (built side by side on one core each,
# batches of 16 took 241 s of summed steps where batches of 8 took 277 s; at -O3, 16 cost more).
if(ZUVENIKA_UNITY_BATCH GREATER 1)
  set(_screen_batch 16)
else()
  set(_screen_batch 1)
endif()
set(ZUVENIKA_SCREEN_UNITY_BATCH ${_screen_batch} CACHE STRING "Source files per unity batch of the window layers")

# AUTOMOC re-scans a target only when a file it scanned before changes, so a file added to the
# target would not be scanned until a clean build. When the target's list of sources changes, the
# configure step (which a new file triggers) removes the moc step's stamp, so it runs again.
function(zuvenika_autogen_follows_sources target)
  get_target_property(_srcs ${target} SOURCES)
  list(SORT _srcs)
  string(REPLACE ";" "\n" _text "${_srcs}")
  set(_list ${CMAKE_BINARY_DIR}/autogen-sources/${target}.txt)
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL "${_text}\n")
    file(WRITE ${_list} "${_text}\n")
    get_target_property(_bin ${target} BINARY_DIR)
    file(REMOVE ${_bin}/${target}_autogen/timestamp)
  endif()
endfunction()

# Unity batches are cut from a target's sources in their order. The sources that read the whole store
# (or the members of more than one sector) go first, so they fill whole batches from the first, and
# those that read one sector (its face, records or pages, or a test in its folder) go together, a
# sector at a time, after them: touching a sector's face or records then rebuilds the batches that
# read it, not every batch one such file falls into. The includes are read when CMake runs; a file
# that starts or stops reading a face moves at the next configure (until then it builds where it
# was, as correctly). The test and benchmark programs are ordered the same way.
function(zuvenika_unity_order var)
  set(_plain)
  set(_whole)
  set(_sectors)
  foreach(_s IN LISTS ${var})
    if(NOT _s MATCHES "\\.cpp$")
      list(APPEND _plain ${_s})
      continue()
    endif()
    file(STRINGS ${_s} _inc REGEX "^#include \"(store/VaultDatabase\\.h|[^\"]*industry/[a-z]+/)")
    # A shared cases header beside the file reads for it: its own includes, and those of the local
    # headers it includes, count as the file's.
    set(_local_of ${_s})
    foreach(_depth RANGE 1)
      set(_next)
      foreach(_f IN LISTS _local_of)
        get_filename_component(_fdir ${_f} DIRECTORY)
        file(STRINGS ${_f} _locals REGEX "^#include \"[^\"]+\\.h\"")
        foreach(_l IN LISTS _locals)
          string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" _l "${_l}")
          if(NOT _l MATCHES "^(store|pages|services|ui|core|dialogs|mainwindow|app)/" AND EXISTS ${_fdir}/${_l})
            file(STRINGS ${_fdir}/${_l} _more REGEX "^#include \"(store/VaultDatabase\\.h|[^\"]*industry/[a-z]+/)")
            list(APPEND _inc ${_more})
            list(APPEND _next ${_fdir}/${_l})
          endif()
        endforeach()
      endforeach()
      set(_local_of ${_next})
    endforeach()
    if(_inc MATCHES "VaultDatabase\\.h")
      list(APPEND _whole ${_s})
      continue()
    endif()
    set(_read)
    string(REGEX MATCHALL "industry/[a-z]+/" _hits "${_inc};${_s}")
    foreach(_h IN LISTS _hits)
      string(REGEX REPLACE "industry/([a-z]+)/" "\\1" _h ${_h})
      list(APPEND _read ${_h})
    endforeach()
    list(REMOVE_DUPLICATES _read)
    list(LENGTH _read _n)
    if(_n GREATER 1)
      list(APPEND _whole ${_s})
    elseif(_n EQUAL 1)
      list(APPEND _sector_${_read} ${_s})
      list(APPEND _sectors ${_read})
    else()
      list(APPEND _plain ${_s})
    endif()
  endforeach()
  if(_sectors)
    list(REMOVE_DUPLICATES _sectors)
    list(SORT _sectors)
  endif()
  foreach(_sec IN LISTS _sectors)
    list(APPEND _whole ${_sector_${_sec}})
  endforeach()
  list(APPEND _whole ${_plain})
  set(${var} ${_whole} PARENT_SCOPE)
endfunction()

# PCH_FROM: an earlier layer whose precompiled header this one reuses (same flags and defines).
# SCREEN: a layer of windows, dialogs and widgets, whose time is spent in Qt's own code: a release
# build optimises it at -O1, which compiles in four fifths of the time and leaves nothing a user
# waits on slower (the benchmarks of pages and registers say so); the store, services and core
# keep -O3.
function(zuvenika_add_layer name)
  cmake_parse_arguments(L "WIDGETS;SCREEN" "DIR;PCH_FROM" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.h"
       "${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.qrc")
  foreach(_ex IN LISTS L_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "${_ex}")
  endforeach()
  zuvenika_unity_order(_srcs)
  set(_target zuvenika_${name})
  set(_has_cpp FALSE)
  foreach(_s IN LISTS _srcs)
    if(_s MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(NOT _has_cpp)
    add_library(${_target} INTERFACE)
    target_link_libraries(${_target} INTERFACE ${L_LINKS})
    target_include_directories(${_target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(${_target} STATIC ${_srcs})
    target_link_libraries(${_target} PUBLIC ${L_LINKS})
    target_include_directories(${_target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_compile_options(${_target} PRIVATE ${ZUVENIKA_WARNINGS})
    if(L_SCREEN)
      target_compile_options(${_target} PRIVATE $<$<CONFIG:Release>:-O1>)
    endif()
    if(L_PCH_FROM)
      target_precompile_headers(${_target} REUSE_FROM ${L_PCH_FROM})
    elseif(L_WIDGETS)
      target_precompile_headers(${_target} PRIVATE ${ZUVENIKA_PCH_WIDGETS})
    else()
      target_precompile_headers(${_target} PRIVATE ${ZUVENIKA_PCH_CORE})
    endif()
    zuvenika_autogen_follows_sources(${_target})
    set(_batch ${ZUVENIKA_UNITY_BATCH})
    if(L_SCREEN)
      set(_batch ${ZUVENIKA_SCREEN_UNITY_BATCH})
    endif()
    if(_batch GREATER 1)
      set_target_properties(${_target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${_batch})
    endif()
  endif()
  add_library(zuvenika::${name} ALIAS ${_target})
endfunction()

# The record families of a layer, folded into its library but optimised at -Og: a family's code is
# the frame's templates made for its record, whose -O3 optimisation took a third of a family file's
# compile time and -O1 still a quarter more than -Og; what a family operation waits on is the
# database's write and the list's encryption, which the layer's -O3 code does (the family benchmarks
# time the same operations either way).
function(zuvenika_add_part layer)
  cmake_parse_arguments(P "" "DIR" "" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${P_DIR}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${P_DIR}/*.h")
  set(_target zuvenika_${layer})
  set(_part ${_target}_part)
  add_library(${_part} OBJECT ${_srcs})
  set_target_properties(${_part} PROPERTIES AUTOMOC OFF)
  # The layer's own include paths, definitions and options, so that its precompiled header serves.
  target_link_libraries(${_part} PRIVATE $<TARGET_PROPERTY:${_target},LINK_LIBRARIES>)
  target_include_directories(${_part} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${_part} PRIVATE ${ZUVENIKA_WARNINGS} $<$<CONFIG:Release>:-Og>)
  get_target_property(_pch_from ${_target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(_pch_from)
    target_precompile_headers(${_part} REUSE_FROM ${_pch_from})
  endif()
  # Lightly optimised, the headers each batch reads again weigh more, as in the window layers: their batch size.
  if(ZUVENIKA_UNITY_BATCH GREATER 1)
    set_target_properties(${_part} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZUVENIKA_SCREEN_UNITY_BATCH})
  endif()
  target_sources(${_target} PRIVATE $<TARGET_OBJECTS:${_part}>)
endfunction()
