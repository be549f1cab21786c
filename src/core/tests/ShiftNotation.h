// Shifts written as text for test tables: "U2 L0" is column 2 up, then row 0 left.
#pragma once

#include "core/Shift.h"

#include <sstream>
#include <string>
#include <vector>

namespace quilterama {

// Splits at white space, so empty text gives an empty list. A first letter other than U, D or L is
// read as a shift to the right.
inline std::vector<Shift> ParseShifts(const std::string &text)
{
    using Direction = Shift::Direction;
    std::vector<Shift> shifts;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const Direction direction = word[0] == 'U' ? Direction::ColumnUp
            : word[0] == 'D'                       ? Direction::ColumnDown
            : word[0] == 'L'                       ? Direction::RowLeft
                                                   : Direction::RowRight;
        // The rest of the word is the line, and std::stoi throws if it does not start with a
        // number.
        shifts.push_back({direction, std::stoi(word.substr(1))});
    }
    return shifts;
}

inline std::string ShiftText(const std::vector<Shift> &shifts)
{
    std::string text;
    for (const Shift &shift : shifts) {
        if (!text.empty())
            text += ' ';
        // Relies on the directions having the values 0 to 3 in the order up, down, left, right.
        text += "UDLR"[static_cast<int>(shift.direction)];
        text += std::to_string(shift.line);
    }
    return text;
}

} // namespace quilterama
