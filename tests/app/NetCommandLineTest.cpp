// Where network play searches and hosts, from the command line: the options are
// taken beside the quick-start ones, and a missing or bad value is refused.
#include "app/QuickStart.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "tests/net/NetSessionFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

bool Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "dunaveer");
    QuickStart start;
    return ParseQuickStart(static_cast<int>(args.size()), const_cast<char**>(args.data()), start);
}

}  // namespace

TEST(NetCommandLine, TheSearchAddressAndPortAreTakenAndBadValuesRefused)
{
    // A session on this machine's loopback address is found where the options say.
    const uint16_t port = FreeLoopbackPort();
    const std::string portText = std::to_string(port);
    ASSERT_TRUE(Parse({"--net-search", "127.0.0.1", "--net-port", portText.c_str(), "--net-bind", "127.0.0.1"}));
    g_NetServer.SetSessionName("HERE");
    ASSERT_EQ(g_NetServer.Host(), 0);
    g_NetClient.Create();
    ASSERT_EQ(g_NetClient.ToggleEnumHosts(), 0);
    bool found = false;
    for (int i = 0; i < 1000 && !found; ++i) {
        for (const HostListEntry& entry : g_NetClient.HostList()) found |= entry.sessionName == "HERE";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    g_NetClient.Close();
    g_NetServer.Close();
    EXPECT_TRUE(found);

    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--net-port", "0"}, false},    {{"--net-port", "65536"}, false},  {{"--net-port", "12x"}, false},
        {{"--net-port"}, false},         {{"--net-search"}, false},         {{"--net-search", ""}, false},
        {{"--net-port", "65535"}, true}, {{"--net-bind", "0.0.0.0"}, true}, {{"--net-sarch", "1.2.3.4"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.args), c.ok) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
}
