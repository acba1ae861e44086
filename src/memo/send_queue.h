// Queuing a finished message for the outside posting program: the send panel's destinations and
// their field layouts, and the records of the queue file "Send.Dat".
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/record_text.h"

namespace kestrow {

constexpr const char* kSendQueueFileName = "Send.Dat";

// The destination list's items.
inline constexpr std::array<const char*, 4> kDestinations = {"Forum", "NIFMail", "InetMail",
                                                             "Patio"};

// The send panel's fields for a destination: labels, widths in pixels (0: unchanged) and which of
// the second and third fields show. Hidden fields keep their text and are still queued.
struct DestinationLayout {
    const char* firstLabel;
    const char* secondLabel;
    const char* thirdLabel;
    int firstWidth;
    int secondWidth;
    bool secondShown;
    bool thirdShown;
};

// The layout of a known destination; nullopt for any other text, which changes nothing.
std::optional<DestinationLayout> LayoutOfDestination(std::string_view destination);

// What one queued message names.
struct SendFields {
    std::string destination;
    std::string first;
    std::string second;
    std::string third;
    std::string title;
    std::string messageFile;  // the full path of the saved message
};

// Full-width ASCII forms (letters, digits, signs and the full-width space) as their ASCII
// characters; every other character stays as it is.
std::string ToSingleBytes(std::string_view text);

// The record line (UTF-8): the six fields each followed by the byte 0x7F, the addressing fields
// in single bytes (a "NIFMail" handle name as typed), cut to 255 CP932 bytes.
std::string SendRecordLine(const SendFields& fields);

// Appends the record to the queue file, whose earlier bytes stay exactly as they were; the file
// is written whole and atomically, so a failure leaves it as it was. A record with a character
// CP932 cannot hold is written in UTF-8 and `unencodable` names the character.
RecordResult AppendSendRecord(const std::filesystem::path& queueFile, std::string_view recordLine,
                              std::string* unencodable = nullptr);

}  // namespace kestrow
