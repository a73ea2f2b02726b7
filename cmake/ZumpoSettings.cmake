# Compiler settings shared by every target of the project.
function(zumpo_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(ZUMPO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(ZUMPO_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    # Strict Qt: no implicit conversions between char* and QString.
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_NO_FOREACH
        QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER)
endfunction()

# The environment of every test run: headless, UTF-8, and the sanitizers' options.
function(zumpo_test_environment test)
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false;${ZUMPO_SANITIZER_ENV}"
        TIMEOUT 600)
endfunction()

# One Qt Test executable registered with CTest, run headless; ARGS chooses test functions.
# WORLD runs it in a private world (tests/support/private_world.py), for a test that starts
# the built program: its own X server, D-Bus session bus, XDG_RUNTIME_DIR and HOME.
#   zumpo_add_test(NAME tst_x SOURCES a.cpp LIBS zumpo_core [WORLD] [ARGS testFunction ...])
function(zumpo_add_test)
    cmake_parse_arguments(T "WORLD" "NAME" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
    zumpo_target_settings(${T_NAME})
    if(T_WORLD)
        add_test(NAME ${T_NAME} COMMAND ${ZUMPO_PRIVATE_WORLD} -- $<TARGET_FILE:${T_NAME}> ${T_ARGS})
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS})
    endif()
    zumpo_test_environment(${T_NAME})
endfunction()

# A second CTest entry for a test executable, running other test functions of it.
#   zumpo_add_test_run(NAME tst_x_slow TARGET tst_x ARGS slowCase)
function(zumpo_add_test_run)
    cmake_parse_arguments(T "" "NAME;TARGET" "ARGS" ${ARGN})
    add_test(NAME ${T_NAME} COMMAND ${T_TARGET} ${T_ARGS})
    zumpo_test_environment(${T_NAME})
endfunction()

# A second CTest entry for a window test, on the wayland platform: in a private world whose
# Wayland desktop is a nested weston (tests/support/private_world.py --weston).
#   zumpo_add_wayland_run(NAME tst_x_wayland TARGET tst_x [ARGS testFunction ...])
function(zumpo_add_wayland_run)
    cmake_parse_arguments(T "" "NAME;TARGET" "ARGS" ${ARGN})
    add_test(NAME ${T_NAME}
        COMMAND ${ZUMPO_PRIVATE_WORLD} --weston -- $<TARGET_FILE:${T_TARGET}> ${T_ARGS})
    zumpo_test_environment(${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77 LABELS wayland)
    if(ZUMPO_SANITIZE)
        # The leaks of Qt's Wayland platform (cmake/lsan.supp) are known by their whole stack.
        set_property(TEST ${T_NAME} PROPERTY ENVIRONMENT_MODIFICATION
            "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
    endif()
endfunction()
