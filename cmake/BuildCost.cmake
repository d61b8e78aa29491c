# What keeps a whole build cheap enough for CI on a small machine (scripts/test.sh builds the tree twice:
# gcc, then clang with the sanitizers). Included by the top-level CMakeLists.txt before any target.

# Unity builds of the tests: each test target compiles its files as one unit, so the Qt, GoogleTest and
# standard headers are parsed, and their templates instantiated and optimised, once a target instead
# of once a file (zeldu_add_test, tests/CMakeLists.txt).
option(ZELDU_UNITY "Compile each test target's files as one unit (unity build)" ON)

# Unity builds of the larger libraries and programs too, in batches of 8 files, so a build still spreads
# over the cores. Their files keep helpers and tables in anonymous namespaces, and some give theirs the
# same names on purpose: a file whose names clash with another's in its batch compiles alone (listed
# below), and the certificate and guide layouts, whose table files all name their tables alike, are
# not unity-built at all. A new clash shows as a redefinition error: list the file here. Files whose
# file-local helpers share a name with another file's but not its parameters are listed too, as in one
# unit a call could reach the other file's helper without an error.
option(ZELDU_UNITY_LIBRARIES "Compile the larger libraries' and programs' files in unity batches" ON)
set(ZELDU_UNITY_APART_TARGETS zeldu_certificates zeldu_guides)
set(ZELDU_UNITY_APART_SOURCES
  src/REVivavi/banks/BradescoFamily.cpp src/REVivavi/banks/bolCob033.cpp src/REVivavi/banks/bolCob347.cpp
  src/REVivavi/cnab/Cnab400Caixa.cpp src/REVivavi/cnab/Cnab400Itau.cpp
  src/REVivavi/slips/reVivavi5SemRegistro.cpp
  src/platform/oracle/RewriteRownum.cpp src/platform/oracle/RewriteTypedConversions.cpp
  src/platform/oracle/SchemaSales.cpp src/platform/ui/XlsxWriter.cpp
  src/freight/FechamentoFreteVendasLogic.cpp
  src/platform/oracle/RewriteTriggers.cpp src/platform/oracle/RewriteQualifiedNames.cpp)

# Line tables only: backtraces, gtest failures and sanitizer reports keep their files, lines and inlined
# frames, without the variable and type information that makes most of the objects' size and of the
# linker's work. Off by default, so a developer's own build can be stepped through in a debugger.
option(ZELDU_LINE_TABLES "Debug information of line tables only (-g1)" OFF)
if(ZELDU_LINE_TABLES)
  add_compile_options(-g1)
endif()

# lld links the test programs several times faster than the default linker.
find_program(ZELDU_LLD_PROGRAM ld.lld)
if(ZELDU_LLD_PROGRAM)
  set(zeldu_lld_default ON)
else()
  set(zeldu_lld_default OFF)
endif()
option(ZELDU_LLD "Link with lld" ${zeldu_lld_default})
if(ZELDU_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers for the libraries and programs: the standard library and the Qt headers most of
# their files parse (cmake/LibraryPrecompiled.h), once a target. Only targets of a few files gain from
# it; the tests have one header precompiled for all of them (tests/CMakeLists.txt). Called by the
# top-level CMakeLists.txt once every target exists, so new libraries get it, and the unity batches
# above, without a line of their own.
option(ZELDU_LIBRARY_PCH "Precompile the common headers of the larger libraries and programs" ON)
#   zeldu_cheapen_libraries(<folder> ...)    (folders of the source tree whose targets get it)
function(zeldu_cheapen_libraries)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    set(chosen FALSE)
    foreach(root IN LISTS ARGN)
      cmake_path(IS_PREFIX root "${folder}" NORMALIZE inside)
      if(inside)
        set(chosen TRUE)
      endif()
    endforeach()
    if(NOT chosen)
      continue()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      list(LENGTH sources count)
      if(count LESS 4)
        continue()
      endif()
      if(ZELDU_LIBRARY_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LibraryPrecompiled.h)
      endif()
      if(ZELDU_UNITY_LIBRARIES AND NOT target IN_LIST ZELDU_UNITY_APART_TARGETS)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        foreach(source IN LISTS sources)
          cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE absolute)
          cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
          if(relative IN_LIST ZELDU_UNITY_APART_SOURCES)
            set_source_files_properties(${source} TARGET_DIRECTORY ${target}
              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
endfunction()
