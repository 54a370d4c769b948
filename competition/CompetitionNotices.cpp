/*
 * Keeps the installed notices by pointer; null selects the silent default, so callers need no
 * check.
 */
#include "competition/CompetitionNotices.h"

namespace {

CompetitionNotices g_NoNotices;
CompetitionNotices* g_Notices = &g_NoNotices;

}  // namespace

CompetitionNotices& GetCompetitionNotices() { return *g_Notices; }
void SetCompetitionNotices(CompetitionNotices* notices) { g_Notices = notices ? notices : &g_NoNotices; }
