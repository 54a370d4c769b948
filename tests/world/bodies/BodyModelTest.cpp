#include <gtest/gtest.h>

#include "sim/teamfiles/PlayerInfo.h"
#include "world/bodies/BodyModel.h"

TEST(BodyModel, StartsWithNothingBuilt)
{
    BodyModel body;
    EXPECT_EQ(body.shadowCountdown, 255);
    EXPECT_EQ(body.lookBlend, -1.0f);
    EXPECT_EQ(body.body, nullptr);
    PlayerInfo record;
    body.Build(false, &record, nullptr, nullptr);
    EXPECT_EQ(body.info, &record);
}
