#include "shell/WinMain.h"

#include "net/NetRole.h"
#include "shell/GameState.h"
#include "tests/support/DataSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> g_Seen;

// Stands in for the menus: records the switch that brought it and quits at once.
class QuitAtOnce : public GameState {
public:
    void Init() override
    {
        id = kStateMenu;
        g_Seen.push_back(g_PreviousStateId);
    }
    bool Update(float) override { return false; }
};

GameState* MenuQuitsAtOnce(uint8_t id) { return id == kStateMenu ? new QuitAtOnce : nullptr; }

}  // namespace

TEST(ProgramStart, RunsFromTheLogosToTheMenusAndShutsDown)
{
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    SetGameStateFactory(MenuQuitsAtOnce);
    EXPECT_EQ(WinMain(), 0);
    SetGameStateFactory(nullptr);
    // The menus were built after the logos, which the first frame switched to.
    EXPECT_EQ(g_Seen, (std::vector<int>{kStateLoghi}));
    EXPECT_EQ(g_GameState, nullptr);
    EXPECT_EQ(g_NetRole, kNetRoleNone);
}
