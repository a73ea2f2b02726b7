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

# A further CTest entry for a window test, on a real desktop: in a private world
# (tests/support/private_world.py) whose desktop is DESKTOP: x11 (the xcb platform under
# Openbox), x11-without-above (the xcb platform under a stand-in manager that cannot keep
# windows above others), weston or mutter (the wayland platform, the desktop nested in the
# world's X server). The entry is called TARGET_DESKTOP (dashes as underscores), weston's
# TARGET_wayland.
#   zumpo_add_desktop_run(DESKTOP mutter TARGET tst_x [ARGS testFunction ...])
function(zumpo_add_desktop_run)
    cmake_parse_arguments(T "" "DESKTOP;TARGET" "ARGS" ${ARGN})
    if(T_DESKTOP STREQUAL "x11")
        set(world --wm openbox)
        set(labels "desktop;x11")
        set(name ${T_TARGET}_x11)
    elseif(T_DESKTOP STREQUAL "x11-without-above")
        set(world --wm ${PROJECT_SOURCE_DIR}/tests/support/fake_window_manager.py)
        set(labels "desktop;x11")
        set(name ${T_TARGET}_x11_without_above)
    elseif(T_DESKTOP STREQUAL "weston" OR T_DESKTOP STREQUAL "mutter")
        set(world --${T_DESKTOP})
        set(labels "desktop;wayland;${T_DESKTOP}")
        if(T_DESKTOP STREQUAL "weston")
            set(name ${T_TARGET}_wayland)
        else()
            set(name ${T_TARGET}_mutter)
        endif()
    else()
        message(FATAL_ERROR "zumpo_add_desktop_run: unknown desktop ${T_DESKTOP}")
    endif()
    add_test(NAME ${name}
        COMMAND ${ZUMPO_PRIVATE_WORLD} ${world} -- $<TARGET_FILE:${T_TARGET}> ${T_ARGS})
    zumpo_test_environment(${name})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS "${labels}")
    if(ZUMPO_SANITIZE AND (T_DESKTOP STREQUAL "weston" OR T_DESKTOP STREQUAL "mutter"))
        # The leaks of Qt's Wayland platform (cmake/lsan.supp) are known by their whole stack.
        set_property(TEST ${name} PROPERTY ENVIRONMENT_MODIFICATION
            "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
    endif()
endfunction()

# A window test on each desktop the program is tried on: X11 under Openbox, weston, mutter.
#   zumpo_add_desktop_runs(TARGET tst_x [ARGS testFunction ...])
function(zumpo_add_desktop_runs)
    cmake_parse_arguments(T "" "TARGET" "ARGS" ${ARGN})
    foreach(desktop x11 weston mutter)
        zumpo_add_desktop_run(DESKTOP ${desktop} TARGET ${T_TARGET} ARGS ${T_ARGS})
    endforeach()
endfunction()
