/*
 * Checks the two result reports built from a game and a ReportContext. Each report yields its text
 * lines, ending in a move-record block, and a MemoEditorRequest. It also checks the handicap value
 * both reports take from the handicap and the komi text.
 */
#include "textboard/reports.h"

#include <gtest/gtest.h>

#include "engine/session.h"

namespace kestrow {
namespace {

class Reports : public ::testing::Test {
  protected:
    // The names, ids and time fields are set once. Each test then changes only the handicap, komi
    // or context flags it checks.
    void SetUp() override {
        game.komiText = "6.5";
        game.blackName = "kuro";
        game.blackId = "K1";
        game.whiteName = "shiro";
        game.whiteId = "S1";
        context.date = "2002/05/12";
        context.hour = 9;
        context.minute = 5;
        context.second = 7;
    }
    GameState game;
    ReportContext context;
    const std::string minusRule = "－－－－－－－－－－－－－－－－－－－－－－－－－";
    const std::string equalsRule = std::string(73, '=');
};

TEST_F(Reports, DojoReportOfAnEvenGame) {
    // Two moves are played through MakeMove, so the last record line lists them in report
    // coordinates.
    ASSERT_TRUE(MakeMove(game, {16, 4}, 0, MoveSource::LocalUser).played());
    ASSERT_TRUE(MakeMove(game, {4, 16}, 1, MoveSource::LocalUser).played());
    const ComposedReport report = ComposeDojoReport(game, context);
    const std::vector<std::string> expected = {
        "●公式戦対局結果報告　・・・kuro 対 shiro",
        minusRule,
        "対局日付：2002/05/12",
        "白　　番：shiro(S1)",
        "黒　　番：kuro(K1)",
        "手　　合：互先　黒6.5目コミだし",
        "対局結果：",
        minusRule,
        "",
        "INT 19 0",
        "MOV ",
        " Q04 D16 -0",
    };
    EXPECT_EQ(report.lines, expected);
    EXPECT_EQ(report.editor,
              (MemoEditorRequest{"ケストロウ", "Forum", "FIGOM", "18", "",
                                 "●公式戦対局結果報告　・・・kuro 対 shiro", "ﾃｷｽﾄ碁盤"}));
}

TEST_F(Reports, DojoHandicapAndKomiTexts) {
    struct Case {
        int handicap;
        const char* komi;
        const char* line;
    };
    // The komi sign picks the colour: a negative komi names white, without the minus. The komi
    // text itself is copied as written, so "0.0" stays and an empty text leaves nothing before 目.
    // The stone count is the handicap value (see ReportHandicapValue below): "15" with handicap 2
    // gives 2 − 1 = 1, "25.5" with no handicap gives −2, and "-12" with handicap 4 gives 5. A
    // value of 0 reads 互先.
    for (const Case c : {
             Case{3, "0", "手　　合：3子　コミなし"},
             Case{0, "-5", "手　　合：互先　白5目コミだし"},
             Case{0, "0.0", "手　　合：互先　黒0.0目コミだし"},
             Case{0, "", "手　　合：互先　黒目コミだし"},
             Case{2, "15", "手　　合：1子　黒15目コミだし"},
             Case{0, "25.5", "手　　合：-2子　黒25.5目コミだし"},
             Case{4, "-12", "手　　合：5子　白12目コミだし"},
         }) {
        game.handicap = c.handicap;
        game.komiText = c.komi;
        EXPECT_EQ(ComposeDojoReport(game, context).lines[5], c.line) << "komi " << c.komi;
    }
}

TEST_F(Reports, MatchReportForm) {
    const ComposedReport report = ComposeMatchReport(game, context);
    const std::vector<std::string> expected = {
        "K1*0",         equalsRule,    "日 時：2002/05/12 09:05:07",
        "白 番：shiro", "黒 番：kuro", "結 果：",
        "感 想：",      equalsRule,    "",
        "INT 19 0",     "MOV ",        " -0"};
    EXPECT_EQ(report.lines, expected);
    EXPECT_EQ(report.editor.title, "K1*0");
    EXPECT_EQ(report.editor.destination, "Forum");
}

TEST_F(Reports, MatchTitleByTheBlackButtonAndTheHandicapValue) {
    struct Case {
        bool blackDown;
        int handicap;
        const char* komi;
        const char* title;
    };
    // With the black button up, the title is black's id, '*', and the value with a minus put
    // before it when positive; a value of −2 prints only its own sign. With the button down, it is
    // white's id and the value as is. The komi "abc" counts as 0.
    for (const Case c : {
             Case{false, 2, "0", "K1*-2"},
             Case{false, 0, "6.5", "K1*0"},
             Case{false, 0, "-15", "K1*-1"},  // a reverse komi of 15 raises the value
             Case{false, 0, "20", "K1*-2"},   // V = -2 prints its own sign
             Case{true, 2, "0", "S1*2"},
             Case{true, 0, "abc", "S1*0"},
         }) {
        game.handicap = c.handicap;
        game.komiText = c.komi;
        context.blackToggleDown = c.blackDown;
        EXPECT_EQ(ComposeMatchReport(game, context).lines[0], c.title) << c.komi;
    }
}

TEST_F(Reports, BoardMailTitleKeepsTheTitleOutOfTheText) {
    // With the board-mail title on, the title line moves out of the text into editor.title, so
    // both reports open with their rule line.
    context.boardMailTitle = true;
    const ComposedReport dojo = ComposeDojoReport(game, context);
    EXPECT_EQ(dojo.lines[0], minusRule);
    EXPECT_EQ(dojo.editor.title, "●公式戦対局結果報告　・・・kuro 対 shiro");
    const ComposedReport match = ComposeMatchReport(game, context);
    EXPECT_EQ(match.lines[0], equalsRule);
    EXPECT_EQ(match.editor.title, "K1*0");
}

TEST(ReportHandicap, KomiIsTruncatedTowardZeroBeforeDividing) {
    GameState game;
    game.handicap = 5;
    struct Case {
        const char* komi;
        int value;
    };
    // The value is the handicap minus the komi, cut toward zero, divided by 10 in integer
    // division. For example "19.5" gives 19, then 1, so 5 − 1 = 4, and "-10" gives 5 + 1 = 6.
    // Unreadable komi counts as 0, and an overflowing one still gives the finite value of the last
    // case.
    for (const Case c :
         {Case{"6.5", 5}, Case{"9.9", 5}, Case{"10", 4}, Case{"19.5", 4}, Case{"-9.5", 5},
          Case{"-10", 6}, Case{"", 5}, Case{"x", 5}, Case{"99999999999999999999", -99999995}}) {
        game.komiText = c.komi;
        EXPECT_EQ(ReportHandicapValue(game), c.value) << c.komi;
    }
}

}  // namespace
}  // namespace kestrow
