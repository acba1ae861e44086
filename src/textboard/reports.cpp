// Composing the report messages: title line, form lines, the moves-only IG1 record, and the
// forum the editor is addressed to.
#include "textboard/reports.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "records/ig1.h"
#include "text/forms.h"

namespace kestrow {

namespace {

// Whole part of a komi as typed ("6.5" gives 6, "-5" gives -5); 0 when the text is no decimal
// number. Blanks around it are allowed; very large values are held at a billion.
long long KomiWholePart(std::string_view text) {
    // Only spaces are trimmed, so a tab or other blank around the number makes the text fail to
    // parse and count as 0.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    bool negative = false;
    // At most one sign is taken: "+3" gives 3, while "--3" fails because the second '-' is no
    // digit.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long whole = 0;
    size_t i = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Holding the value at a billion on every step keeps whole * 10 + 9 far inside long long
        // for any number of digits, so "12345678901" gives 1000000000.
        whole = std::min(whole * 10 + (text[i] - '0'), 1'000'000'000LL);
        digits = true;
    }
    // Fraction digits are only checked, never added: "6.5" gives 6, "-0.5" gives 0, and ".5"
    // counts as a number and gives 0.
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            digits = true;
        }
    }
    // A sign alone, a lone ".", or any character left after the digits makes the whole text count
    // as 0.
    if (!digits || i != text.size()) {
        return 0;
    }
    return negative ? -whole : whole;
}

std::string ReportTime(const ReportContext& context) {
    return TwoDigits(context.hour) + ":" + TwoDigits(context.minute) + ":" +
           TwoDigits(context.second);
}

ComposedReport Finish(const GameState& game, const std::string& title,
                      std::vector<std::string> form, bool boardMailTitle) {
    ComposedReport report;
    // With the board-mail title the title is not a line of the body; it reaches the user only as
    // the editor's title.
    if (!boardMailTitle) {
        report.lines.push_back(title);
    }
    report.lines.insert(report.lines.end(), form.begin(), form.end());
    const RecordText moves = WriteIg1(game, {}, false);
    report.lines.insert(report.lines.end(), moves.begin(), moves.end());
    // The fields follow MemoEditorRequest's order: caller tag, destination, the three fields (the
    // third empty), title, caption.
    report.editor = {kMainWindowCallerTag,   "Forum", "FIGOM", "18", "", title,
                     kTextBoardEditorCaption};
    return report;
}

}  // namespace

int ReportHandicapValue(const GameState& game) {
    // Division truncates toward zero: handicap 2 with komi "6.5" gives 2 - 6/10 = 2, and with
    // "-15.5" gives 2 - (-1) = 3. The clamp keeps the long long result inside int.
    const long long value = game.handicap - KomiWholePart(game.komiText) / 10;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

ComposedReport ComposeMatchReport(const GameState& game, const ReportContext& context) {
    const int v = ReportHandicapValue(game);
    const std::string value = std::to_string(v);
    // With black's button down, white's id and "*" lead. Otherwise black's id takes "*-" when v is
    // 1 or more: v=3 gives "id*-3", v=0 gives "id*0", and v=-1 gives "id*-1" through to_string's
    // own minus.
    const std::string title = context.blackToggleDown
                                  ? game.whiteId + "*" + value
                                  : game.blackId + (v >= 1 ? "*-" : "*") + value;
    const std::string rule(73, '=');
    return Finish(
        game, title,
        {rule, "日 時：" + context.date + " " + ReportTime(context), "白 番：" + game.whiteName,
         "黒 番：" + game.blackName, "結 果：", "感 想：", rule, ""},
        context.boardMailTitle);
}

ComposedReport ComposeDojoReport(const GameState& game, const ReportContext& context) {
    const int v = ReportHandicapValue(game);
    const std::string title =
        "●公式戦対局結果報告　・・・" + game.blackName + " 対 " + game.whiteName;
    // A negative v keeps its minus sign in the text.
    const std::string handicap = v == 0 ? "互先" : std::to_string(v) + "子";
    const std::string& komi = game.komiText;
    std::string komiText;
    // Only the exact text "0" takes the no-komi wording; "0.0" or " 0" goes through the colour
    // branch.
    if (komi == "0") {
        komiText = "コミなし";
    } else {
        // The komi's sign names the colour that gives it.
        const bool whiteGives = komi.starts_with('-');
        komiText = std::string(ColourName(whiteGives ? Colour::White : Colour::Black)) +
                   komi.substr(whiteGives ? 1 : 0) + "目コミだし";
    }
    std::string rule;
    for (int i = 0; i < 25; ++i) {
        rule += "－";
    }
    return Finish(game, title,
                  {rule, "対局日付：" + context.date,
                   "白　　番：" + game.whiteName + "(" + game.whiteId + ")",
                   "黒　　番：" + game.blackName + "(" + game.blackId + ")",
                   "手　　合：" + handicap + "　" + komiText, "対局結果：", rule, ""},
                  context.boardMailTitle);
}

}  // namespace kestrow
