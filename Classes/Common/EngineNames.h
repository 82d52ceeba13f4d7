// The engine's names that the game uses all the time, without their namespace.
#pragma once

#include "Engine/Engine.h"

using engine::Color, engine::Rect, engine::Size, engine::Vec2;
using engine::make, engine::Ref, engine::WeakRef;

using engine::Button, engine::ImageView, engine::Label, engine::LoadingBar, engine::TouchPhase, engine::Widget;
using engine::ColorLayer, engine::loadLayout, engine::Node, engine::Sprite;

using engine::Action, engine::after, engine::call, engine::delay, engine::removeSelf;
using engine::easeIn, engine::easeInOut, engine::easeOut;
using engine::fadeIn, engine::fadeOut, engine::fadeTo, engine::tintTo;
using engine::moveBy, engine::moveTo, engine::rotateBy, engine::rotateTo, engine::scaleTo;
using engine::repeat, engine::repeatForever, engine::sequence, engine::spawn;

using engine::currentLanguage, engine::director, engine::Language;

// In lower case it would clash with the logarithm.
namespace Log = engine::log;
