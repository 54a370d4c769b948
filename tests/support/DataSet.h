// The generated data set that the tests of the installed game run on.
#pragma once
#include "tests/support/TempDir.h"

// Copies the whole generated data set into dir (so a test may change or write it).
void CopyDataSet(const TempDir& dir);
