/*
 * Turns the state of the local controllers into pad messages to the host, one slot at a time. Each
 * slot remembers what it last saw, so a change goes out at once, held input is repeated on a timer
 * and idleness is told once.
 */
#include "net/match/NetPadSync.h"

#include "net/NetClient.h"
#include "shell/input/Controllers.h"

namespace {

constexpr float kPadRepeatSeconds = 0.18f;

bool SameInput(const ControllerState& a, const ControllerState& b)
{
    if (a.x != b.x || a.y != b.y) return false;
    for (int i = 0; i < kControllerButtonCount; ++i)
        if (a.button[i] != b.button[i]) return false;
    return true;
}

}  // namespace

void NetPadSync::Step(float step, NetClient& client, const uint8_t (&controllers)[4], const Vec3& view)
{
    for (int slot = 0; slot < 4; ++slot) {
        const uint8_t c = controllers[slot];
        if (c >= kLocalControllerCount) continue;
        const ControllerState& device = g_Controllers[c];
        Slot& sync = slots_[slot];
        // Slots 0 and 1 are team 0's, slots 2 and 3 team 1's; slot 3 gives team 1, athlete 1.
        const int team = slot / 2;
        if (ControllerHasInput(device)) {
            sync.timer += step;
            if (!sync.sent || !SameInput(device, sync.kept) || sync.timer >= kPadRepeatSeconds) {
                client.SendPadStatus(NetClient::EncodePad(team, slot % 2 == 1, device, view));
                sync.timer = 0.0f;
                sync.quiet = false;
            }
            sync.sent = true;
            // Kept on every step with input, sent or not, so the next comparison is against the
            // previous step.
            sync.kept = device;
        } else {
            if (!sync.quiet) {
                client.SendPadQuiet(static_cast<uint8_t>(team), static_cast<uint8_t>(slot % 2));
                sync.quiet = true;
            }
            // Makes the next input go out at once, even if it equals the kept one.
            sync.sent = false;
        }
    }
}
