#pragma once

#include "campus/figure/Posture.h"

/// Everything that a figure can do.
namespace qs::motions {

// Getting about, in Gaits.cpp
extern const Motion idle, walk, run, rise, fall, land, dash, bail;
extern const Motion skateStill, skatePush, skateGlide, steerLeft, steerAhead, steerRight, reverse, accelerate;
extern const Motion hold, carry, holdBalloon;

// Expression, in Gestures.cpp
extern const Motion wave, clap, cheer, dance, laugh, heart, think, bow, throwHat;
extern const Motion handOnHip, explain, sketch, heroic, flex, tada, point;

}  // namespace qs::motions
