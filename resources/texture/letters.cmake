# The letters of the word field and of the keyboard. Both are shown at their natural size, which is their pixels
# over the content scale, 1536/812.

# How far each letter of Play Bold advances, in thousandths of the type size.
set(letters a b c d e f g h i j k l m n o p q r s t u v w x y z)
set(lower_advances 564 610 482 608 559 398 608 595 282 274 556 282 876 595 592 609 608 397 525 407 595 510 822 568 534 512)
set(upper_advances 668 635 597 710 610 610 705 728 296 445 683 580 889 751 728 627 740 668 606 595 699 664 985 677 644 612)

# 21-point type, once the field has shrunk it to 0.4.
set(field_scale 0.0993)
# 38 x 50 points, which fills the bubble above a pressed key.
set(key_scale 2.45)

foreach(letter lower upper IN ZIP_LISTS letters lower_advances upper_advances)
    string(TOUPPER ${letter} capital)
    picture(letter_lower_${letter} family/field_letter letter=${letter} advance=${lower} SCALE ${field_scale})
    picture(letter_upper_${capital} family/field_letter letter=${capital} advance=${upper} SCALE ${field_scale})
    picture(letter_light_lower_${letter} family/key_letter letter=${letter} SCALE ${key_scale})
endforeach()
