// The generated bodies and the ball: the athletes' 20-bone body, the referee's 18-bone
// body and a small textured sphere.
#include "graphics/models/ModelFile.h"
#include "graphics/models/SkinnedModelFile.h"
#include "platform/Files.h"
#include "tools/mkdata/BallMeshBuilder.h"
#include "tools/mkdata/BodyMeshBuilder.h"
#include "tools/mkdata/DataWriter.h"

namespace {

bool WriteSkinned(const char* path, int boneCount, bool fixedSkeleton)
{
    ByteWriter writer;
    return SkinnedModelFile::Write(writer, fixedSkeleton, BodyMeshBuilder(boneCount).Build()) && writer.Save(path);
}

bool WriteModels()
{
    if (!MakeDirectories("Models/Woman") || !MakeDirectories("Models/Referee") || !MakeDirectories("Ball"))
        return false;
    ByteWriter ball;
    return WriteSkinned("Models/Woman/Body.qhr", 20, false) && WriteSkinned("Models/Referee/Body.qpl", 18, true) &&
           ModelFile::Write(ball, BallMeshBuilder().Build()) && ball.Save("Ball/ball.qmd");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("models", 40, WriteModels);
