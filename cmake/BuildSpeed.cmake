# ccache when present; precompiled Qt headers are set per layer in Layers.cmake.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # pch_defines/time_macros let ccache cache translation units that use the precompiled header.
  # ccache's own check of headers changed during a compilation stays on: without it, a header saved
  # while a unit that includes it compiled left an object of the old header under the new one's hash.
  set(_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

# LLVM's linker when the compiler can use it: it links the large test programs in a sixth of the
# time of the default linker. Without it the default linker does the same job.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" ZUVENIKA_HAVE_LLD)
if(ZUVENIKA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# GCC collects its own garbage each time its heap grows by a third past 128 MB or so; the large
# units of this tree (a test batch, a batch of record families) spent about a fifteenth of their
# compile time there. Collecting first at 512 MB and then each time the heap doubles took 6 to 8 %
# off such a unit for a tenth more memory at its peak (1.65 GB against 1.56 GB for the largest).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:--param=ggc-min-expand=100>
                      $<$<COMPILE_LANGUAGE:CXX>:--param=ggc-min-heapsize=524288>)
endif()
