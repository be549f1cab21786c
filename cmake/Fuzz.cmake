# Fuzz targets: each is one libFuzzer entry point (LLVMFuzzerTestOneInput) over a reader of
# hostile input. With the tests, a plain main replays the target's seed corpus and its
# regression corpus through it as a test, so every compiler runs it; with QUILTERAMA_FUZZ (clang
# only) the target is also built as a fuzzer, NAME_fuzzer, that searches on from those corpora.
# scripts/fuzz.sh [NAME] [SECONDS] builds and runs them.
option(QUILTERAMA_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)

if(QUILTERAMA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "QUILTERAMA_FUZZ needs clang: configure with CMAKE_CXX_COMPILER=clang++")
    endif()
    # The code under test must carry the fuzzer's coverage and the sanitizers' checks too.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# quilterama_fuzz_target(NAME SOURCE CORPUS_DIR [REGRESSIONS DIR] [LIBRARIES library...]):
# SOURCE defines the entry point over the LIBRARIES (the core unless named); CORPUS_DIR, beside
# the calling CMakeLists.txt, holds the seed inputs, and the REGRESSIONS folder every input that
# ever failed, kept so that it never fails again.
function(quilterama_fuzz_target name source corpus_dir)
    cmake_parse_arguments(PARSE_ARGV 3 fuzz "" "REGRESSIONS" "LIBRARIES")
    if(NOT fuzz_LIBRARIES)
        set(fuzz_LIBRARIES quilterama_core)
    endif()
    if(BUILD_TESTING)
        add_executable(${name}_replay ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayCorpus.cpp)
        target_link_libraries(${name}_replay PRIVATE ${fuzz_LIBRARIES})
        quilterama_warnings(${name}_replay)
        set(corpora ${CMAKE_CURRENT_SOURCE_DIR}/${corpus_dir})
        if(fuzz_REGRESSIONS)
            list(APPEND corpora ${CMAKE_CURRENT_SOURCE_DIR}/${fuzz_REGRESSIONS})
        endif()
        add_test(NAME fuzz.${name}_corpus COMMAND ${name}_replay ${corpora})
    endif()
    if(QUILTERAMA_FUZZ)
        add_executable(${name}_fuzzer ${source})
        target_link_libraries(${name}_fuzzer PRIVATE ${fuzz_LIBRARIES})
        target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
        quilterama_warnings(${name}_fuzzer)
    endif()
endfunction()
