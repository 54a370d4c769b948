/*
 * Pairs triangles into four-cornered boards and works out how far their texture moves each frame.
 * The search goes through the triangles in order and skips those already covered by a board. The
 * scroll step keeps its state in the caller's timer and flag, and returns a change in v rather
 * than a position.
 */
#include "world/venue/SponsorBoards.h"

#include <cmath>

namespace {

constexpr float kSlice = 1.0f / 7.0f;
constexpr float kWrapPosition = 0.8333333f;
constexpr float kBottomHeight = 5.0f;

bool HasIndex(const uint16_t* triple, uint16_t index)
{
    return triple[0] == index || triple[1] == index || triple[2] == index;
}

}  // namespace

std::vector<SponsorQuad> FindSponsorQuads(const uint16_t* indices, int indexCount)
{
    std::vector<SponsorQuad> boards;
    const int triangles = indexCount / 3;
    // A board takes two triangles, so 12 indices give at most 2 boards.
    const size_t most = static_cast<size_t>(indexCount / 6);
    for (int h = 0; h < triangles && boards.size() < most; ++h) {
        const uint16_t* t = indices + 3 * h;
        bool known = false;
        for (const SponsorQuad& board : boards) {
            int matches = 0;
            for (int i = 0; i < 3; ++i)
                for (uint16_t corner : board.indices)
                    if (t[i] == corner) {
                        ++matches;
                        break;
                    }
            // Triangles 0 1 2 and 2 1 3 make board 0 1 2 3 on the first pass; the second then
            // matches three corners and is skipped.
            if (matches == 3) known = true;
        }
        if (known) continue;
        int fourth = -1;
        for (int k = 0; k < triangles && fourth < 0; ++k) {
            if (k == h) continue;
            const uint16_t* other = indices + 3 * k;
            // One shared corner is enough to make a partner; a whole shared edge is not required.
            if (!HasIndex(t, other[0]) && !HasIndex(t, other[1]) && !HasIndex(t, other[2])) continue;
            for (int i = 0; i < 3 && fourth < 0; ++i)
                if (!HasIndex(t, other[i])) fourth = other[i];
            // A partner whose corners are all h's own gives no fourth corner: look on.
        }
        if (fourth < 0) continue;
        SponsorQuad board;
        board.indices[0] = t[0];
        board.indices[1] = t[1];
        board.indices[2] = t[2];
        board.indices[3] = static_cast<uint16_t>(fourth);
        boards.push_back(board);
    }
    return boards;
}

float SponsorStartV(float y) { return y <= kBottomHeight ? kSlice : 0.0f; }

float SponsorScrollStep(float dt, float firstV, float& timer, uint8_t& scrolling)
{
    if (!scrolling) {
        timer += dt;
        if (timer >= kSponsorRestTime) {
            // The excess is carried into the scroll, though movement starts only on the next call.
            timer -= kSponsorRestTime;
            scrolling = 1;
        }
        return 0.0f;
    }
    timer += dt;
    float step = dt * kSlice;
    if (timer >= kSponsorScrollTime) {
        // Takes off the time beyond the end of the scroll, so a long frame does not overshoot.
        step -= (timer - kSponsorScrollTime) * kSlice;
        timer -= kSponsorScrollTime;
        scrolling = 0;
        // Land exactly on a slice; past the sixth slice the boards jump back to the first.
        const float position = firstV + step;
        // The limit lies between 5/7 and 6/7, so arriving at 6/7 returns the first corner to 0.
        if (position >= kWrapPosition) return -firstV;
        // Rounding stops small errors from building up: a position of 0.43 lands on 3/7.
        const float k = std::round(position * 7.0f);
        return k * kSlice - firstV;
    }
    return step;
}
