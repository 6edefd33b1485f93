#pragma once
// Reads the presses of a recorded route (tests/routes/*.jsonl, one event a line) for tests that
// replay a route frame by frame themselves: frame -> key down (true) or up (false).

#include <fstream>
#include <map>
#include <string>

namespace tw::test {

inline std::map<int, bool> RoutePresses(const std::string& file) {
    std::map<int, bool> presses;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("\"frame\":");
        if (at != std::string::npos) {
            presses[std::stoi(line.substr(at + 8))] = line.find("KeyDown") != std::string::npos;
        }
    }
    return presses;
}

} // namespace tw::test
