# The board and its blocks. A cell is 40 points square.

set(block_hues green pink purple yellow)
set(block_patterns stripes dots plain waves)

foreach(cells RANGE 1 8)
    math(EXPR width "${cells} * 40")
    foreach(hue pattern IN ZIP_LISTS block_hues block_patterns)
        picture(tile2_${hue}_x${cells} family/tile width=${width} hue=${hue} pattern=${pattern})
    endforeach()
    picture(tile_select_x${cells} family/tile_select width=${width})
    picture(tile_light_fg_x${cells} family/tile_light width=${width})
endforeach()

foreach(hue ${block_hues})
    picture(lightning_${hue} family/icon shape=lightning hue=${hue} width=23 height=23)
    picture(gift2_${hue} family/icon shape=box hue=${hue} width=23 height=23)
endforeach()
picture(mission_lightning family/icon shape=lightning hue=yellow width=26 height=26)

picture(board_active family/board_light hue=cyan SCALE 2)
picture(board_inactive family/board_light hue=red SCALE 2)
