/*
 * Runs a breadth-first queue whose visited marks expire by raising a counter instead of wiping the
 * grid. StartNewCrawl has to come first: stamps and counter both begin at 0, so until then each
 * cell reads as visited. AddOpenLoc then stamps and queues cells, GetNextLoc walks them, and LocAt
 * resolves a FromLocNo link.
 */
#include "maze/generation/XZLocListForCloseCrawl.h"

#include <stdexcept>

namespace tw {

XZLocListForCloseCrawl::XZLocListForCloseCrawl(int MaxNoOfItems)
    : XZLocInsertedCounter(static_cast<std::size_t>(MaxNoOfItems) * static_cast<std::size_t>(MaxNoOfItems),
                           0),
      OpenList(2 * static_cast<std::int64_t>(MaxNoOfItems)),
      XZLocs(2 * static_cast<std::size_t>(MaxNoOfItems)), maxnoofitems(MaxNoOfItems) {}

void XZLocListForCloseCrawl::StartNewCrawl() {
    OpenList = ArrayLiss2t(2 * static_cast<std::int64_t>(maxnoofitems));
    XZLocs.assign(XZLocs.size(), std::nullopt);
    // GetNextLoc steps before it reads, so -1 makes position 0 the first one read.
    NextLocCounter = -1;
    InsertCounter += 1;
}

bool XZLocListForCloseCrawl::CanStamp(int XX, int ZZ) const {
    return XX >= 0 && XX < maxnoofitems && ZZ >= 0 && ZZ < maxnoofitems;
}

bool XZLocListForCloseCrawl::QueueIsFull() const {
    return OpenList.NoOfItems >= OpenList.capacity();
}

bool XZLocListForCloseCrawl::IsStamped(int XX, int ZZ) const {
    return XZLocInsertedCounter.at(static_cast<std::size_t>(XX * maxnoofitems + ZZ)) == InsertCounter;
}

std::int64_t XZLocListForCloseCrawl::AddOpenLoc(int XX, int ZZ, std::int64_t FromLocNo) {
    // With M = 10, (3, 10) would index 40, the stamp of (4, 0), so x and z are checked separately.
    if (!CanStamp(XX, ZZ)) {
        throw std::out_of_range("crawl cell off the stamp grid");
    }
    int& stamp = XZLocInsertedCounter[static_cast<std::size_t>(XX * maxnoofitems + ZZ)];
    // A repeat returns -1 even when the queue is full; stamping after both checks leaves a
    // rejected cell unvisited.
    if (stamp == InsertCounter) {
        return -1;
    }
    if (QueueIsFull()) {
        throw std::out_of_range("crawl queue full");
    }
    stamp = InsertCounter;
    const std::int64_t id = OpenList.AddNewItem();
    XZLocs[static_cast<std::size_t>(id)] = XZLoc{XX, ZZ, FromLocNo};
    return id;
}

std::optional<XZLoc> XZLocListForCloseCrawl::GetNextLoc(std::int64_t& LocNoOut) {
    NextLocCounter += 1;
    // Past the last queued cell: the dense list holds no id there (or has no position at all
    // once the queue is full), which ends the crawl.
    if (NextLocCounter >= OpenList.NoOfItems) {
        LocNoOut = 0;
        return std::nullopt;
    }
    LocNoOut = OpenList.ItemVal[static_cast<std::size_t>(NextLocCounter)];
    return XZLocs[static_cast<std::size_t>(LocNoOut)];
}

const XZLoc& XZLocListForCloseCrawl::LocAt(std::int64_t LocNo) const {
    return XZLocs.at(static_cast<std::size_t>(LocNo)).value();
}

} // namespace tw
