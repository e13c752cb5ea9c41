# The colours of Quorlix. A drawing names one as @night@ or @pink_light@.

# Space, from the deepest shadow to the brightest panel.
set(abyss "#05061f")
set(night "#0b0f3a")
set(navy "#141a5c")
set(indigo "#222b8a")
set(royal "#3547c4")

# The robot's shell, and anything else of metal.
set(steel_light "#f4f8ff")
set(steel "#b9c6ee")
set(steel_dark "#6674b8")

# hue(<name> <light> <plain> <dark> <deep>): a highlight, the colour itself, its shade, and a ground for light text.
macro(hue name light plain dark deep)
    set(${name}_light ${light})
    set(${name} ${plain})
    set(${name}_dark ${dark})
    set(${name}_deep ${deep})
endmacro()

# The four blocks. Each light tone is the colour of the block's word.
hue(green "#95ffab" "#2fe57f" "#0f9a5c" "#06382f")
hue(pink "#ff98e1" "#ff4fb8" "#bd2088" "#4a0c46")
hue(purple "#ca6dff" "#9a45ff" "#5d22c9" "#1c0a4e")
hue(yellow "#ffed71" "#ffcf2e" "#d18d0a" "#45300a")

# Frames and light, plain buttons, calls to action, danger.
hue(cyan "#c4f7ff" "#3fdcff" "#1497dc" "#08386e")
hue(blue "#9cc2ff" "#588fff" "#2a52d8" "#14237a")
hue(orange "#ffd060" "#ff9420" "#f05a14" "#9c2c0c")
hue(red "#ff9a94" "#ff4560" "#cf1a48" "#5c0a2c")

# A green dark enough for white text.
hue(jade "#8cf5b8" "#1cc470" "#0a8450" "#06382f")
