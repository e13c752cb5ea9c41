#pragma once

// The part of the engine that every screen is written in, under its short names. Buttons and labels keep their
// namespace, because the kit has its own.

#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

using engine::Color, engine::Rect, engine::Size, engine::Vec2;
using engine::construct, engine::make;
using engine::Director, engine::Node, engine::Sprite;

using engine::kBlack, engine::kClear, engine::kWhite;
using engine::kBottom, engine::kBottomLeft, engine::kBottomRight;
using engine::kCenter, engine::kLeft, engine::kRight;
using engine::kTop, engine::kTopLeft, engine::kTopRight;

using engine::ActionPtr, engine::after, engine::call, engine::delay;
using engine::bezierTo, engine::moveBy, engine::moveTo, engine::resizeTo;
using engine::easeSineInOut, engine::rotateBy, engine::rotateTo, engine::scaleTo;
using engine::fadeIn, engine::fadeOut, engine::fadeTo;
using engine::repeatForever, engine::sequence, engine::spawn;
