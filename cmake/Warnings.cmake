# Warning flags shared by every target of the project.
function(quilterama_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(QUILTERAMA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A test that may show the chooser keeps its thumbnails in a cache folder of its own in the build
# tree, never in the home folder's cache; the tests that look at the cache make temporary ones, and
# a test run in a session of its own (tests/support/session.sh) has the session's.
function(quilterama_test_cache test)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache/${test}")
endfunction()

# A GUI test named test that runs target: headless on a fixed 1024 x 768 screen unless the test
# sets its own platform, and in the C locale, so that the language file chosen does not hang on
# the session's locale. Every test's name starts with its layer or folder ("board.", "e2e."...),
# so that `ctest -R '^board\.'` runs exactly that folder's tests.
function(quilterama_gui_test test target)
    add_test(NAME ${test} COMMAND ${target})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/screens/1024x768.json;QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2;LC_ALL=C.UTF-8")
    quilterama_test_cache(${test})
endfunction()
