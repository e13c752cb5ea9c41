# Builds the skeleton and atlas pairs that engine/skeleton/README.md describes.

include(${CMAKE_CURRENT_LIST_DIR}/../palette.cmake)

# The SVG renderer opens only pictures that lie below the expanded drawing.
set(part_dir ${CMAKE_CURRENT_BINARY_DIR}/expanded)

# part(<name> <shape> <width> <height> [MARGIN <units>] [PIVOT <x> <y>] [HUE <hue>])
#
# Makes a shape available to the skeletons as "image": "<name>". The pivot is measured from the shape's top left.
function(part name shape width height)
    cmake_parse_arguments(ARG "" "MARGIN;HUE" "PIVOT" ${ARGN})
    if(NOT ARG_MARGIN)
        set(ARG_MARGIN 1)
    endif()
    math(EXPR width "${width} + 2 * ${ARG_MARGIN}")
    math(EXPR height "${height} + 2 * ${ARG_MARGIN}")
    quorlix_render_svg(part.svg ${part_dir}/${name}.png
        VALUES shape=${shape} width=${width} height=${height} margin=${ARG_MARGIN} hue=${ARG_HUE})

    set(region "\"size\": [${width}, ${height}]")
    if(ARG_PIVOT)
        list(POP_FRONT ARG_PIVOT x y)
        math(EXPR x "${x} + ${ARG_MARGIN}")
        math(EXPR y "${y} + ${ARG_MARGIN}")
        string(APPEND region ", \"pivot\": [${x}, ${y}]")
    endif()
    set(part_${name}_width ${width} PARENT_SCOPE)
    set(part_${name}_height ${height} PARENT_SCOPE)
    set(part_${name}_region ${region} PARENT_SCOPE)
endfunction()

# Lays the parts side by side as <name>_tex.png and lists them in <name>_tex.json.
function(pack_atlas name parts)
    set(left 0)
    set(tallest 0)
    foreach(part ${parts})
        set(width ${part_${part}_width})
        set(height ${part_${part}_height})
        if(NOT width)
            message(FATAL_ERROR "The skeleton ${name} shows an unknown part: ${part}")
        endif()
        string(APPEND images "<image href='${part}.png' x='${left}' width='${width}' height='${height}'/>\n")
        list(APPEND regions "\"${part}\": {\"at\": [${left}, 0], ${part_${part}_region}}")
        list(APPEND pictures ${part_dir}/${part}.png)
        math(EXPR left "${left} + ${width}")
        if(height GREATER tallest)
            set(tallest ${height})
        endif()
    endforeach()

    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_tex)
    set(output ${QUORLIX_RESOURCE_DIR}/animation/${name}_tex)
    file(CONFIGURE OUTPUT ${work}.svg
        CONTENT "<svg xmlns='http://www.w3.org/2000/svg' width='${left}' height='${tallest}'>\n${images}</svg>\n")
    quorlix_render_svg(${work}.svg ${output}.png SCALE 3)
    add_custom_command(OUTPUT ${output}.png APPEND DEPENDS ${pictures})

    list(JOIN regions ",\n  " regions)
    file(CONFIGURE OUTPUT ${work}.json
        CONTENT "{\"picture\": \"${name}_tex.png\", \"pixelsPerUnit\": 3, \"regions\": {\n  ${regions}\n}}\n")
    quorlix_copy_resource(${work}.json ${output}.json)
endfunction()

# skeleton(<source.json> <name>)
#
# Makes <name>_ske.json, with the palette's colours filled in, and an atlas of the parts that it shows.
function(skeleton source name)
    configure_file(${source} ${name}_ske.json @ONLY)
    quorlix_copy_resource(${CMAKE_CURRENT_BINARY_DIR}/${name}_ske.json ${QUORLIX_RESOURCE_DIR}/animation/${name}_ske.json)

    file(READ ${source} text)
    string(REGEX MATCHALL "\"image\": *\"[a-z_]+" parts "${text}")
    list(TRANSFORM parts REPLACE ".*\"" "")
    list(REMOVE_DUPLICATES parts)
    pack_atlas(${name} "${parts}")
endfunction()
