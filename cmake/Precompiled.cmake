# Most of the time of a compile of ours goes into reading the same Qt, standard
# library and GoogleTest headers again. Each family of targets compiles them
# once, into the precompiled header of a small anchor target, and every other
# target of the family reuses that header (REUSE_FROM).
#
# GCC takes a precompiled header only when the compile that uses it has the
# flags and the macros it was made with (-fPIC, -O, the Qt module macros), so a
# family is a set of targets that really compile alike:
#   qt       the program's Qt libraries (Qt Widgets)
#   qt_test  test programs over Qt Widgets, Qt Test and GoogleTest
#   gtest    test programs without Qt
# A target whose flags still differ silently reads the headers as before:
# slower, never wrong (-Winvalid-pch tells which).

set(QUORVEL_PCH_STD
  <algorithm> <array> <cmath> <cstddef> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <utility> <vector>)
set(QUORVEL_PCH_QT
  <QAbstractItemView> <QApplication> <QCheckBox> <QClipboard> <QColor> <QComboBox> <QEvent>
  <QFontMetrics> <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter>
  <QPalette> <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QScrollBar> <QString> <QStyle>
  <QTableWidget> <QTimer> <QWheelEvent> <QWidget>)
set(QUORVEL_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

function(_quorvel_pch_anchor family)
  set(anchor quorvel_pch_${family})
  if(TARGET ${anchor})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${family}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Anchor of the ${family} precompiled header.\n")
  if(family STREQUAL "qt")
    set(libs Qt6::Widgets)
    set(headers ${QUORVEL_PCH_STD} ${QUORVEL_PCH_QT})
  elseif(family STREQUAL "qt_test")
    set(libs Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
    set(headers ${QUORVEL_PCH_STD} ${QUORVEL_PCH_QT} <QTest> ${QUORVEL_PCH_GTEST})
  elseif(family STREQUAL "gtest")
    set(libs GTest::gtest GTest::gmock)
    set(headers ${QUORVEL_PCH_STD} ${QUORVEL_PCH_GTEST})
  else()
    message(FATAL_ERROR "unknown precompiled header family ${family}")
  endif()
  # An object library: nothing to archive or link, only the header to build.
  add_library(${anchor} OBJECT ${source})
  target_link_libraries(${anchor} PRIVATE ${libs})
  target_precompile_headers(${anchor} PRIVATE ${headers})
  _quorvel_pch_same_macros(${anchor})
  if(NOT family STREQUAL "qt")
    quorvel_test_code(${anchor})
  endif()
  quorvel_warnings(${anchor})
endfunction()

# Test programs spend most of their compile in optimising the code that
# GoogleTest's assertions expand to, which runs once per test. They build
# without optimisation; the libraries they test keep the build's own.
function(quorvel_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# Qt Test defines the folders of each test program as macros that its headers
# test for, so no two folders could share a header. They only serve
# QFINDTESTDATA, which no test of ours uses: they are dropped.
function(_quorvel_pch_same_macros target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

# quorvel_precompile(<target> <family>): <target> reuses the family's header.
function(quorvel_precompile target family)
  if(NOT QUORVEL_PCH)
    return()
  endif()
  _quorvel_pch_anchor(${family})
  target_precompile_headers(${target} REUSE_FROM quorvel_pch_${family})
  _quorvel_pch_same_macros(${target})
endfunction()

# quorvel_links_widgets(<target> <out>): whether <target> links Qt Widgets,
# directly or through the libraries it links.
function(quorvel_links_widgets target out)
  set(queue ${target})
  set(seen "")
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Widgets")
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(NOT imported)
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# quorvel_precompile_libraries(<folder>): every library under <folder> that
# links Qt Widgets, and has no precompiled header yet, reuses the qt one.
function(quorvel_precompile_libraries folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT pch)
      quorvel_links_widgets(${target} widgets)
      if(widgets)
        quorvel_precompile(${target} qt)
      endif()
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    quorvel_precompile_libraries(${sub})
  endforeach()
endfunction()
