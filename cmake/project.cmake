# Compiler settings, and the few functions that every folder's CMakeLists.txt is written with.

option(MJ_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Where the build puts the finished assets; the programs find them beside their own folder.
set(MJ_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these wrongly inside std::string, std::vector and std::optional when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()

# What every target of the game shares: the include roots and, if asked for, the sanitizers.
add_library(mj_options INTERFACE)
target_include_directories(mj_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
if(MJ_SANITIZE)
  target_compile_options(mj_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
  # The sanitizers' records of every check point at their source names; in a position-independent program each such
  # pointer is a relocation, a third of each test program's 700 MB. A program at a fixed address needs none.
  target_link_options(mj_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()

# Adds each folder directly under `parent` that has a CMakeLists.txt.
function(mj_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Every .cpp in and below the current folder but main.cpp, which belongs to the folder's program.
function(mj_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# mj_library(name PUBLIC targets... PRIVATE targets...): the current folder as the static library mj_<name>.
# Where `MJ_LINK_WHOLE` is set, every object of it is linked into whatever links it, also one to which nothing refers.
function(mj_library name)
  mj_sources(sources)
  if(MJ_LINK_WHOLE)
    add_library(mj_${name}_objects STATIC ${sources})
    target_link_libraries(mj_${name}_objects PUBLIC mj_options ${ARGN})
    add_library(mj_${name} INTERFACE)
    target_link_libraries(mj_${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,mj_${name}_objects>")
  else()
    add_library(mj_${name} STATIC ${sources})
    target_link_libraries(mj_${name} PUBLIC mj_options ${ARGN})
  endif()
endfunction()

# How long a test may take before it counts as hung, unless tests/limits.cmake gives it longer.
set(MJ_TEST_TIMEOUT 120)

# mj_tests(name targets...): the current folder as the GoogleTest program test_<name>. Its tests are found as they
# run, so their limits are set then, from the table in tests/limits.cmake.
function(mj_tests name)
  mj_sources(sources)
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE mj_options ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT ${MJ_TEST_TIMEOUT})
  set(limits ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_limits.cmake)
  file(WRITE ${limits} "set(mj_found_tests \"\${test_${name}_TESTS}\")\n"
                       "include(\"${PROJECT_SOURCE_DIR}/tests/limits.cmake\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${limits})
endfunction()
