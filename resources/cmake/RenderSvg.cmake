# Expands the drawing SOURCE into EXPANDED and renders that as OUTPUT, at SCALE pixels a unit.
#
# Beyond plain SVG, a drawing may hold:
#   @name@         a colour of palette.cmake, or a value given for this picture
#   @tone_dark@    a shade of the palette's hue that the value `hue` names; likewise @tone@, _light and _deep
#   {{12 + 3}}     whole-number arithmetic, worked out after the values are filled in
#   href="#name"   the shape shapes/name.svg, for a <use> with x, y, width and height; clipped to its viewBox
#   url(#name)     a gradient or filter of paints.svg
cmake_minimum_required(VERSION 3.25)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH RESOURCES)
include(${RESOURCES}/palette.cmake)
set(INPUTS ${RESOURCES}/palette.cmake)

if(DEFINED hue)
    foreach(SHADE "" _light _dark _deep)
        set(tone${SHADE} ${${hue}${SHADE}})
    endforeach()
endif()

# Reads a drawing with its values filled in and its sums worked out.
function(read_drawing file result)
    file(READ ${file} TEXT)
    # Twice, because a value may itself name a colour.
    foreach(PASS 1 2)
        string(REGEX MATCHALL "@[a-z_0-9]+@" NAMES "${TEXT}")
        foreach(NAME ${NAMES})
            string(REPLACE "@" "" NAME ${NAME})
            if(NOT DEFINED ${NAME})
                message(FATAL_ERROR "${file}: no colour or value is named ${NAME}")
            endif()
        endforeach()
        string(CONFIGURE "${TEXT}" TEXT @ONLY)
    endforeach()
    while(TEXT MATCHES "{{([^}]+)}}")
        math(EXPR NUMBER "${CMAKE_MATCH_1}")
        string(REPLACE "${CMAKE_MATCH_0}" ${NUMBER} TEXT "${TEXT}")
    endwhile()
    set(${result} "${TEXT}" PARENT_SCOPE)
endfunction()

# Appends a shared file to the drawing as a symbol, which shows only where it is used.
function(embed file id)
    read_drawing(${file} SYMBOL)
    string(REPLACE "<svg " "<symbol id=\"${id}\" " SYMBOL "${SYMBOL}")
    string(REPLACE "</svg>" "</symbol>" SYMBOL "${SYMBOL}")
    string(REGEX REPLACE "</svg>[ \n]*$" "" DRAWING "${DRAWING}")
    set(DRAWING "${DRAWING}${SYMBOL}</svg>\n" PARENT_SCOPE)
    set(INPUTS ${INPUTS} ${file} PARENT_SCOPE)
endfunction()

read_drawing(${SOURCE} DRAWING)
embed(${RESOURCES}/paints.svg paints)

# Shapes use other shapes, so look again until nothing new turns up.
while(NOT INPUTS STREQUAL INPUTS_BEFORE)
    set(INPUTS_BEFORE ${INPUTS})
    string(REGEX MATCHALL "href=\"#[-a-z_0-9]+" IDS "${DRAWING}")
    list(TRANSFORM IDS REPLACE ".*#" "")
    foreach(ID ${IDS})
        set(SHAPE ${RESOURCES}/shapes/${ID}.svg)
        if(EXISTS ${SHAPE} AND NOT SHAPE IN_LIST INPUTS)
            embed(${SHAPE} ${ID})
        elseif(NOT DRAWING MATCHES "id=\"${ID}\"")
            message(FATAL_ERROR "${SOURCE}: no shape is named ${ID}")
        endif()
    endforeach()
endwhile()

file(WRITE ${EXPANDED} "${DRAWING}")

set(RULE ${OUTPUT}: ${INPUTS})
list(TRANSFORM RULE REPLACE " " "\\\\ ")
list(JOIN RULE " " RULE)
file(WRITE ${EXPANDED}.d "${RULE}\n")

execute_process(COMMAND ${RSVG_CONVERT} --zoom ${SCALE} --output ${OUTPUT} ${EXPANDED} COMMAND_ERROR_IS_FATAL ANY)
