# Props, currencies, gifts and the wheel's prizes.

set(props hammer magic_wand refresh tip)
set(prop_shapes prop_hammer prop_wand prop_refresh prop_bulb)
set(prop_hues cyan pink green yellow)
foreach(prop shape hue IN ZIP_LISTS props prop_shapes prop_hues)
    picture(prop_${prop} family/icon shape=${shape} width=48 height=48)
    picture(prop_${prop}_highlight family/icon_highlight shape=${shape} hue=${hue})
    picture(game_${prop} family/prop_button shape=${shape} hue=${hue} light=0)
    picture(game_${prop}_highlight family/prop_button shape=${shape} hue=${hue} light=.5)
endforeach()
picture(game_currency family/prop_button shape=gold_coins hue=orange light=0)
picture(game_currency_highlight family/prop_button shape=gold_coins hue=orange light=.5)

picture(currency family/icon shape=gold_coin width=16 height=22)
picture(currency_large family/icon shape=gold_coin width=96 height=124)
# It also flies at half its natural size, which is then 25 x 33 points.
picture(currency_mini family/icon shape=gold_coin width=32 height=42)
picture(sapphire family/icon shape=gem width=26 height=27)

picture(gift family/icon shape=box hue=red width=48 height=48)
foreach(hue blue pink purple)
    picture(daily_${hue}_box family/daily_box hue=${hue})
endforeach()

# Shown at two thirds of their natural size, which is then 53 points.
set(wheel_prizes magic_wood hammer dollar dollars diamond diamonds)
set(wheel_shapes prop_wand prop_hammer one_banknote banknotes gold_coin gold_coins)
foreach(prize shape IN ZIP_LISTS wheel_prizes wheel_shapes)
    picture(wheel_${prize} family/icon shape=${shape} width=50 height=50)
endforeach()
