// The character sets of text from outside (SGF's CA[], files without a label): naming them,
// decoding their bytes to UTF-8, and the rule that tells a file's set when nothing names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

// The sets the program reads. Each stands for its common superset: Shift_JIS is read as CP932,
// GB2312 and GBK as GB18030, EUC-KR as CP949, Big5 as Big5-HKSCS, EUC-JP with its CP932
// extensions.
enum class Charset { Utf8, Cp932, EucJp, Gb18030, Cp949, Big5, Latin1 };

// The set a label such as CA[]'s names ("Shift_JIS", "ms_kanji", "gb2312", "UTF8"): letter case,
// "-", "_" and blanks do not count. nullopt for a name the program does not know.
std::optional<Charset> CharsetFromName(std::string_view name);

// The label the program writes for a set ("UTF-8", "Shift_JIS").
std::string_view CharsetLabel(Charset charset);

// Bytes of the set to UTF-8; nullopt when they are not valid in it.
std::optional<std::string> DecodeCharset(std::string_view bytes, Charset charset);

// Bytes of the set to UTF-8, each undecodable byte becoming U+FFFD.
std::string DecodeCharsetLenient(std::string_view bytes, Charset charset);

// True when the byte starts a two-byte character of the set whose second byte may be an ASCII
// byte such as "\" or "]" (CP932, GB18030, Big5).
bool StartsTwoByteCharacter(Charset charset, unsigned char byte);

// The set of text that does not name one: UTF-8 when the bytes are valid UTF-8, otherwise CP932.
// Valid UTF-8 made only of two-byte characters whose bytes all lie in 0xA1..0xDF, none of them a
// Latin letter or sign, is CP932 half-width katakana: "ﾐｷ" is the bytes D0 B7, which in UTF-8
// would be the Cyrillic "з", while accented names such as "Müller" stay UTF-8.
Charset GuessCharset(std::string_view bytes);

}  // namespace kestrow
