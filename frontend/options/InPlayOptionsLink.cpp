/*
 * Keeps one program-wide link, whose two callbacks stay null until SetInPlayOptionsLink replaces
 * them.
 */
#include "frontend/options/InPlayOptionsLink.h"

namespace {
InPlayOptionsLink g_InPlayOptionsLink;
}

const InPlayOptionsLink& GetInPlayOptionsLink() { return g_InPlayOptionsLink; }
void SetInPlayOptionsLink(const InPlayOptionsLink& link) { g_InPlayOptionsLink = link; }
