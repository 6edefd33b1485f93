/*
 * Answers side questions from lookup tables indexed by side number, and link questions by scanning
 * the four horizontal slots, so that vertical links in slots 4 and 5 are not counted or found.
 */
#include "maze/generation/MNode.h"

namespace tw {

namespace {
constexpr std::array<int, MazeSides::NoOfSides> OppSideTable{1, 0, 3, 2, 5, 4};
// For sides 0 to 3 the next table undoes this one, as 0 goes to 3 and 3 back to 0; for 4 and 5 it
// does not.
constexpr std::array<int, MazeSides::NoOfSides> Opp90Table{3, 2, 0, 1, 0, 1};
constexpr std::array<int, MazeSides::NoOfSides> OppN90Table{2, 3, 1, 0, 1, 0};

int Lookup(const std::array<int, MazeSides::NoOfSides>& table, int side) {
    if (side < 0 || side >= MazeSides::NoOfSides) {
        return -1;
    }
    return table[static_cast<std::size_t>(side)];
}
} // namespace

int MazeSides::OppSide(int Side) {
    return Lookup(OppSideTable, Side);
}
int MazeSides::Opp90(int Side) {
    return Lookup(Opp90Table, Side);
}
int MazeSides::OppN90(int Side) {
    return Lookup(OppN90Table, Side);
}

int MNode::CountTheXZConn() const {
    int count = 0;
    for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
        if (Conn[static_cast<std::size_t>(side)].No != -1) {
            ++count;
        }
    }
    return count;
}

// Empty slots hold -1, so asking for -1 is true whenever a horizontal slot is free.
bool MNode::MNIsConnected(std::int64_t MNNo) const {
    for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
        if (Conn[static_cast<std::size_t>(side)].No == MNNo) {
            return true;
        }
    }
    return false;
}

} // namespace tw
