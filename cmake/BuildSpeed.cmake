# How the game's targets are compiled and linked fast enough for CI: unity
# (jumbo) batches, precompiled headers and the linker. Nothing here changes
# what a target contains; lw_apply_build_speed() at the end of the top-level
# CMakeLists.txt walks every target of the project, so a new library or test
# binary gets the same treatment without being named here.

# Unity batches: each batch of sources is compiled as one translation unit,
# so the heavy headers are parsed once per batch instead of once per file.
# Sources of one target then share a unit: names in anonymous namespaces and
# file-static helpers must differ across the files of a target. A batch of
# eight files keeps a compile error's context readable.
set(lw_unity_default OFF)
if(DEFINED ENV{CI})
  set(lw_unity_default ON)
endif()
option(LW_UNITY "Compile each target in unity batches (on by default in CI)" ${lw_unity_default})
set(LW_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

# Precompiled headers: the JSON library, the standard headers most files
# include, the engine's most-included headers, and in test binaries gtest and
# gmock.
option(LW_PCH "Precompile the common headers of each target" ON)

set(lw_pch_headers
    <algorithm>
    <array>
    <cmath>
    <cstdint>
    <functional>
    <map>
    <memory>
    <optional>
    <string>
    <string_view>
    <unordered_map>
    <utility>
    <vector>
    <nlohmann/json.hpp>
    [["platform/Templates.h"]]
    [["platform/GameObject.h"]]
    [["platform/Component.h"]]
    [["platform/Log.h"]])
set(lw_pch_test_headers <gtest/gtest.h> <gmock/gmock.h>)

# The linker: each test binary links the whole game, and the two CI builds
# link about twenty binaries each. mold (or else lld) links them several
# times faster than the default bfd linker.
set(LW_LINKER "" CACHE STRING "Linker for -fuse-ld (mold, lld, gold, bfd); empty picks mold or lld when installed")
set(lw_linker "${LW_LINKER}")
if(lw_linker STREQUAL "")
  find_program(LW_MOLD mold)
  find_program(LW_LLD ld.lld)
  if(LW_MOLD)
    set(lw_linker mold)
  elseif(LW_LLD)
    set(lw_linker lld)
  endif()
endif()
if(NOT lw_linker STREQUAL "")
  add_link_options(-fuse-ld=${lw_linker})
endif()

# ccache hashes a precompiled header by its contents, but refuses it unless
# told that the defines and time macros inside it may be ignored.
if(LW_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(lw_sloppiness "pch_defines,time_macros,include_file_mtime,include_file_ctime")
  if(DEFINED ENV{CCACHE_SLOPPINESS})
    set(lw_sloppiness "$ENV{CCACHE_SLOPPINESS},${lw_sloppiness}")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_SLOPPINESS=${lw_sloppiness}" ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The game's code and the test binaries each share one precompiled header,
# built once by a target of its own: every target compiles with the same
# flags, and a header per target would cost more than the batches save.
function(lw_add_pch_target name)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  # The engine's usage requirements without a link to it: the engine itself
  # reuses this header, and the flags must be the ones its users compile with.
  foreach(prop INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    set_property(TARGET ${name} APPEND PROPERTY ${prop} $<TARGET_PROPERTY:lw_platform,INTERFACE_${prop}>)
  endforeach()
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${lw_pch_headers})
endfunction()

function(lw_build_speed target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR target MATCHES "^lw_pch")
    return()
  endif()
  if(LW_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LW_UNITY_BATCH_SIZE})
    # GCC holds a source included into a batch to the rule for headers: a
    # coroutine frame holding an awaiter from the file's anonymous namespace
    # is then reported, though each file is still its own part of the batch.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # GCC 12 reports std::string's own copies as out of bounds once a batch
    # inlines `std::string("...") + text` from a neighbour file (a known fault
    # of that release, gone in 13); which lines it picks changes with every
    # batch. They stay warnings there; AddressSanitizer checks the real thing.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=array-bounds -Wno-error=restrict -Wno-error=stringop-overflow)
    endif()
  endif()
  if(LW_PCH)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs MATCHES "GTest::")
      target_precompile_headers(${target} REUSE_FROM lw_pch_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM lw_pch)
    endif()
  endif()
endfunction()

function(lw_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lw_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(lw_apply_build_speed)
  lw_collect_targets(${CMAKE_SOURCE_DIR} targets)
  if(LW_PCH)
    lw_add_pch_target(lw_pch)
    if(TARGET GTest::gtest)
      set(lw_pch_headers ${lw_pch_headers} ${lw_pch_test_headers})
      lw_add_pch_target(lw_pch_tests GTest::gtest GTest::gmock)
    endif()
  endif()
  foreach(target IN LISTS targets)
    lw_build_speed(${target})
  endforeach()
endfunction()
