# Target helpers. Each src/ folder is one pure C++ library (no Qt) named kr_<folder>;
# its ui/ sub-folder, when present, is a second library kr_<folder>_ui with the windows.

set(KR_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network)

# Precompiled headers. Parsing the standard, Qt and GoogleTest headers is most of a cold
# build, so each kind of target (libraries with and without Qt, test programs with and
# without Qt) reuses one precompiled header made once by a donor target of the same flags.
set(KR_PCH_STANDARD <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <span> <string> <string_view> <system_error>
  <vector>)
set(KR_PCH_QT <QtWidgets/QtWidgets>)
set(KR_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

# kr_pch_donor(<name> LIBS <targets>... HEADERS <headers>...)
function(kr_pch_donor name)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header of ${name}.\n")
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()
kr_pch_donor(kr_pch_library HEADERS ${KR_PCH_STANDARD})
kr_pch_donor(kr_pch_library_qt LIBS ${KR_QT_LIBS} HEADERS ${KR_PCH_STANDARD} ${KR_PCH_QT})
kr_pch_donor(kr_pch_test LIBS GTest::gmock HEADERS ${KR_PCH_STANDARD} ${KR_PCH_GTEST})
kr_pch_donor(kr_pch_test_qt LIBS ${KR_QT_LIBS} GTest::gmock
  HEADERS ${KR_PCH_STANDARD} ${KR_PCH_QT} ${KR_PCH_GTEST})

# kr_compile_alone(<file>...): files under the calling folder whose file-local helpers or
# constants share a name with those of a file beside them stay out of the unity batches.
function(kr_compile_alone)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# kr_library(<name> DIR <folder> [QT] [EXCLUDE <subfolder>...] [DEPS <targets>...])
function(kr_library name)
  cmake_parse_arguments(ARG "QT" "DIR" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${ARG_DIR}/${ex}/")
  endforeach()
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    # A folder without code yet still names its dependencies for the targets above it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${name} INTERFACE ${KR_QT_LIBS})
    endif()
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC ${KR_QT_LIBS})
    target_precompile_headers(${name} REUSE_FROM kr_pch_library_qt)
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${name} REUSE_FROM kr_pch_library)
  endif()
endfunction()

# kr_test_dir(<folder under tests/> LIBS <targets>... [QT])
# Every test folder holding .cpp files is one GoogleTest program run through CTest; SERIAL
# runs its tests while no other test runs (for tests that time their work).
function(kr_test_dir dir)
  cmake_parse_arguments(ARG "QT;SERIAL" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${dir}")
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} GTest::gmock)
  target_compile_definitions(${exe} PRIVATE KR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                            KR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_QT)
    target_sources(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_link_libraries(${exe} PRIVATE ${KR_QT_LIBS} GTest::gtest)
    target_precompile_headers(${exe} REUSE_FROM kr_pch_test_qt)
  else()
    set_target_properties(${exe} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${exe} PRIVATE GTest::gtest_main)
    target_precompile_headers(${exe} REUSE_FROM kr_pch_test)
  endif()
  if(ARG_SERIAL)
    set(serial TRUE)
  else()
    set(serial FALSE)
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 RUN_SERIAL ${serial})
endfunction()
include(GoogleTest)
