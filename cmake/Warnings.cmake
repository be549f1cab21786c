# Warning flags shared by every target of the project.
function(quilterama_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(QUILTERAMA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A GUI test: runs headless on a fixed 1024 x 768 screen unless the test sets its own platform,
# and in the C locale, so that the language file chosen does not hang on the session's locale.
function(quilterama_gui_test target)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/screens/1024x768.json;QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2;LC_ALL=C.UTF-8")
endfunction()
