/*
 * Starts text opaque white and advances both wave clocks together.
 */
#include "graphics/text/TextObject.h"

TextObject::TextObject() { colour.Set(255, 255, 255, 255); }

void TextObject::Animate(float dt)
{
    waveTime += dt;
    waveFade += dt;
}
