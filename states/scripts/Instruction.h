// One step of a cut-scene script. Each kind reads its arguments from the rest of its
// line when the script is loaded, acts when the script reaches it, and may keep the
// script waiting over later steps.
#pragma once

class ScriptManager;
class ScriptStage;
class ScriptTokens;

class Instruction {
public:
    virtual ~Instruction() = default;

    // Reads the arguments that follow the keyword on its line (missing ones read as 0).
    virtual void Parse(ScriptTokens& tokens, ScriptStage& stage) = 0;
    // Acts; true when finished at once, false when Update must run on later steps.
    virtual bool Start(ScriptManager& manager) = 0;
    // One later step of a waiting instruction; true when finished.
    virtual bool Update(ScriptManager& /*manager*/, float /*dt*/) { return true; }
};

// The instruction of a keyword (letter case aside), or null for a word that is none.
Instruction* CreateInstruction(const char* keyword);
// The 34 keywords, in the order of the manual.
constexpr int kInstructionKindCount = 34;
extern const char* const kInstructionKeywords[kInstructionKindCount];

// One kind's factory per family, as the table asks them (null for a word of another family).
Instruction* CreateCameraInstruction(const char* keyword);
Instruction* CreateBallInstruction(const char* keyword);
Instruction* CreateAthleteInstruction(const char* keyword);
Instruction* CreateReplayInstruction(const char* keyword);
Instruction* CreatePresentationInstruction(const char* keyword);
