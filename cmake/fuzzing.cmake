# SORARITO_FUZZ (a clang build): the libFuzzer targets. All the code is
# instrumented like the targets, so that libFuzzer is guided by what it
# covers; only the fuzz targets link the fuzzer's own main.
set(sorarito_fuzz_sanitizers -fsanitize=address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link ${sorarito_fuzz_sanitizers})

# A libFuzzer target: one source file with the fuzzer's entry point, linking the
# libraries named after it.
function(sorarito_add_fuzzer target source)
    add_executable(${target} ${source})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer ${sorarito_fuzz_sanitizers})
    target_link_libraries(${target} PRIVATE ${ARGN} sorarito_warnings)
endfunction()
