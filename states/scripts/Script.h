// One named cut-scene: its instructions in file order and the one in progress.
#pragma once
#include <memory>
#include <vector>

#include "states/scripts/Instruction.h"

class ScriptLineSource;

constexpr int kScriptNameSize = 20;

class Script {
public:
    // Loading: the name (cut to 19 characters), then the block's lines up to its "end."
    // or the end of the source.
    void Parse(ScriptLineSource& source, const char* scriptName, ScriptStage& stage);
    // Running: from the first instruction; true while one is still in progress.
    bool Restart(ScriptManager& manager);
    // Starts instructions in order while they finish at once.
    bool Run(ScriptManager& manager);
    bool Update(ScriptManager& manager, float dt);

    const char* Name() const { return name; }
    size_t Count() const { return instructions.size(); }
    // Whether the block ended with "end." (not by the end of its file).
    bool Closed() const { return closed; }

    // State
    std::vector<std::unique_ptr<Instruction>> instructions;
    std::vector<const char*> keywords;  // beside instructions: each one's keyword
    size_t position = 0;
    char name[kScriptNameSize] = {};
    bool closed = false;
};
