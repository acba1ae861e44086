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
// or "]" (CP932, GB18030, Big5) such a second byte belongs to its character. With
// SgfSecondBytes::Guarded a "]" after which the tree goes on (a property, a value, a node or a
// variation) ends the value instead, so a name in another set read by mistake never swallows the
// rest of the file; files whose set is known to be right (the program's own) are read Trusted,
// since a name such as "ゾ;" or "ゾPB[" would otherwise be cut at its "]".
enum class SgfSecondBytes { Guarded, Trusted };
SgfMainLine ParseSgfMainLine(std::string_view bytes, Charset charset,
                             SgfSecondBytes secondBytes = SgfSecondBytes::Guarded);

// The value of the first CA property in the bytes (ASCII), or empty when there is none.
std::string FindSgfCharsetLabel(std::string_view bytes);

}  // namespace kestrow
