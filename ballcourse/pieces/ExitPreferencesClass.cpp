/*
 * Fills the parallel arrays of reserved exits, where one index means the same exit in each array
 * and NoOfExitPrefs, not an array's length, tells how many entries are in use.
 */
#include "ballcourse/pieces/ExitPreferencesClass.h"

namespace tw {

namespace {
constexpr std::size_t InitialExitRoom = 10;
constexpr std::size_t ExitRoomGrowth = 10;
} // namespace

ExitPreferencesClass::ExitPreferencesClass()
    : PDRs(InitialExitRoom), ExitType(InitialExitRoom), ExitDiscretizedLoc(InitialExitRoom),
      ConnectedOPH(InitialExitRoom) {}

std::int32_t ExitPreferencesClass::AddExitPreference(std::int32_t TypeV, std::int32_t DiscLoc,
                                                     PosDirRotRef PDRV,
                                                     const std::shared_ptr<ObstaclePlaceHolder>& OPHV) {
    ++NoOfExitPrefs;
    const auto count = static_cast<std::size_t>(NoOfExitPrefs);
    // The arrays grow once the count reaches their length, so one slot always stays free.
    if (count == ExitType.size()) {
        // The tenth reservation makes count 10, so the arrays go to 20 before index 9 is written;
        // the twentieth takes them to 30. Only ExitType's length is tested, so the four must be
        // resized together.
        const std::size_t room = count + ExitRoomGrowth;
        ExitType.resize(room);
        ExitDiscretizedLoc.resize(room);
        ConnectedOPH.resize(room);
        PDRs.resize(room);
    }
    const std::size_t index = count - 1;
    ExitType[index] = TypeV;
    ExitDiscretizedLoc[index] = DiscLoc;
    ConnectedOPH[index] = OPHV;
    PDRs[index] = std::move(PDRV);
    return static_cast<std::int32_t>(index);
}

} // namespace tw
