// The checks every record reader makes before a value may reach the game: board size, handicap
// and orientation, each refused with a message that names the value.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrow {

// A record the readers refuse; what() is the user's message.
class RecordFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Each throws RecordFormatError when the value is outside what the board can hold.
void CheckBoardSize(int size);     // 3..25
void CheckHandicap(int handicap);  // 0..9
void CheckOrientation(int code);   // 0..7

}  // namespace kestrow
