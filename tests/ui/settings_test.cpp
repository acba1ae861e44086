// The settings file: defaults, the integer rule, the key rules, the window state, the history,
// the round trip through the file and the atomic save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "test_support.h"
#include "text/cp932.h"
#include "ui/core/settings.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;

// Data folder handed to every parse; the default picture and sound paths are built under it, as
// the bgFile and stoneWav checks show.
const fs::path kData = "/opt/kestrow-data";

// A fresh folder under the test's own KESTROW_HOME.
class SettingsFile : public ::testing::Test {
  protected:
    // Each test gets a folder named after itself under KESTROW_HOME, wiped before it is created,
    // so files left by an earlier run cannot change the result.
    void SetUp() override {
        const char* home = std::getenv("KESTROW_HOME");
        ASSERT_NE(home, nullptr) << "tests run with KESTROW_HOME set";
        m_folder = fs::path(home) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    // Write permission is given back before removing, because FailedSaveLeavesTheOldFile makes the
    // folder 0555 and remove_all could then fail to delete the file inside it.
    void TearDown() override {
        ::chmod(m_folder.c_str(), 0755);
        fs::remove_all(m_folder);
    }
    // Folder for the current test; set in SetUp and used only by the SettingsFile tests.
    fs::path m_folder;
};

// Binary mode writes the bytes unchanged, so "\r\n" reaches the file as two bytes; an existing
// file is truncated.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Parsing empty text leaves every field at its default; "wsNomal" is a status that StartsMaximised
// does not take as maximised.
TEST(SettingsParse, EmptyFileGivesEveryDefault) {
    const Settings s = ParseSettings("", kData);
    EXPECT_EQ(s.top, 104);
    EXPECT_EQ(s.left, 286);
    EXPECT_EQ(s.height, 543);
    EXPECT_EQ(s.width, 704);
    EXPECT_EQ(s.mainColor, 8454143);
    EXPECT_EQ(s.blackColor, 0);
    EXPECT_EQ(s.whiteColor, 16777215);
    EXPECT_EQ(s.charColor, 0);
    EXPECT_EQ(s.bgFile, (kData / "Goban.jpg").string());
    EXPECT_EQ(s.stoneWav, (kData / "Stone1.Wav").string());
    EXPECT_EQ(s.defRo, 19);
    EXPECT_EQ(s.status, "wsNomal");
    EXPECT_FALSE(StartsMaximised(s));
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(s.barVisible, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(s.barTop, (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(s.barLeft, (std::array<int, 3>{11, 30, 50}));
    EXPECT_EQ(s.panel2Width, 224);
    EXPECT_EQ(s.panel3Width, 323);
    EXPECT_FALSE(s.openMemo || s.opt1 || s.opt2 || s.n23);
    EXPECT_EQ(s.textBoardStyle, 1);
    EXPECT_EQ(s.history, HistoryList{});
}

// Comparing the whole Settings proves that a single known key changes that field and nothing else.
TEST(SettingsParse, PositionAloneChangesOnlyThePosition) {
    Settings expected = ParseSettings("", kData);
    expected.position = 1;
    EXPECT_EQ(ParseSettings("Position=1\r\n", kData), expected);
}

// An empty value is kept as an empty string, meaning no picture or sound, while a missing key
// keeps the shipped path under kData.
TEST(SettingsParse, EmptyPictureKeyMeansNoPictureAndMissingKeyTheShippedOne) {
    EXPECT_EQ(ParseSettings("BGfile=\r\n", kData).bgFile, "");
    EXPECT_EQ(ParseSettings("StoneWav=\r\n", kData).stoneWav, "");
    EXPECT_EQ(ParseSettings("Top=1\r\n", kData).bgFile, (kData / "Goban.jpg").string());
}

// Each line gives Top and the value expected; 104 is the default, so any rejected value falls back
// to it.
TEST(SettingsParse, IntegerRule) {
    struct Case {
        const char* line;
        int top;
    };
    const Case cases[] = {
        {"Top=-20", -20}, {"Top=+20", 104}, {"Top=-", 104},         {"Top=", 104},
        {"Top=12x", 104}, {"Top= 5", 104},  {"Top=0007", 7},        {"Top=99999999999", 104},
        {"Top=1e3", 104}, {"TOP=33", 33},   {"top=33\ntop=44", 33},
    };
    // Accepted: a leading minus, leading zeros ("0007" gives 7) and a key in any case ("TOP");
    // rejected: a plus sign, a blank, trailing text, an exponent, a bare sign and a value too
    // large for int. With two Top lines the first one wins, 33 and not 44.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSettings(c.line, kData).top, c.top) << c.line;
    }
    // Opt1 is set only by the integer 1; "yes" leaves it false.
    EXPECT_FALSE(ParseSettings("Opt1=yes", kData).opt1);
    EXPECT_TRUE(ParseSettings("Opt1=1", kData).opt1);
    // Bar2 is turned off by 0, while the unreadable "x" leaves it visible, as it is by default.
    EXPECT_FALSE(ParseSettings("Bar2=0", kData).barVisible[1]);
    EXPECT_TRUE(ParseSettings("Bar2=x", kData).barVisible[1]);
}

// The CP932 comment line is skipped as it has no "=", and a lone "\r" also ends a line, so
// mainCOLOR and the next key are both read.
TEST(SettingsParse, KeysAndValuesAreTakenAsWritten) {
    // Blanks around "=" belong to the key or the value; only the first "=" splits.
    const Settings s = ParseSettings(
        "設定ファイルでございます。(^o^)\r\nTop =5\r\nMyName= 山田 \r\nMyID=a=b\r\n"
        "mainCOLOR=255\rテキスト碁盤=3\nN23=true\n",
        kData);
    // "Top " with its trailing blank does not match Top, so the default 104 stays.
    EXPECT_EQ(s.top, 104);
    EXPECT_EQ(s.myName, " 山田 ");
    EXPECT_EQ(s.myId, "a=b");
    EXPECT_EQ(s.mainColor, 255);
    EXPECT_EQ(s.textBoardStyle, 3);
    // Only "True" as written sets N23; the lowercase "true" leaves it false.
    EXPECT_FALSE(s.n23);
    EXPECT_TRUE(ParseSettings("N23=True", kData).n23);
}

// Out-of-range values do not always go back to the default: DefRo 40 gives 19 and style 7 gives 1,
// but Position 4 gives 1 and Position -1 gives 2.
TEST(SettingsParse, OutOfRangeValuesFallBackToUsableOnes) {
    EXPECT_EQ(ParseSettings("DefRo=40", kData).defRo, 19);
    EXPECT_EQ(ParseSettings("DefRo=abc", kData).defRo, 19);
    EXPECT_EQ(ParseSettings("DefRo=13", kData).defRo, 13);
    EXPECT_EQ(ParseSettings("テキスト碁盤=7", kData).textBoardStyle, 1);
    EXPECT_EQ(ParseSettings("Position=2", kData).position, 2);
    EXPECT_EQ(ParseSettings("Position=4", kData).position, 1);
    EXPECT_EQ(ParseSettings("Position=-1", kData).position, 2);
}

// 200 a's and 100 b's are cut to 255 bytes, measured in CP932.
TEST(SettingsParse, TextsAreCutAt255Bytes) {
    const std::string name(200, 'a');
    const Settings s = ParseSettings("MyName=" + name + std::string(100, 'b'), kData);
    EXPECT_EQ(Cp932Width(s.myName), 255);
    // 254 x's leave one byte, too few for the first kanji (two bytes in CP932), so the cut falls
    // before it and no character is split.
    EXPECT_EQ(ParseSettings("MyID=" + std::string(254, 'x') + "囲碁", kData).myId.size(), 254u);
}

// The history keys run from MenuFile13 to MenuFile28; the empty MenuFile14 and the repeated
// "/a.IG1" in MenuFile16 are dropped, and the rest are packed to the front in key order.
TEST(SettingsParse, HistoryKeepsOrderAndDropsGapsAndRepeats) {
    const Settings s = ParseSettings(
        "MenuFile13=/a.IG1\r\nMenuFile14=\r\nMenuFile15=/b.IG1\r\nMenuFile16=/a.IG1\r\n"
        "MenuFile28=/z.sgf\r\n",
        kData);
    HistoryList expected{};
    expected[0] = "/a.IG1";
    expected[1] = "/b.IG1";
    expected[2] = "/z.sgf";
    EXPECT_EQ(s.history, expected);
}

// Arguments after the state are top, left, height and width; when maximised, the bounds read at
// start-up (50, 60, 700, 900) are written, not the screen size.
TEST(SettingsWindowState, MaximisedKeepsTheBoundsReadAtStartUp) {
    Settings s = ParseSettings("Top=50\r\nLeft=60\r\nHeight=700\r\nWidth=900\r\n", kData);
    StoreWindowState(s, WindowState::Maximised, 0, 0, 1024, 1280);
    const std::string text = FormatSettings(s);
    EXPECT_NE(text.find("\r\nTop=50\r\nLeft=60\r\nHeight=700\r\nWidth=900\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nStatus=Maximam\r\n"), std::string::npos);
    EXPECT_TRUE(StartsMaximised(ParseSettings(text, kData)));

    // Minimised stores "Minimam" and also keeps the old bounds, so top stays 50.
    StoreWindowState(s, WindowState::Minimised, 1, 2, 3, 4);
    EXPECT_EQ(s.status, "Minimam");
    EXPECT_EQ(s.top, 50);
    // Only the normal state takes the given bounds.
    StoreWindowState(s, WindowState::Normal, 10, 20, 400, 500);
    EXPECT_EQ(s.status, "Normal");
    EXPECT_EQ((std::array<int, 4>{s.top, s.left, s.height, s.width}),
              (std::array<int, 4>{10, 20, 400, 500}));
    EXPECT_FALSE(StartsMaximised(s));
}

// Each key is searched for from where the previous one was found, so the test fails if any key is
// out of order; entries ending in "\r\n" also pin an empty value.
TEST(SettingsFormat, WritesEveryKeyInOrder) {
    Settings s = ParseSettings("", kData);
    s.history[0] = "/r.IG1";
    const std::string text = FormatSettings(s);
    const char* keys[] = {"設定ファイルでございます。(^o^)\r\n",
                          "Top=104",
                          "Left=286",
                          "Height=543",
                          "Width=704",
                          "MainColor=8454143",
                          "BlackColor=0",
                          "WhiteColor=16777215",
                          "CharColor=0",
                          "BGfile=/opt/kestrow-data/Goban.jpg",
                          "DefRo=19",
                          "FirstDir=\r\n",
                          "StoneWav=/opt/kestrow-data/Stone1.Wav",
                          "Status=wsNomal",
                          "Position=0",
                          "Bar1=1",
                          "Bar2=1",
                          "Bar3=1",
                          "Bar1Top=2",
                          "Bar2Top=2",
                          "Bar3Top=2",
                          "Bar1Left=11",
                          "Bar2Left=30",
                          "Bar3Left=50",
                          "Panel2Width=224",
                          "Panel3Width=323",
                          "OpenMemo=0",
                          "Opt1=0",
                          "Opt2=0",
                          "テキスト碁盤=1",
                          "MyName=\r\n",
                          "MyID=\r\n",
                          "N23=False",
                          "MenuFile13=/r.IG1\r\n",
                          "MenuFile14=\r\n",
                          "MenuFile28=\r\n"};
    size_t at = 0;
    for (const char* key : keys) {
        const size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " after " << at;
        // The position is kept at the match rather than moved past it, so a key that directly
        // follows the previous one is still found.
        at = found;
    }
    // The 13 characters are "MenuFile28=\r\n", so the text ends with the last history line and
    // nothing follows it.
    EXPECT_EQ(text.substr(text.size() - 13), "MenuFile28=\r\n");
}

// Splits at "\n" only, so each line keeps its "\r"; lines are only compared with each other, so
// that does no harm.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every field away from its default, each value one the reader keeps as it is.
Settings EveryFieldChanged() {
    // Starts from a default-constructed Settings, so every field read back is one set below.
    Settings s;
    // A negative value checks that the leading minus survives the round trip.
    s.top = -20;
    s.left = 7;
    s.height = 600;
    s.width = 800;
    s.mainColor = 0x123456;
    s.blackColor = 0x010203;
    s.whiteColor = 0xFEFDFC;
    s.charColor = 0x0000FF;
    // Paths with kanji check the UTF-8 to CP932 conversion in both directions.
    s.bgFile = "/home/山田/碁盤.jpg";
    s.defRo = 13;
    s.firstDir = "/棋譜/";
    s.stoneWav = "/snd/石.wav";
    s.status = "Maximam";
    s.position = 2;
    s.barVisible = {false, false, false};
    s.barTop = {3, 30, 58};
    s.barLeft = {12, 300, 0};
    s.panel2Width = 2;
    s.panel3Width = 400;
    s.openMemo = true;
    s.opt1 = true;
    s.opt2 = true;
    s.textBoardStyle = 4;
    // Half-width katakana are one byte each in CP932 but three in UTF-8.
    s.myName = "ｶﾀｶﾅ太郎";
    s.myId = "GHB01234";
    s.n23 = true;
    // Each slot gets a different, non-empty name, so the reader drops none of them as a gap or a
    // repeat.
    for (int i = 0; i < kHistorySize; ++i) {
        s.history[i] = "/棋譜/" + std::to_string(i) + ".IG1";
    }
    return s;
}

TEST(SettingsFormat, ReadingWhatWasWrittenGivesEveryFieldBack) {
    const Settings changed = EveryFieldChanged();
    const Settings defaults = ParseSettings("", kData);
    // The fixture changes every key: each line but the comment differs from the default one.
    const std::vector<std::string> changedLines = SplitLines(FormatSettings(changed));
    const std::vector<std::string> defaultLines = SplitLines(FormatSettings(defaults));
    // Both outputs have the same number of lines, so the formatter writes the same set of keys
    // whatever the values.
    ASSERT_EQ(changedLines.size(), defaultLines.size());
    // The loop starts at 1 to skip the comment line; every other line must differ, so the round
    // trip below really tests each key rather than one that only matches its default.
    for (size_t i = 1; i < changedLines.size(); ++i) {
        EXPECT_NE(changedLines[i], defaultLines[i]);
    }
    EXPECT_EQ(ParseSettings(FormatSettings(changed), kData), changed);
    // The same with every field at its default.
    EXPECT_EQ(ParseSettings(FormatSettings(defaults), kData), defaults);
}

// An empty sound path and mixed bar visibility are added so that those cases go through the file
// too.
TEST_F(SettingsFile, RoundTripThroughTheFileInCp932) {
    Settings s = EveryFieldChanged();
    s.stoneWav = "";
    s.barVisible = {false, true, false};
    const fs::path file = m_folder / "Kestrow.ini";
    ASSERT_TRUE(saveSettings(s, file).ok);
    EXPECT_EQ(loadSettings(file, kData), s);
    // On disk the text is CP932, the Japanese comment first.
    const std::string bytes = test::ReadFileBytes(file);
    const std::string comment = Utf8ToCp932("設定ファイルでございます。(^o^)\r\n").bytes;
    EXPECT_EQ(bytes.substr(0, comment.size()), comment);
    // Japanese text in CP932 is not valid UTF-8, so this shows the file was converted and not
    // written as UTF-8.
    EXPECT_FALSE(IsValidUtf8(bytes));
}

// Korean characters have no CP932 form, yet the value read back equals the one saved.
TEST_F(SettingsFile, ValueOutsideCp932IsKeptWhole) {
    Settings s = ParseSettings("", kData);
    s.firstDir = "/home/user/바둑/";
    const fs::path file = m_folder / "Kestrow.ini";
    ASSERT_TRUE(saveSettings(s, file).ok);
    EXPECT_EQ(loadSettings(file, kData).firstDir, "/home/user/바둑/");
}

// Loading a file that does not exist gives the same result as parsing empty text.
TEST_F(SettingsFile, MissingFileGivesDefaultsAndSaveCreatesTheFolder) {
    EXPECT_EQ(loadSettings(m_folder / "none.ini", kData), ParseSettings("", kData));
    const fs::path file = m_folder / "new" / "sub" / "Kestrow.ini";
    // Two folder levels that do not exist yet are created by the save.
    ASSERT_TRUE(saveSettings(ParseSettings("", kData), file).ok);
    EXPECT_TRUE(fs::is_regular_file(file));
}

// Saving into a folder the user cannot write to fails, says why, and leaves the old file alone.
TEST_F(SettingsFile, FailedSaveLeavesTheOldFile) {
    const fs::path file = m_folder / "Kestrow.ini";
    WriteBytes(file, "Top=7\r\n");
    // A 0555 folder lets nobody but the superuser create a file in it, so the save's new file
    // cannot be made.
    ASSERT_EQ(::chmod(m_folder.c_str(), 0555), 0);
    Settings s = ParseSettings("", kData);
    s.top = 99;
    if (::geteuid() != 0) {
        const SaveResult result = saveSettings(s, file);
        EXPECT_FALSE(result.ok);
        // The error must hold the text saying the file cannot be created, not only report failure.
        EXPECT_NE(result.error.find("を作成できません"), std::string::npos) << result.error;
    } else {
        // The superuser may write anywhere: save as an ordinary user in a child process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group is changed first, because after setuid the process may no longer change
            // it; exit code 3 means the ids could not be dropped.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                _exit(3);
            }
            const SaveResult result = saveSettings(s, file);
            // _exit skips exit handlers and stdio buffers copied from the parent; codes: 0 failed
            // with the reason, 1 saved, 2 failed without the reason.
            _exit(result.ok ? 1
                            : (result.error.find("を作成できません") != std::string::npos ? 0 : 2));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved anyway, 2: no reason, 3: no user";
    }
    // The old content is unchanged and the folder holds one entry, so no partial or temporary file
    // is left behind.
    EXPECT_EQ(test::ReadFileBytes(file), "Top=7\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, SaveReplacesTheFileAndKeepsItsPermissions) {
    const fs::path file = m_folder / "Kestrow.ini";
    WriteBytes(file, "Top=7\r\n");
    // 0600 differs from the usual default mode, so keeping it shows the save copied the
    // permissions.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    Settings s = ParseSettings("", kData);
    s.top = 99;
    ASSERT_TRUE(saveSettings(s, file).ok);
    EXPECT_EQ(loadSettings(file, kData).top, 99);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Only the settings file remains in the folder after the replacing save.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
  public:
    // The old value is copied before setenv, since the pointer returned by getenv may not stay
    // valid after the change; a null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        if (old) {
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if there was none; locals are destroyed in
    // reverse order, so nested objects undo their changes in turn.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

  private:
    // Only the pointer is stored, so the name must outlive the object; string literals are used
    // here.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Order shown: KESTROW_HOME is used as it is, then XDG_CONFIG_HOME plus "kestrow", then HOME plus
// ".config/kestrow"; the settings file is Kestrow.ini in the user folder.
TEST(SettingsFolders, UserFolderFollowsTheEnvironment) {
    {
        ScopedEnv home("KESTROW_HOME", "/tmp/kestrow-home-test");
        EXPECT_EQ(UserFolder(), fs::path("/tmp/kestrow-home-test"));
        EXPECT_EQ(SettingsFilePath(), fs::path("/tmp/kestrow-home-test/Kestrow.ini"));
    }
    // Declared at function scope, so KESTROW_HOME stays unset for the rest of the test.
    ScopedEnv noHome("KESTROW_HOME", nullptr);
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/xdg-config-test");
        EXPECT_EQ(UserFolder(), fs::path("/tmp/xdg-config-test/kestrow"));
    }
    ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    ScopedEnv userHome("HOME", "/tmp/home-test");
    EXPECT_EQ(UserFolder(), fs::path("/tmp/home-test/.config/kestrow"));

    // A writable Kestrow.ini beside the program makes the program's folder the user folder.
    const fs::path exeFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = exeFolder / "Kestrow.ini";
    WriteBytes(beside, "");
    EXPECT_EQ(UserFolder(), exeFolder);
    // The file is removed so that later tests find the user folder from the environment again.
    fs::remove(beside);
}

// The path is printed on failure to show where the shipped files were looked for.
TEST(SettingsFolders, DataFolderHoldsTheShippedFiles) {
    EXPECT_TRUE(fs::is_regular_file(DataFolder() / "Goban.jpg")) << DataFolder();
    EXPECT_TRUE(fs::is_regular_file(DataFolder() / "Stone1.Wav")) << DataFolder();
}

// Without the file, the settings picture is not chosen and the result is empty; once the file is
// written, it is chosen.
TEST_F(SettingsFile, BoardLookChoices) {
    const fs::path picture = m_folder / "own.jpg";
    WriteBytes(picture, "x");
    Settings s = ParseSettings("", kData);
    s.bgFile = (m_folder / "general.bmp").string();
    BoardSettings board;
    EXPECT_EQ(ChooseBoardPicture(s, board), "");
    WriteBytes(s.bgFile, "x");
    EXPECT_EQ(ChooseBoardPicture(s, board), s.bgFile);
    // The board's own picture wins when its file exists; if it is gone, the settings picture is
    // used again.
    board.pictureFile = picture.string();
    EXPECT_EQ(ChooseBoardPicture(s, board), picture.string());
    board.pictureFile = (m_folder / "gone.jpg").string();
    EXPECT_EQ(ChooseBoardPicture(s, board), s.bgFile);

    s.mainColor = 1;
    s.blackColor = 2;
    s.whiteColor = 3;
    s.charColor = 4;
    // Only a readable board colour takes over: "255" does, while an empty or unreadable text falls
    // back to the settings colour, and the text colour always comes from charColor here.
    board.backgroundColour = "255";
    board.whiteColour = "";
    board.blackColour = "x";
    const BoardColours colours = EffectiveBoardColours(s, board);
    EXPECT_EQ(colours.background, 255);
    EXPECT_EQ(colours.black, 2);
    EXPECT_EQ(colours.white, 3);
    EXPECT_EQ(colours.text, 4);

    // With the flag set, the two given colours are swapped in the result; the first member is
    // 0x0000FF and the last 0 in both cases.
    EXPECT_EQ(MakeStoneColours(10, 20, true), (StoneColours{0x0000FF, 20, 10, 0}));
    EXPECT_EQ(MakeStoneColours(10, 20, false), (StoneColours{0x0000FF, 10, 20, 0}));
}

}  // namespace
}  // namespace kestrow
