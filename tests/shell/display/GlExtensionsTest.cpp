/*
 * Runs the extension check against a made-up driver, so no window or context is needed. A test
 * sets the four global switches, adjusts a FakeDriver, calls Check and then looks at the switches
 * and the global entry points. The main rule is that a switch and its entry points agree: all set
 * when it is on, all null when it is off. Switches and pointers outlive a test, so each test that
 * depends on them sets them first.
 */
#include "shell/display/GlExtensions.h"

#include "shell/display/RenderSwitches.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Paired by index with kMinimumLimits. The FakeDriver constructor walks both with a fixed 7, so an
// added query needs a new minimum and a new loop bound.
const GLenum kLimitQueries[] = {
    GL_MAX_PROGRAM_NATIVE_INSTRUCTIONS_ARB, GL_MAX_PROGRAM_NATIVE_TEMPORARIES_ARB,
    GL_MAX_PROGRAM_NATIVE_PARAMETERS_ARB,   GL_MAX_PROGRAM_NATIVE_ATTRIBS_ARB,
    GL_MAX_PROGRAM_NATIVE_ADDRESS_REGISTERS_ARB, GL_MAX_PROGRAM_LOCAL_PARAMETERS_ARB,
    GL_MAX_PROGRAM_ENV_PARAMETERS_ARB,
};
// The smallest values that still keep vertex programs on; one less in any case tested below, such
// as 71 instead of 72, turns them off.
const GLint kMinimumLimits[] = {79, 7, 78, 9, 1, 3, 72};

// The two literals are joined as they stand, so the space at the end of the first keeps two names
// apart.
const char* const kAllExtensions =
    "GL_ARB_multitexture GL_ARB_vertex_buffer_object GL_ARB_texture_compression GL_ARB_vertex_program "
    "GL_EXT_draw_range_elements GL_EXT_separate_specular_color";

// A driver that has every entry point except those named missing.
struct FakeDriver {
    std::string extensions = kAllExtensions;
    // A query with no entry here is reported as 0.
    std::map<GLenum, GLint> limits;
    std::vector<std::string> missing;
    // Records each name asked for, including the missing ones, and keeps growing over several
    // checks until a test clears it.
    std::vector<std::string> lookedUp;

    FakeDriver()
    {
        for (int i = 0; i < 7; ++i) limits[kLimitQueries[i]] = kMinimumLimits[i];
    }

    // Passes the driver's current fields to CheckGLExtensions and returns its result. The
    // callbacks hold this and the extension text points into the driver, so all of it has to stay
    // in place during the call.
    bool Check()
    {
        GlExtensionQueries queries;
        queries.extensions = extensions.c_str();
        queries.lookup = [this](const char* name) -> void* {
            lookedUp.push_back(name);
            for (const std::string& gone : missing)
                if (gone == name) return nullptr;
            // Its address serves as every entry point found. It only has to differ from null, and
            // the pointers set from it must never be called.
            static int anything;
            return &anything;
        };
        queries.vertexProgramLimit = [this](GLenum query) {
            auto found = limits.find(query);
            return found == limits.end() ? 0 : found->second;
        };
        return CheckGLExtensions(queries);
    }
};

// The entry points that belong to a switch.
std::vector<void*> EntryPointsOf(const bool* which)
{
    // The pointers have different function types, so each is turned into void* to fit one vector.
    auto as = [](auto pointer) { return reinterpret_cast<void*>(pointer); };
    // The switch is recognised by its address and not by its value, so this works whether it is on
    // or off.
    if (which == &g_UseVertexBuffers)
        return {as(glBindBufferARB), as(glGenBuffersARB), as(glBufferDataARB), as(glDeleteBuffersARB),
                as(glBufferSubDataARB)};
    if (which == &g_UseVertexPrograms)
        return {as(glVertexAttribPointerARB),   as(glEnableVertexAttribArrayARB), as(glDisableVertexAttribArrayARB),
                as(glProgramStringARB),         as(glBindProgramARB),             as(glDeleteProgramsARB),
                as(glGenProgramsARB),           as(glProgramEnvParameter4fARB),   as(glProgramLocalParameter4fARB),
                as(glGetProgramivARB)};
    if (which == &g_UseDrawRangeElements) return {as(glDrawRangeElementsEXT)};
    // Texture compression ends here: no entry points are tied to it.
    return {};
}

// Every entry point of the switch is set when it is on and null when it is off.
void ExpectEntryPointsFollow(const bool* which, const char* what)
{
    for (void* pointer : EntryPointsOf(which)) EXPECT_EQ(pointer != nullptr, *which) << what;
}

void ExpectAllEntryPointsFollow(const char* what)
{
    for (const bool* which : {&g_UseVertexBuffers, &g_UseVertexPrograms, &g_UseDrawRangeElements})
        ExpectEntryPointsFollow(which, what);
}

void SetSwitches(bool on)
{
    g_UseVertexBuffers = g_UseTextureCompression = g_UseVertexPrograms = g_UseDrawRangeElements = on;
}

}  // namespace

TEST(GlExtensions, EveryFeatureOfferedKeepsEverySwitch)
{
    SetSwitches(true);
    FakeDriver driver;
    EXPECT_TRUE(driver.Check());
    EXPECT_TRUE(g_UseVertexBuffers && g_UseTextureCompression && g_UseVertexPrograms && g_UseDrawRangeElements);
    // Five for buffers, ten for vertex programs and one for ranged elements, each looked up once.
    EXPECT_EQ(driver.lookedUp.size(), 5u + 10u + 1u);
    ExpectAllEntryPointsFollow("every switch on");
}

TEST(GlExtensions, EachMissingPieceClearsItsSwitch)
{
    // Each case spoils one thing: an empty string or a lowLimit of 0 means that part stays whole.
    // cleared points to the one switch that must go off.
    struct Case {
        const char* what;
        std::string removedExtension;
        std::string missingEntry;
        GLenum lowLimit;
        bool* cleared;
    };
    const Case cases[] = {
        {"no vertex programs", "GL_ARB_vertex_program", "", 0, &g_UseVertexPrograms},
        {"no program entry point", "", "glGetProgramivARB", 0, &g_UseVertexPrograms},
        {"71 environment parameters", "", "", GL_MAX_PROGRAM_ENV_PARAMETERS_ARB, &g_UseVertexPrograms},
        {"78 instructions", "", "", GL_MAX_PROGRAM_NATIVE_INSTRUCTIONS_ARB, &g_UseVertexPrograms},
        {"unreported attributes", "", "", GL_MAX_PROGRAM_NATIVE_ATTRIBS_ARB, &g_UseVertexPrograms},
        {"no buffer objects", "GL_ARB_vertex_buffer_object", "", 0, &g_UseVertexBuffers},
        {"no buffer entry point", "", "glBufferSubDataARB", 0, &g_UseVertexBuffers},
        {"no compression", "GL_ARB_texture_compression", "", 0, &g_UseTextureCompression},
        {"no ranged elements", "GL_EXT_draw_range_elements", "", 0, &g_UseDrawRangeElements},
        {"no ranged entry point", "", "glDrawRangeElementsEXT", 0, &g_UseDrawRangeElements},
    };
    for (const Case& c : cases) {
        SetSwitches(true);
        // Fills the pointers first. If they were null from the start, the test could not tell
        // whether a failed check resets them.
        FakeDriver().Check();  // every entry point found before this driver's check
        FakeDriver driver;
        // The name must be in the full list, since erase throws when find gives npos.
        if (!c.removedExtension.empty())
            driver.extensions.erase(driver.extensions.find(c.removedExtension), c.removedExtension.size());
        if (!c.missingEntry.empty()) driver.missing.push_back(c.missingEntry);
        // Removing the attribute limit makes it read as 0, a limit the driver does not report. The
        // others drop by one, so 79 instructions become 78.
        if (c.lowLimit == GL_MAX_PROGRAM_NATIVE_ATTRIBS_ARB) driver.limits.erase(c.lowLimit);
        else if (c.lowLimit) driver.limits[c.lowLimit] -= 1;
        driver.Check();
        EXPECT_FALSE(*c.cleared) << c.what;
        // The sum counts the switches still on. Three of four shows that the fault cleared its own
        // switch and no other.
        int on = g_UseVertexBuffers + g_UseTextureCompression + g_UseVertexPrograms + g_UseDrawRangeElements;
        EXPECT_EQ(on, 3) << c.what;
        ExpectAllEntryPointsFollow(c.what);
    }
}

TEST(GlExtensions, SwitchesOffStayOffAndLookNothingUp)
{
    SetSwitches(true);
    // Leaves the entry points set, so the check with all switches off has something to null.
    FakeDriver().Check();
    SetSwitches(false);
    FakeDriver driver;
    driver.Check();
    EXPECT_TRUE(driver.lookedUp.empty());
    ExpectAllEntryPointsFollow("every switch off");
    EXPECT_FALSE(g_UseVertexBuffers || g_UseTextureCompression || g_UseVertexPrograms || g_UseDrawRangeElements);

    // BUFFER 0 alone: none of the buffer entry points is asked for.
    SetSwitches(true);
    g_UseVertexBuffers = false;
    driver.lookedUp.clear();
    driver.Check();
    // All five buffer entry points have "Buffer" in their names and no vertex program or ranged
    // one does, so the text alone tells them apart.
    for (const std::string& name : driver.lookedUp) EXPECT_EQ(name.find("Buffer"), std::string::npos) << name;
    EXPECT_FALSE(g_UseVertexBuffers);
    EXPECT_TRUE(g_UseVertexPrograms);
}

TEST(GlExtensions, SeparateSpecularColourOnlyWhenOffered)
{
    FakeDriver driver;
    // The result follows the specular extension alone: it is false without it, and true when
    // nothing else is offered.
    driver.extensions = "GL_ARB_multitexture";
    EXPECT_FALSE(driver.Check());
    driver.extensions = "GL_EXT_separate_specular_color";
    EXPECT_TRUE(driver.Check());
}
