#pragma once

// The cell queue of one closing crawl over the ground layer of the maze grid: a breadth-first
// queue of cells, each remembering the queue id of the cell it was reached from, with per-cell
// visit stamps so that one list serves crawl after crawl. A list of size M queues at most 2 M
// cells and stamps only cells whose x and z lie in 0..M-1; the queue pool hands out its ids
// downwards from 2 M - 1, and no id is ever deleted.

#include "geometry/foundations/containers/ArrayLisst.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

struct XZLoc {
    int x = 0;
    int z = 0;
    // Queue id of the cell this one was reached from; -1 for the crawl's first cell.
    std::int64_t FromLocNo = -1;
};

class XZLocListForCloseCrawl {
public:
    explicit XZLocListForCloseCrawl(int MaxNoOfItems);

    // Starts a new crawl: an empty queue, and no cell counts as visited.
    void StartNewCrawl();
    // Whether the cell lies on the stamp grid, and whether another cell fits in the queue.
    bool CanStamp(int XX, int ZZ) const;
    bool QueueIsFull() const;
    // Whether this crawl has queued the cell (which must lie on the stamp grid).
    bool IsStamped(int XX, int ZZ) const;
    // Queues the cell unless this crawl has queued it before (then -1); returns its queue id.
    // A cell off the stamp grid or a full queue throws std::out_of_range.
    std::int64_t AddOpenLoc(int XX, int ZZ, std::int64_t FromLocNo);
    // The next queued cell and its queue id, or none past the last queued cell.
    std::optional<XZLoc> GetNextLoc(std::int64_t& LocNoOut);
    // The record under a queue id.
    const XZLoc& LocAt(std::int64_t LocNo) const;

    // Indexed [x * M + z].
    std::vector<int> XZLocInsertedCounter;
    int InsertCounter = 0;
    ArrayLiss2t OpenList;
    std::vector<std::optional<XZLoc>> XZLocs;
    int maxnoofitems;
    int NextLocCounter = 0;
};

} // namespace tw
