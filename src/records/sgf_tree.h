// The first stage of SGF reading: a tokenizer that turns SGF text into nodes and properties and
// keeps the main line (the first variation at every branch) of the first game tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

struct SgfProperty {
    std::string id;                   // upper-case letters only ("AB", "KM")
    std::vector<std::string> values;  // unescaped
};

struct SgfNode {
    std::vector<SgfProperty> properties;
    // The property's first value, or nullptr when the node does not have it.
    const std::string* find(std::string_view id) const;
};

struct SgfMainLine {
    std::vector<SgfNode> nodes;
    std::string error;  // empty when the text held a game tree
};

// Parses the first game tree of the text. Text before the tree and after it is skipped, and so
// are stray characters between properties; a value cut off by the end of the text is an error.
// A tree that opens with a property instead of ";" starts its first node there.
SgfMainLine ParseSgfMainLine(std::string_view text);

}  // namespace kestrow
