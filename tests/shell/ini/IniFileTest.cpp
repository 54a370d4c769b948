/*
 * Checks the settings file from its syntax to its saving. Most tests write scrambled text to a
 * temporary directory, load it into the fixture's IniFile, read or change values, and compare
 * either the values or the unscrambled file. Others build an IniFile in memory with AddSection and
 * AddKey. Lookups ignore case and see the first match, and a getter that rejects a value also
 * changes what a later save writes.
 */
#include "shell/ini/IniFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/support/ScrambledFiles.h"
#include "tests/support/TempDir.h"

namespace {

// The whole file unscrambled.
std::string ReadUnscrambled(const std::string& path)
{
    // OpenScrambledRead supplies the key for this file, and the bytes are then decoded one by one
    // in file order. A file that cannot be opened gives a marker text, so that it cannot pass for
    // an empty one.
    ScrambleKey key;
    FILE* file = OpenScrambledRead(path.c_str(), key);
    if (!file) return "<unreadable>";
    std::string text;
    // c is an int so that EOF stays distinct from a byte of 255.
    for (int c; (c = fgetc(file)) != EOF;) text += static_cast<char>(ScrambleByte(static_cast<uint8_t>(c), key));
    fclose(file);
    return text;
}

class IniFileTest : public ::testing::Test {
protected:
    // A fixed seed makes everything drawn from the game's random numbers repeat from run to run.
    void SetUp() override { SeedRandom(7); }

    // Goes through a real file, so the path set here stays with ini. A second call loads into the
    // same object and replaces what it held.
    bool LoadText(const std::string& text, const std::string& name = "test.ini")
    {
        WriteScrambledFile(dir.File(name), text);
        ini.SetFile(dir.File(name).c_str());
        return ini.Load();
    }

    // Keeps a missing key (nullopt) apart from an empty value, and compares text instead of
    // pointers.
    std::optional<std::string> Value(const char* section, const char* key)
    {
        const char* value = ini.GetValue(section, key);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // Declared before ini, so it is destroyed after it.
    TempDir dir;
    IniFile ini;
};

TEST_F(IniFileTest, SyntaxRules)
{
    const std::string text =
        "Before=1\n"
        "// [Comment]\n"
        "\n"
        "x\n"
        "[Graphics]\n"
        "Device=Mesa\n"
        " Reso lution = 3\n"
        "Empty=\n"
        "No equals sign here\n"
        "Note=a // b \n"
        "Dup=first\n"
        "dup=second\n"
        "Path=C=D\n"
        "[GRAPHICS]\n"
        "Late=1\n"
        "[Broken\n"
        "Orphan=1\n"
        "[Sound]\n"
        "Volume=7\n"
        "//Volume=8\n";
    ASSERT_TRUE(LoadText(text));
    // Graphics, GRAPHICS and Sound: a repeated name counts as a section of its own, while the
    // commented header and the one without a closing bracket do not count.
    EXPECT_EQ(ini.sectionCount, 3);

    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"graphics", "DEVICE", "Mesa"},
        {"Graphics", "Resolution", " 3"},
        {"Graphics", "Reso lution", std::nullopt},
        {"Graphics", "Empty", ""},
        {"Graphics", "Noequalssignhere", std::nullopt},
        {"Graphics", "Note", "a // b "},
        {"Graphics", "Dup", "first"},
        {"Graphics", "Path", "C=D"},
        {"Graphics", "Late", std::nullopt},    // only the first same-named section is seen
        {"Graphics", "Orphan", std::nullopt},  // "[Broken" is ignored, Orphan joins [GRAPHICS]
        {"Graphics", "Before", std::nullopt},
        {"Broken", "Orphan", std::nullopt},
        {"Sound", "Volume", "7"},
        {"Comment", "x", std::nullopt},
        {"Nowhere", "Device", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, OverlongLinesAndFieldsAreCut)
{
    // 200 characters: left out whole, so that its tail cannot pass for a key of its
    // own; a line of 149 characters with its line end is still read.
    const std::string longLine = "A=" + std::string(147, 'x') + "B=" + std::string(49, 'y') + "\n";
    // 2 + 146 characters and the line end make 149, the longest line that is read. Its value is
    // then cut to 101 characters.
    const std::string longestLine = "C=" + std::string(146, 'z') + "\n";
    const std::string longSection(60, 's');
    const std::string longKey(50, 'k');
    ASSERT_TRUE(LoadText("[" + longSection + "]\n" + longLine + longestLine + longKey + "=v\nLast=lost"));
    // The section name of 60 characters is kept as its first 39, and the key of 50 as its first
    // 37, so lookups use the cut names.
    EXPECT_EQ(Value(longSection.substr(0, 39).c_str(), "A"), std::nullopt);
    EXPECT_EQ(Value(longSection.substr(0, 39).c_str(), "B"), std::nullopt);
    EXPECT_EQ(Value(longSection.substr(0, 39).c_str(), "C"), std::string(101, 'z'));
    EXPECT_EQ(Value(longSection.substr(0, 39).c_str(), longKey.substr(0, 37).c_str()), "v");
    EXPECT_EQ(Value(longSection.substr(0, 39).c_str(), "Last"), std::nullopt);  // no line end

    IniFile other;
    // The path is cut to 259 characters and still accepted; a null path is refused.
    EXPECT_TRUE(other.SetFile(std::string(400, 'p').c_str()));
    EXPECT_EQ(strlen(other.path), 259u);
    EXPECT_FALSE(other.SetFile(nullptr));
}

TEST_F(IniFileTest, TypedGettersValidateAndWriteTheDefaultBack)
{
    // A result of zero counts as a number only if the text begins with the digit 0. "0x10" is thus
    // a valid 0, while "x", "-0" and " 0" are replaced by the default.
    enum Kind { Int8, UInt8, Int16, Int32, Float };
    struct Case {
        const char* text;
        Kind kind;
        double expected;
        bool valid;
        const char* textAfter;
    } cases[] = {
        {"0", Int32, 0, true, "0"},
        {"0x10", Int32, 0, true, "0x10"},
        {"3abc", Int32, 3, true, "3abc"},
        {"x", Int32, -1, false, "-1"},
        {" 3", Int8, 3, true, " 3"},
        {" 3", UInt8, 3, true, " 3"},
        {" 3", Int16, 3, true, " 3"},
        {" 3", Int32, 3, true, " 3"},
        {" 3", Float, 3, true, " 3"},
        {" 0", Int32, -1, false, "-1"},
        {"-0", Int32, -1, false, "-1"},
        {"-0", UInt8, 7, false, "7"},
        {"300", UInt8, 44, true, "300"},
        {"300", Int8, 44, true, "300"},
        {"200", Int8, -56, true, "200"},
        {"-5", UInt8, 251, true, "-5"},
        {"256", UInt8, 7, false, "7"},
        {"70000", Int16, 4464, true, "70000"},
        {"99999999999", Int32, 2147483647, true, "99999999999"},
        {"-99999999999", Int32, -2147483648.0, true, "-99999999999"},
        {"2.25", Float, 2.25, true, "2.25"},
        {"-1.5e2", Float, -150, true, "-1.5e2"},
        {"0.5", Float, 0.5, true, "0.5"},
        {".5", Float, 0.5, true, ".5"},
        {".5", Int32, -1, false, "-1"},
        {".0", Float, 1.5, false, "1.500"},
        {"x", Float, 1.5, false, "1.500"},
        {"nan", Float, 1.5, false, "1.500"},
        {"inf", Float, 1.5, false, "1.500"},
        {"-INF", Float, 1.5, false, "1.500"},
        {"1e39", Float, 1.5, false, "1.500"},
        {"0x1p3", Float, 0, true, "0x1p3"},
    };
    for (const Case& c : cases) {
        IniFile file;
        file.AddSection("Opt");
        file.AddKey("Value", c.text);
        // A double holds every value of the five types exactly, so one comparison serves them all.
        double out = 0;
        bool valid = false;
        switch (c.kind) {
        case Int8: { int8_t v = 0; valid = file.GetInt8("opt", "value", v, -1); out = v; break; }
        case UInt8: { uint8_t v = 0; valid = file.GetUInt8("opt", "value", v, 7); out = v; break; }
        case Int16: { int16_t v = 0; valid = file.GetInt16("opt", "value", v, -1); out = v; break; }
        case Int32: { int32_t v = 0; valid = file.GetInt32("opt", "value", v, -1); out = v; break; }
        case Float: { float v = 0; valid = file.GetFloat("opt", "value", v, 1.5f); out = v; break; }
        }
        EXPECT_EQ(valid, c.valid) << c.text << " kind " << c.kind;
        EXPECT_EQ(out, c.expected) << c.text << " kind " << c.kind;
        // Accepted text stays as it was typed, even "300" read as 44; refused text is replaced by
        // the default.
        EXPECT_STREQ(file.GetValue("Opt", "Value"), c.textAfter) << c.text << " kind " << c.kind;
    }
}

TEST_F(IniFileTest, MissingKeysStayMissing)
{
    ASSERT_TRUE(LoadText("[Opt]\nKnown=1\n"));
    int32_t out = 5;
    // The caller gets the default, but the key is not created, and the setters below do not create
    // it either. The saved file at the end shows this.
    EXPECT_FALSE(ini.GetInt32("Opt", "Unknown", out, 9));
    EXPECT_EQ(out, 9);
    EXPECT_FALSE(ini.SetInt32("Opt", "Unknown", 3));
    EXPECT_FALSE(ini.SetString("Other", "Known", "3"));
    char text[8] = "junk";
    // A null default empties the buffer instead of leaving the old text. The longer default is cut
    // to 7 characters to leave room for the terminator.
    EXPECT_FALSE(ini.GetString("Opt", "Unknown", text, sizeof text, nullptr));
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(ini.GetString("Opt", "Unknown", text, sizeof text, "a long default"));
    EXPECT_STREQ(text, "a long ");
    ASSERT_TRUE(ini.Save(dir.File("out.ini").c_str()));
    EXPECT_EQ(ReadUnscrambled(dir.File("out.ini")), "[Opt]\nKnown=1\n\n");
}

TEST_F(IniFileTest, SettersWriteCLocaleText)
{
    ASSERT_TRUE(LoadText("[A]\nI8=0\nU8=0\nI16=0\nI32=0\nF=0\nS=0\n"));
    EXPECT_TRUE(ini.SetInt8("A", "I8", -128));
    EXPECT_TRUE(ini.SetUInt8("A", "U8", 255));
    EXPECT_TRUE(ini.SetInt16("A", "I16", -32768));
    EXPECT_TRUE(ini.SetInt32("A", "I32", INT32_MIN));
    EXPECT_TRUE(ini.SetFloat("A", "F", -2.0005f));
    // A stored value has the same limit of 101 characters as a loaded one.
    EXPECT_TRUE(ini.SetString("A", "S", std::string(200, 'z').c_str()));
    EXPECT_STREQ(ini.GetValue("A", "I8"), "-128");
    EXPECT_STREQ(ini.GetValue("A", "U8"), "255");
    EXPECT_STREQ(ini.GetValue("A", "I16"), "-32768");
    EXPECT_STREQ(ini.GetValue("A", "I32"), "-2147483648");
    EXPECT_STREQ(ini.GetValue("A", "F"), "-2.000");  // the float is just below -2.0005
    EXPECT_EQ(std::string(ini.GetValue("A", "S")), std::string(101, 'z'));
    // Room for three characters and the terminator.
    char text[4];
    EXPECT_TRUE(ini.GetString("a", "s", text, sizeof text, "d"));
    EXPECT_STREQ(text, "zzz");
}

TEST_F(IniFileTest, SetStringKeepsOneLineSoASavedValueAddsNoKeys)
{
    ASSERT_TRUE(LoadText("[NET_OPTIONS]\nplayer=Ann\nserver=x\n[CHEAT]\nsuit=1\n"));
    // The value ends at its first line break, whether \n or \r. Kept in full, the rest would be
    // read as a section or a key of its own at the next load.
    EXPECT_TRUE(ini.SetString("NET_OPTIONS", "player", "Bob\n[CHEAT]\nsuit=41"));
    EXPECT_TRUE(ini.SetString("NET_OPTIONS", "server", "host\r\nsuit=41"));
    EXPECT_STREQ(ini.GetValue("NET_OPTIONS", "player"), "Bob");
    EXPECT_STREQ(ini.GetValue("NET_OPTIONS", "server"), "host");
    ASSERT_TRUE(ini.Save(dir.File("out.ini").c_str()));
    EXPECT_EQ(ReadUnscrambled(dir.File("out.ini")), "[NET_OPTIONS]\nplayer=Bob\nserver=host\n\n[CHEAT]\nsuit=1\n\n");
}

TEST_F(IniFileTest, SaveWritesTheSyntaxAndLoadsBack)
{
    IniFile built;
    built.AddSection("Graphics");
    built.AddKey("Device", "Mesa GL");
    built.AddKey("Depth", "x");
    built.AddSection("Empty");
    int32_t depth = 0;
    // "x" is not a number, so the call returns false and stores the default as text. That is why
    // the saved file has Depth=16.
    EXPECT_FALSE(built.GetInt32("Graphics", "Depth", depth, 16));
    ASSERT_TRUE(built.Save(dir.File("saved.ini").c_str()));
    // After a save no section is left open for AddKey.
    EXPECT_EQ(built.cursor, nullptr);
    EXPECT_EQ(ReadUnscrambled(dir.File("saved.ini")), "[Graphics]\nDevice=Mesa GL\nDepth=16\n\n[Empty]\n\n");
    // The temporary file must not remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir.File("saved.ini.tmp")));

    ini.SetFile(dir.File("saved.ini").c_str());
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.sectionCount, 2);
    EXPECT_TRUE(ini.GetInt32("GRAPHICS", "depth", depth, 0));
    EXPECT_EQ(depth, 16);
}

TEST_F(IniFileTest, LoadReplacesAndReportsFilesWithoutSections)
{
    ASSERT_TRUE(LoadText("[First]\nA=1\n", "first.ini"));
    // Set by hand to show that Load clears the flag again.
    ini.loaded = true;
    ASSERT_TRUE(LoadText("[Second]\nB=2\n", "second.ini"));
    EXPECT_FALSE(ini.loaded);
    EXPECT_EQ(ini.sectionCount, 1);
    EXPECT_EQ(Value("First", "A"), std::nullopt);
    EXPECT_EQ(Value("Second", "B"), "2");

    // A file with keys but no section makes Load fail, and the sections of the earlier file are
    // gone as well.
    EXPECT_FALSE(LoadText("A=1\nB=2\n", "nosection.ini"));
    EXPECT_EQ(ini.sections, nullptr);
    ini.SetFile(dir.File("missing.ini").c_str());
    EXPECT_FALSE(ini.Load());
    int8_t out = 0;
    EXPECT_FALSE(ini.GetInt8("A", "B", out, 4));
    EXPECT_EQ(out, 4);
    // Saving nothing over a file would lose it: the file stays as it was.
    dir.WriteBytes("blank.ini", "kept");
    // This ini holds no sections after the failed load.
    EXPECT_FALSE(ini.Save(dir.File("blank.ini").c_str()));
    EXPECT_EQ(dir.ReadBytes("blank.ini"), "kept");
}

TEST_F(IniFileTest, FillMissingAddsOnlyWhatTheFileLacks)
{
    ASSERT_TRUE(LoadText("[graphics]\ndevice=2\n\n[Mine]\nX=1\n\n"));
    IniFile defaults;
    defaults.AddSection("GRAPHICS");
    defaults.AddKey("Device", "0");
    defaults.AddKey("Resolution", "0");
    defaults.AddSection("ENGINE");
    defaults.AddKey("PROGRAM", "1");
    // True means that something was added. Device keeps the file's 2, Resolution joins the
    // existing [graphics] under its old spelling, and ENGINE goes to the end. A second call finds
    // nothing to add and returns false.
    EXPECT_TRUE(ini.FillMissing(defaults));
    EXPECT_EQ(Value("GRAPHICS", "Device"), "2");
    EXPECT_EQ(Value("GRAPHICS", "Resolution"), "0");
    EXPECT_EQ(Value("ENGINE", "PROGRAM"), "1");
    EXPECT_EQ(Value("Mine", "X"), "1");
    EXPECT_EQ(ini.sectionCount, 3);
    EXPECT_FALSE(ini.FillMissing(defaults));
    // Added keys are set and saved like the others.
    EXPECT_TRUE(ini.SetInt32("ENGINE", "PROGRAM", 0));
    ASSERT_TRUE(ini.Save(dir.File("test.ini").c_str()));
    EXPECT_EQ(ReadUnscrambled(dir.File("test.ini")),
              "[graphics]\ndevice=2\nResolution=0\n\n[Mine]\nX=1\n\n[ENGINE]\nPROGRAM=0\n\n");
}

TEST_F(IniFileTest, FailedSaveLeavesTheOldFile)
{
    // 90 characters make the file far longer than the 16 bytes allowed below, so the save cannot
    // finish.
    ASSERT_TRUE(LoadText("[Keep]\nValue=" + std::string(90, 'v') + "\n", "keep.ini"));
    const std::string before = dir.ReadBytes("keep.ini");
    ini.SetString("Keep", "Value", "changed");

    // The temporary file cannot be created.
    EXPECT_FALSE(ini.Save(dir.File("missing/keep.ini").c_str()));

    // The writes fail part way (the file size limit is below the file's size).
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // The signal would end the process by default. While it is ignored, the write returns an error
    // that Save can see.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, so the process may raise it again.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = ini.Save(dir.File("keep.ini").c_str());
    // Restored before any check, since the limit covers every file this process writes, a test
    // report included.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(dir.ReadBytes("keep.ini"), before);
    // A failed save has to remove its temporary file as well as spare the old one.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    EXPECT_FALSE(ini.Save(nullptr));
}

}  // namespace
