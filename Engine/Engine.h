// What most game code needs. Physics, particles, drawing, text input and the services have headers of their own.
#pragma once

#include "Action.h"
#include "ColorLayer.h"
#include "Director.h"
#include "Layout.h"
#include "Log.h"
#include "Widget.h"
