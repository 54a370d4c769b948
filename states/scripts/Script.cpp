/*
 * Loads one block of script lines into instructions and runs them in order. The position index
 * carries progress between steps: Run starts instructions until one has to wait, and Update
 * resumes that one and then returns to Run.
 */
#include "states/scripts/Script.h"

#include <cstdio>
#include <strings.h>

#include "states/scripts/ScriptLineSource.h"
#include "states/scripts/ScriptTokens.h"

void Script::Parse(ScriptLineSource& source, const char* scriptName, ScriptStage& stage)
{
    std::snprintf(name, sizeof name, "%s", scriptName ? scriptName : "");
    char line[kScriptLineSize];
    while (source.ReadLine(line)) {
        ScriptTokens tokens(line);
        const char* first = tokens.Next();
        // Blank lines and lines whose first word begins with a slash are skipped.
        if (!first || first[0] == '/') continue;
        // Four characters are compared, so "END.x" closes the block too.
        if (strncasecmp(first, "end.", 4) == 0) {
            closed = true;
            return;
        }
        Instruction* instruction = CreateInstruction(first);
        if (!instruction) continue;
        instruction->Parse(tokens, stage);
        instructions.emplace_back(instruction);
        // The table's own pointer is stored because it outlives the line buffer. A keyword
        // accepted by a factory but absent from the table would put the two lists out of step.
        for (const char* keyword : kInstructionKeywords)
            if (strcasecmp(keyword, first) == 0) keywords.push_back(keyword);
    }
}

bool Script::Restart(ScriptManager& manager)
{
    position = 0;
    return Run(manager);
}

bool Script::Run(ScriptManager& manager)
{
    while (position < instructions.size()) {
        // The position stays on the waiting instruction, which is how Update finds it on the next
        // step.
        if (!instructions[position]->Start(manager)) return true;
        ++position;
    }
    return false;
}

bool Script::Update(ScriptManager& manager, float dt)
{
    if (position >= instructions.size()) return false;
    if (!instructions[position]->Update(manager, dt)) return true;
    ++position;
    // Instructions after the finished one start within the same step, so no step is lost between
    // them.
    return Run(manager);
}
