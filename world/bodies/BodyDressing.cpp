/*
 * Holds the one program-wide dressing pointer, null until one is installed.
 */
#include "world/bodies/BodyDressing.h"

BodyDressing* g_BodyDressing = nullptr;
