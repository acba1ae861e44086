// The first stage of SGF reading: a tokenizer that turns the bytes of an SGF file into nodes and
// properties and keeps the main line (the first variation at every branch) of the first game tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/charset.h"

namespace kestrow {

struct SgfProperty {
    std::string id;                   // upper-case letters only ("AB", "KM")
    std::vector<std::string> values;  // unescaped, still in the file's bytes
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

// Parses the first game tree of the bytes. Text before the tree and after it is skipped, and so
// are stray characters between properties; a value cut off by the end of the text is an error.
// A tree that opens with a property instead of ";" starts its first node there.
// "[", "]" and "\" are found in the raw bytes. In a set whose two-byte characters may end in "\"
// or "]" (CP932, GB18030, Big5) such a second byte belongs to its character, except a "]" after
// which the tree goes on (a property, a value, a node or a variation): that "]" ends the value,
// so a name in another set read by mistake never swallows the rest of the file.
SgfMainLine ParseSgfMainLine(std::string_view bytes, Charset charset);

// The value of the first CA property in the bytes (ASCII), or empty when there is none.
std::string FindSgfCharsetLabel(std::string_view bytes);

}  // namespace kestrow
