/*
 * Holds the window and door outlines as constant tables and derives each opening's width and
 * height from its corner points, so a new type needs only a new table entry.
 */
#include "houses/OpeningShapes.h"

#include <cstddef>

namespace tw {

namespace {

const std::vector<Vec3>& Outline(const std::vector<std::vector<Vec3>>& table, int type) {
    // A type outside the table, negative ones included, throws std::out_of_range.
    return table.at(static_cast<std::size_t>(type));
}

float Width(const std::vector<Vec3>& outline) {
    // Relies on the point order bottom left, top left, top right, bottom right; an outline listed
    // otherwise would give wrong sizes.
    return outline.at(3).x - outline.at(0).x;
}

float Height(const std::vector<Vec3>& outline) {
    return outline.at(1).y - outline.at(0).y;
}

} // namespace

const std::vector<std::vector<Vec3>>& S3hapeRef::WTypeCrS() {
    // The local static is built once, so references to it stay valid between calls.
    static const std::vector<std::vector<Vec3>> table{{{0, 1, 0}, {0, 2.4f, 0}, {1, 2.4f, 0}, {1, 1, 0}}};
    return table;
}

int S3hapeRef::WNoOfTypes() {
    return static_cast<int>(WTypeCrS().size());
}

const std::vector<std::vector<int>>& S3hapeRef::WTypeAdjV3s() {
    static const std::vector<std::vector<int>> table{{1, 2}};
    return table;
}

const std::vector<std::vector<Vec3>>& S3hapeRef::DTypeCrS() {
    static const std::vector<std::vector<Vec3>> table{{{0, 0, 0}, {0, 2.2f, 0}, {1, 2.2f, 0}, {1, 0, 0}}};
    return table;
}

int S3hapeRef::DNoOfTypes() {
    return static_cast<int>(DTypeCrS().size());
}

const std::vector<std::vector<int>>& S3hapeRef::DTypeAdjV3s() {
    static const std::vector<std::vector<int>> table{{1, 2}};
    return table;
}

float S3hapeRef::WindowWidth(int type) {
    return Width(Outline(WTypeCrS(), type));
}

float S3hapeRef::WindowHeight(int type) {
    return Height(Outline(WTypeCrS(), type));
}

float S3hapeRef::DoorWidth(int type) {
    return Width(Outline(DTypeCrS(), type));
}

float S3hapeRef::DoorHeight(int type) {
    return Height(Outline(DTypeCrS(), type));
}

} // namespace tw
