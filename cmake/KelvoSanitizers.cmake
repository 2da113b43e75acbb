# Sanitizer builds, each configured in a build tree of its own and built only for the targets
# it needs (scripts/run-sanitizer-tests.sh). The options reach the framework's modules too,
# which are compiled into the plug-in library.
option(KELVO_BUILD_FUZZERS "Build the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(KELVO_SANITIZER "" CACHE STRING "Build everything with this sanitizer, such as thread")

if(KELVO_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang (configure with CMAKE_CXX_COMPILER=clang++)")
    endif()

    # Undefined behaviour stops the run as a crash does, so that libFuzzer keeps the input.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KELVO_SANITIZER)
    add_compile_options(-fsanitize=${KELVO_SANITIZER} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KELVO_SANITIZER})
endif()
