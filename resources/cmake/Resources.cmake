# What the folders of resources/ build their files with. Each function that makes a file also enlists it for the
# quorlix_resource_folder call that ends the folder's CMakeLists.txt.

# quorlix_enlist_resource(<file>...)
#
# Enlists the outputs of a custom command of the current folder.
function(quorlix_enlist_resource)
    set_property(DIRECTORY APPEND PROPERTY QUORLIX_RESOURCES ${ARGN})
endfunction()

# quorlix_resource_folder(<name>)
#
# Makes the target resources_<name> of every file enlisted in the current folder, as a part of `resources`.
function(quorlix_resource_folder name)
    get_property(files DIRECTORY PROPERTY QUORLIX_RESOURCES)
    add_custom_target(resources_${name} DEPENDS ${files})
    add_dependencies(resources resources_${name})
endfunction()

# quorlix_copy_resource(<source> <output>)
function(quorlix_copy_resource source output)
    cmake_path(ABSOLUTE_PATH source)
    cmake_path(GET output FILENAME name)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
        DEPENDS ${source}
        COMMENT "Copying ${name}"
        VERBATIM)
    quorlix_enlist_resource(${output})
endfunction()

# quorlix_render_svg(<source.svg> <output.png> [SCALE <pixels a unit>] [VALUES <name>=<value>...])
#
# Renders a drawing, at three pixels a unit unless SCALE says otherwise. RenderSvg.cmake tells what a drawing may
# hold beyond plain SVG.
function(quorlix_render_svg source output)
    cmake_parse_arguments(ARG "" "SCALE" "VALUES" ${ARGN})
    if(NOT ARG_SCALE)
        set(ARG_SCALE 3)
    endif()
    cmake_path(ABSOLUTE_PATH source)
    cmake_path(GET output STEM name)
    list(TRANSFORM ARG_VALUES PREPEND -D)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RenderSvg.cmake)
    set(expanded ${CMAKE_CURRENT_BINARY_DIR}/expanded/${name}.svg)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} ${ARG_VALUES} -DRSVG_CONVERT=${RSVG_CONVERT} -DSOURCE=${source}
                -DEXPANDED=${expanded} -DOUTPUT=${output} -DSCALE=${ARG_SCALE} -P ${script}
        DEPENDS ${source} ${script}
        DEPFILE ${expanded}.d
        COMMENT "Drawing ${name}.png"
        VERBATIM)
    quorlix_enlist_resource(${output})
endfunction()
