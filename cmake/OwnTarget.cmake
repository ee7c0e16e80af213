option(TESSVANE_WARNINGS_AS_ERRORS "Fail our own targets on a warning" OFF)

# How all of our own code is compiled. Nothing here reaches a consumer.
function(tessvane_own_target target)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE
        # Compilers fuse a product and a sum where the processor can, as on arm64, and that changes the bits.
        -ffp-contract=off
        # Position-independent code would otherwise not inline one exported function into another.
        -fno-semantic-interposition)
    if(PROJECT_IS_TOP_LEVEL)
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Woverloaded-virtual
            # A note, on arm64 only, that GCC 10 changed how some structs of floats are passed.
            $<$<CXX_COMPILER_ID:GNU>:-Wno-psabi>
            $<$<BOOL:${TESSVANE_WARNINGS_AS_ERRORS}>:-Werror>)
    endif()
endfunction()
