# Compiler and linker settings shared by every target.

set(WUXIA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(WUXIA_FUZZ "Build the libFuzzer programs; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The same flags everywhere, so that one precompiled header serves libraries and programs alike.
add_compile_options(-fPIC -fvisibility=hidden -fvisibility-inlines-hidden -pthread)
add_link_options(-pthread)

# Battle results depend on every rounding step.
add_compile_options(-ffp-contract=off -fno-fast-math)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When optimising, GCC 12 raises these inside the standard library's strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -fpch-preprocess)
endif()

if(WUXIA_SANITIZE)
    add_compile_options(-fsanitize=${WUXIA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${WUXIA_SANITIZE})
endif()

# Through the precompiled header, every file sees the standard headers that it lacks. The AddressSanitizer build, which
# CI runs, compiles without it, so that a file that does not include what it uses fails there.
if(WUXIA_SANITIZE MATCHES "address")
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

if(WUXIA_FUZZ)
    # The warnings that count are those of GCC.
    add_compile_options(-fsanitize=fuzzer-no-link -w)
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT WUXIA_FUZZ)
    # Relative paths let all checkouts on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
