#pragma once

#include "engine/core/Ref.h"

#include <unordered_map>
#include <vector>

namespace tw::detail {

// The book-keeping of one deep copy: which original became which copy, and which handles were
// copied along, so that handles into the copied subtree can be re-pointed at the copies.
class CloneFixups {
public:
    std::unordered_map<const Object*, Object*> copies;
    std::vector<RefBase*> refs;

    void Apply() const;
};

// Makes fixups the active record while it lives.
class CloneScope {
public:
    explicit CloneScope(CloneFixups& fixups);
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

private:
    CloneFixups* previous_;
};

} // namespace tw::detail
