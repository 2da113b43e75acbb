# Floating-point rules for everything that links the plug-in library: the engine's results
# must not depend on whether the compiler fuses a multiply and an add.
add_library(kelvo_numerics INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(kelvo_numerics INTERFACE -ffp-contract=off -fno-fast-math)
endif()

# Strict warnings, as errors, for our own translation units only. The framework's module
# folder is made a system include there, so its headers do not count against us.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(KELVO_OWN_CODE_OPTIONS
        -isystem "${JUCE_MODULES_DIR}"
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wconversion -Wsign-conversion -Wcast-align -Wunreachable-code
        -Wswitch-enum -Wredundant-decls -Woverloaded-virtual -Wreorder
        -Wzero-as-null-pointer-constant -Wnon-virtual-dtor -Wold-style-cast)
elseif(MSVC)
    set(KELVO_OWN_CODE_OPTIONS /W4 /WX /external:I "${JUCE_MODULES_DIR}" /external:W0)
endif()

# Adds own sources to a target and gives them the strict warning options.
function(kelvo_add_own_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN}
        TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${KELVO_OWN_CODE_OPTIONS}")
endfunction()
