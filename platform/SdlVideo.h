// Shared start of SDL's video subsystem for the layers that need it.
#pragma once

bool EnsureSdlVideo();
