// The cloth's cell constraints, the costliest part of the net's relaxation.
#pragma once
#include "world/net/Net.h"

constexpr float kNetRestLengthSquared = 4.0f;  // grid and antenna points are 2 units apart

// Two passes, row by row and column by column, of each cell (r, c): the vertical link
// below it (rows 0 and 4 pull only the inner point, from the tape or band) and the link
// to its right neighbour. On x86 they run with AVX where the processor has it and
// allowAvx is left true, with SSE otherwise; elsewhere in that order one cell at a time.
// Every way gives the same results to the bit.
void RelaxNetCells(Vec3 (&grid)[kNetRows][kNetColumns], bool allowAvx = true);
// The same passes in their plain order, a cell at a time: what RelaxNetCells must equal.
void RelaxNetCellsInOrder(Vec3 (&grid)[kNetRows][kNetColumns]);
