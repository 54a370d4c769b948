/*
 * Defines the one view record, absent until something marks it present.
 */
#include "sim/hooks/ViewInput.h"

ViewInput g_ViewInput;
