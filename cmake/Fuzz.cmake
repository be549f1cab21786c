# Fuzz targets: each is one libFuzzer entry point (LLVMFuzzerTestOneInput) over a reader of
# hostile input. With the tests, a plain main replays the target's seed corpus through it as a
# test, so every compiler runs it; with QUILTERAMA_FUZZ (clang only) the target is also built as
# a fuzzer, NAME_fuzzer, that searches on from that corpus:
#
#     cmake --preset fuzz && cmake --build build-fuzz --target game_text_fuzzer
#     build-fuzz/tests/fuzz/game_text_fuzzer -max_total_time=60 FOUND tests/fuzz/corpus/game_text
#
# where FOUND is a scratch folder of the fuzzer's own finds, so the seed corpus stays small.
option(QUILTERAMA_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)

if(QUILTERAMA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "QUILTERAMA_FUZZ needs clang: configure with CMAKE_CXX_COMPILER=clang++")
    endif()
    # The code under test must carry the fuzzer's coverage and the sanitizers' checks too.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# quilterama_fuzz_target(NAME SOURCE CORPUS_DIR [LIBRARIES library...]): SOURCE defines the
# entry point over the LIBRARIES (the core unless named); CORPUS_DIR, beside the calling
# CMakeLists.txt, holds the seed inputs.
function(quilterama_fuzz_target name source corpus_dir)
    cmake_parse_arguments(PARSE_ARGV 3 fuzz "" "" "LIBRARIES")
    if(NOT fuzz_LIBRARIES)
        set(fuzz_LIBRARIES quilterama_core)
    endif()
    if(BUILD_TESTING)
        add_executable(${name}_replay ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayCorpus.cpp)
        target_link_libraries(${name}_replay PRIVATE ${fuzz_LIBRARIES})
        quilterama_warnings(${name}_replay)
        add_test(NAME fuzz.${name}_corpus
            COMMAND ${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/${corpus_dir})
    endif()
    if(QUILTERAMA_FUZZ)
        add_executable(${name}_fuzzer ${source})
        target_link_libraries(${name}_fuzzer PRIVATE ${fuzz_LIBRARIES})
        target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
        quilterama_warnings(${name}_fuzzer)
    endif()
endfunction()
