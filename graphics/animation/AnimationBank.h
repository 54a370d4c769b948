// Every animation clip of a match or a drill in 141 numbered slots (0 to 123 the
// athletes, 124 to 140 the referee), loaded from the two index files, with the five
// locomotion tables the athletes start moving by. While it exists it scales the
// athletes' gait speeds by the difficulty.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/MoveAnimChoice.h"
#include "graphics/animation/MoveAnimEntry.h"
#include "shell/maths/Maths.h"

class Animator;

constexpr int kMoveListCount = 5;

class AnimationBank {
public:
    // Builds the locomotion tables and scales g_GaitSpeeds by 1 + (difficulty - 2) x 0.075.
    AnimationBank();
    // Frees the tables and divides the gait speeds by the factor the constructor applied.
    ~AnimationBank();
    AnimationBank(const AnimationBank&) = delete;
    AnimationBank& operator=(const AnimationBank&) = delete;

    // Loading: "LOADING.KBO" from the athletes' folder fills slots 0 to 123,
    // "LOADING.QNF" from the referee's folder slots 124 to 140, each clip from
    // "<folder>\<name>.qnm". Missing or invalid files leave their slots empty.
    void Load(const char* athleteFolder, const char* refereeFolder);
    void Release();
    void FreeMoveLists();

    // Queries
    AnimationClip* GetClip(int index) const;  // null for an empty slot or a bad index
    int16_t RandomIdleAnimation(bool calm) const;
    // The first row of a locomotion list that fits the target as the athlete sees it.
    void FindMoveAnimation(int list, const Animator& athlete, const Vec3& targetPoint,
                           MoveAnimChoice& choice) const;

    // The factor applied to the gait speeds (kept so that destruction undoes exactly it).
    float GaitFactor() const { return gaitFactor; }

    // State
    // Called after each index record while loading (the play states redraw their
    // loading overlay there); null calls nothing.
    void (*onClipLoaded)() = nullptr;
    std::array<std::vector<MoveAnimEntry>, kMoveListCount> moveLists;
    std::array<std::unique_ptr<AnimationClip>, kBankSlotCount> slots;

private:
    void LoadIndex(const char* folder, bool referee);

    float gaitFactor = 1.0f;
    bool gaitScaled = false;
};
