# Pictures drawn from their SVG files in the build, at the sizes the windows show them, so that
# the program shows pixels instead of rendering SVG (src/ui/svg_picture.h). Each folder names
# its pictures next to its resources; zumpo_add_prepared_pictures() then draws them all into
# one table compiled into the target.

# zumpo_prepare_picture(RESOURCE :/pictures/x.svg FILE x.svg SIZES 64x64 ... [BACKGROUND "#rrggbb"])
function(zumpo_prepare_picture)
    cmake_parse_arguments(P "" "RESOURCE;FILE;BACKGROUND" "SIZES" ${ARGN})
    if(NOT P_RESOURCE OR NOT P_FILE OR NOT P_SIZES)
        message(FATAL_ERROR "zumpo_prepare_picture needs RESOURCE, FILE and SIZES")
    endif()
    get_filename_component(file ${P_FILE} ABSOLUTE)
    if(NOT P_BACKGROUND)
        set(P_BACKGROUND transparent)
    endif()
    foreach(size IN LISTS P_SIZES)
        if(NOT size MATCHES "^([0-9]+)x([0-9]+)$")
            message(FATAL_ERROR "zumpo_prepare_picture: size ${size} is not WIDTHxHEIGHT")
        endif()
        set_property(GLOBAL APPEND PROPERTY ZUMPO_PREPARED_PICTURES
            "${P_RESOURCE}\t${file}\t${CMAKE_MATCH_1}\t${CMAKE_MATCH_2}\t${P_BACKGROUND}")
        set_property(GLOBAL APPEND PROPERTY ZUMPO_PREPARED_PICTURE_FILES ${file})
    endforeach()
endfunction()

# Draws every picture named so far with the prepare_pictures tool into the target's sources.
function(zumpo_add_prepared_pictures target)
    get_property(pictures GLOBAL PROPERTY ZUMPO_PREPARED_PICTURES)
    get_property(files GLOBAL PROPERTY ZUMPO_PREPARED_PICTURE_FILES)
    list(REMOVE_DUPLICATES files)
    list(JOIN pictures "\n" lines)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/prepared_pictures.txt)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n" @ONLY)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/prepared_pictures.cpp)
    add_custom_command(OUTPUT ${table}
        COMMAND prepare_pictures ${list_file} ${table}
        DEPENDS prepare_pictures ${list_file} ${files}
        COMMENT "Drawing the pictures the windows show"
        VERBATIM)
    target_sources(${target} PRIVATE ${table})
endfunction()
