// A shell header that reaches up into the program's spine, for the layer check's own test.
#pragma once
#include "app/WinMain.h"
