/*
 * Switches a slot on or off; switching on leaves type and cells alone.
 */
#include "board/Group.h"

namespace qx {

void Group::setActive(bool isActive, int id, int blockColor) {
    active = isActive;
    groupId = id;
    color = blockColor;
    if (active) return;
    type = Type::Plain;
    tiles.clear();
}

}  // namespace qx
