// Large texts for the memo editor's benchmarks: a long message of mixed Japanese and ASCII
// lines, and a 19 x 19 text board with a comment beside every row, repeated down the text.
#pragma once

#include <string>

#include "memo/memo_lines.h"

namespace kestrow {

// Lines of mixed Japanese and ASCII text, a third of them longer than the line width.
inline MemoLines MessageText(int count) {
    const std::string pieces[] = {
        "今日の対局は黒番で、序盤から大模様を張りました。",
        "White answered at the 3-3 point, ",
        "ｱｲｳｴｵ半角カナも混ざります。",
    };
    MemoLines lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int k = 0; k <= i % 5; ++k) {
            line += pieces[(i + k) % 3];
        }
        lines.push_back(i % 7 == 6 ? std::string() : line);
    }
    return lines;
}

// A 19 x 19 neat text board with a long comment beside every row, repeated down the text.
inline MemoLines BoardText(int count) {
    MemoLines lines;
    lines.reserve(static_cast<size_t>(count));
    lines.push_back("黒3手Q-04まで　ハマ　黒0目　白0目");
    lines.push_back("　ＡＢＣＤＥＦＧＨＪＫＬＭＮＯＰＱＲＳＴ　");
    std::string edge;
    for (int x = 0; x < 19; ++x) {
        edge += "┼";
    }
    for (int row = 1; static_cast<int>(lines.size()) < count; row = row % 19 + 1) {
        const std::string label = (row < 10 ? "0" : "") + std::to_string(row);
        lines.push_back(label + edge + "　" + "この石は厚みを活かした好手です。白は苦しい。");
    }
    return lines;
}

}  // namespace kestrow
