/*
 * Turns a script keyword into a new instruction by asking the family factories in turn, and holds
 * the keyword list that Script uses to label what it has loaded.
 */
#include <initializer_list>

#include "states/scripts/Instruction.h"

// The array size is fixed by kInstructionKindCount, so a list shorter than the count would end in
// null pointers, which Script::Parse would hand to strcasecmp.
const char* const kInstructionKeywords[kInstructionKindCount] = {
    "BallLaunchToPoint",
    "BallLaunchToPlayer",
    "BallSetPos",
    "BallTeam",
    "Camera",
    "CameraBall",
    "CameraBall2",
    "CameraPlayer",
    "CameraPlayer2",
    "CameraTeam",
    "CameraType",
    "Fade",
    "InterfaceMessage",
    "Look",
    "LookBall",
    "LookBall2",
    "LookPlayer",
    "LookPlayer2",
    "LookTeam",
    "PlayerMove",
    "PlayerMove2",
    "PlayerSetPos",
    "PlayerSetPos2",
    "PlayerShow",
    "PlayerStartAnim",
    "PlaySound",
    "RefereeStartAnim",
    "ReplayPause",
    "ReplayRewind",
    "ReplaySetPos",
    "ReplayStart",
    "Wait",
    "WaitPlayer",
    "WaitReplay",
};

Instruction* CreateInstruction(const char* keyword)
{
    if (!keyword) return nullptr;
    // The first factory to return an instruction wins, and the caller owns the result.
    for (auto factory : {CreateCameraInstruction, CreateBallInstruction, CreateAthleteInstruction,
                         CreateReplayInstruction, CreatePresentationInstruction})
        if (Instruction* instruction = factory(keyword)) return instruction;
    return nullptr;
}
