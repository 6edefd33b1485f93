#include "ballcourse/levels/Scene56Layout.h"

namespace tw::Scene56 {

namespace {

using Plan = PlanPoint;

// The route runs west from Bldg21's bumper over Bldg19 to Bldg17, whose exit feeds chain D and the
// walled track to Bldg14. Bldg14's south-west wall steers the ball east of the flapper pocket that
// holds the unused out-connection; the ball runs up the east wall into the north wall, which
// stops it and, falling gently west, lets it roll slowly out into chain B, whose jump needs a
// slow ball. The second box fork sends the ball by pipe to Bldg12, where the rail Bldg11 keeps it
// from the south edge and turns it north-east off the roof onto Bldg10; there the rail Bldg5
// catches it at the east edge and turns it west along its bar across the bumper, whose kick lifts
// it over the rail's west arm towards Bldg4, which lies just below Bldg10's west edge. A step on
// the inside of that arm holds a ball that missed the kick at rest in the corner, so that the
// stuck-ball rescue puts it back on Bldg12 for another try. On Bldg4 the diagonal rail Bldg3
// turns the ball south into the channel of Bldg2, between Bldg1's wall and Bldg4's side, which
// narrows to Bldg0's in-connection; Bldg0 falls to its exit corner and chain A, whose stationary
// bumper ends the route. Rails are thin slabs 0.1 above the roof they stand on; Bldg6 to Bldg9 are
// awnings west of Bldg4, Bldg13, Bldg15 and Bldg16 the eastern skyline.
constexpr Plan Bldg0Plan[] = {{52.523506f, 32.206875f}, {52.523506f, 31.474483f}, {54.364353f, 31.474483f},
                              {54.364353f, 29.198317f}, {51.09132f, 29.198317f},  {51.09132f, 32.19155f}};
constexpr Plan Bldg1Plan[] = {{54.51917f, 33.078003f}, {54.713062f, 33.078003f}, {54.713062f, 31.611465f},
                              {52.75425f, 31.611465f}, {52.75425f, 31.709875f},  {54.51917f, 31.709875f}};
constexpr Plan Bldg2Plan[] = {{52.523506f, 31.9f}, {52.75f, 31.9f}, {52.95f, 32.25f},
                              {54.1f, 32.25f},     {54.1f, 31.71f}, {52.523506f, 31.69f}};
constexpr Plan Bldg3Plan[] = {{54.3641f, 34.5677f}, {54.4359f, 34.5323f}, {53.3559f, 32.3423f},
                              {53.2841f, 32.3777f}, {53.3344f, 32.5474f}, {53.4384f, 32.6905f},
                              {53.4886f, 32.8602f}, {53.5927f, 33.0034f}, {53.6429f, 33.1731f},
                              {53.747f, 33.3163f},  {53.7972f, 33.486f},  {53.9013f, 33.6291f},
                              {53.9515f, 33.7988f}, {54.0556f, 33.942f},  {54.1058f, 34.1117f},
                              {54.2098f, 34.2548f}, {54.2601f, 34.4245f}};
constexpr Plan Bldg4Plan[] = {{52.6f, 35.12f}, {52.68f, 35.2f}, {54.42f, 35.2f},
                              {54.5f, 35.12f}, {54.5f, 32.25f}, {52.95f, 32.25f},
                              {52.75f, 31.9f}, {52.6f, 31.9f},  {52.58f, 33.0f}};
constexpr Plan Bldg5Plan[] = {{57.2f, 34.26f},  {58.87f, 34.26f}, {58.9f, 34.23f},  {58.9f, 33.48f},
                              {58.87f, 33.45f}, {58.82f, 33.45f}, {58.82f, 34.18f}, {57.28f, 34.18f},
                              {57.28f, 34.06f}, {57.32f, 34.06f}, {57.32f, 33.45f}, {57.2f, 33.45f}};
constexpr Plan Bldg6Plan[] = {{51.4f, 35.2f}, {52.5f, 35.2f}, {52.5f, 34.25f}, {51.4f, 34.25f}};
constexpr Plan Bldg7Plan[] = {{51.3f, 34.07f},  {51.38f, 34.15f}, {52.5f, 34.15f},  {52.5f, 33.38f},
                              {52.42f, 33.38f}, {52.42f, 33.3f},  {51.38f, 33.3f},  {51.38f, 33.38f},
                              {51.3f, 33.38f},  {51.3f, 33.555f}, {51.2f, 33.555f}, {51.2f, 33.895f},
                              {51.3f, 33.895f}};
constexpr Plan Bldg8Plan[] = {{51.4f, 33.12f}, {51.48f, 33.12f}, {51.48f, 33.2f},
                              {52.42f, 33.2f}, {52.42f, 33.12f}, {52.5f, 33.12f},
                              {52.5f, 32.4f},  {51.48f, 32.4f},  {51.4f, 32.48f}};
constexpr Plan Bldg9Plan[] = {{50.6f, 35.12f},  {50.68f, 35.2f}, {51.17f, 35.2f}, {51.25f, 35.12f},
                              {51.25f, 32.48f}, {51.17f, 32.4f}, {50.68f, 32.4f}, {50.6f, 32.48f}};
constexpr Plan Bldg10Plan[] = {{54.55f, 35.2f}, {58.82f, 35.2f}, {58.82f, 35.12f},
                               {58.9f, 35.12f}, {58.9f, 33.45f}, {54.55f, 33.45f}};
constexpr Plan Bldg11Plan[] = {
    {54.95f, 32.17f}, {57.87f, 32.17f}, {58.3371f, 33.3721f}, {58.3671f, 33.3921f}, {58.4329f, 33.3479f},
    {57.99f, 32.13f}, {57.97f, 32.1f},  {55.0f, 32.1f},       {54.97f, 32.11f},     {54.95f, 32.13f}};
constexpr Plan Bldg12Plan[] = {{54.8f, 33.324255f},  {54.88f, 33.324255f}, {54.88f, 33.404255f},
                               {58.42f, 33.404255f}, {58.42f, 33.324255f}, {58.5f, 33.324255f},
                               {58.5f, 33.135404f},  {58.38f, 33.135404f}, {58.38f, 32.933766f},
                               {58.5f, 32.933766f},  {58.5f, 32.597702f},  {58.38f, 32.597702f},
                               {58.38f, 32.396064f}, {58.5f, 32.396064f},  {58.5f, 32.14f},
                               {58.42f, 32.14f},     {58.42f, 32.06f},     {54.8f, 32.06f}};
constexpr Plan Bldg13Plan[] = {{61.4f, 32.6f}, {61.4f, 33.6f}, {62.4f, 32.6f}};
constexpr Plan Bldg14Plan[] = {{59.9f, 30.31008f}, {60.62f, 31.95f},  {60.1474f, 32.05f},
                               {60.75f, 34.535f},  {61.2f, 34.4648f}, {61.2f, 30.31008f}};
constexpr Plan Bldg15Plan[] = {{61.5f, 32.2f}, {62.5f, 32.2f}, {62.5f, 30.8f}, {61.5f, 30.8f}};
constexpr Plan Bldg16Plan[] = {{57.7f, 32.05f}, {58.22f, 32.05f}, {58.22f, 30.9f}, {57.7f, 30.9f}};
constexpr Plan Bldg17Plan[] = {{55.40669f, 32.05f},    {55.85f, 32.05f}, {55.85f, 31.0f},
                               {56.3f, 31.0f},         {56.45f, 30.85f}, {56.45f, 30.496954f},
                               {55.40669f, 30.496954f}};
constexpr Plan Bldg18Plan[] = {{55.9f, 31.09f}, {55.93f, 31.12f}, {57.57f, 31.12f}, {57.6f, 31.09f},
                               {57.6f, 31.05f}, {57.57f, 31.02f}, {55.93f, 31.02f}, {55.9f, 31.05f}};
constexpr Plan Bldg19Plan[] = {{55.85f, 32.05f}, {57.7f, 32.05f}, {57.7f, 30.9f}, {55.85f, 30.9f}};
constexpr Plan Bldg20Plan[] = {{58.9f, 31.97f},     {58.98f, 32.05f},    {59.68846f, 32.05f},
                               {59.76846f, 31.97f}, {59.76846f, 31.18f}, {59.68846f, 31.1f},
                               {58.98f, 31.1f},     {58.9f, 31.18f}};
constexpr Plan Bldg21Plan[] = {{58.22f, 32.05f}, {58.9f, 32.05f}, {58.9f, 30.9f}, {58.22f, 30.9f}};

} // namespace

const std::array<BuildingRow, BuildingCount>& Buildings() {
    // Footprint, roof pose position, roof fall, topSlope, design type, material style, ground,
    // roof walls, bottom level.
    static const std::array<BuildingRow, BuildingCount> rows{{
        {Bldg0Plan,
         {52.523506f, 4.57f, 31.799997f},
         {0.9063078f, 0.0f, -0.42261827f},
         0.25f,
         4,
         2,
         false,
         true},
        {Bldg1Plan, {52.75425f, 5.5f, 31.66067f}, MinusX, 0.0f, 7, 2, true, true},
        {Bldg2Plan, {52.9f, 4.91f, 32.0f}, MinusX, 0.5f, 7, 4, true, true},
        {Bldg3Plan, {54.9f, 5.7053f, 33.5f}, MinusX, 0.2f, 7, 2, false, true},
        {Bldg4Plan, {54.9f, 5.6053f, 33.5f}, MinusX, 0.2f, 7, 1, true, true},
        {Bldg5Plan, {56.8f, 6.1f, 34.3f}, MinusX, 0.2f, 7, 2, false, true},
        {Bldg6Plan, {51.4f, 7.0301f, 34.7f}, PlusX, 0.2f, 7, 1, false, true},
        {Bldg7Plan, {51.3f, 6.6168f, 33.7f}, PlusX, 0.2f, 7, 1, false, true},
        {Bldg8Plan, {51.4f, 6.5767f, 32.8f}, PlusX, 0.2f, 7, 1, false, true},
        {Bldg9Plan, {50.6f, 6.3939f, 33.8f}, PlusX, 0.2f, 7, 1, false, true},
        {Bldg10Plan, {56.8f, 6.0f, 34.3f}, MinusX, 0.2f, 7, 1, true, true},
        {Bldg11Plan, {55.3f, 7.1f, 32.7f}, PlusX, 0.2f, 7, 1, false, true},
        {Bldg12Plan, {55.3f, 7.0f, 32.7f}, PlusX, 0.2f, 4, 5, false, false},
        {Bldg13Plan, {61.8f, 8.2f, 33.0f}, PlusZ, 0.2f, 7, 1, true, true},
        {Bldg14Plan, {60.4f, 8.5f, 29.56f}, PlusZ, 0.2f, 2, 4, false, true},
        {Bldg15Plan, {62.0f, 11.0f, 31.5f}, MinusX, 0.0f, 1, 2, false, true},
        {Bldg16Plan, {55.92f, 10.12f, 31.5f}, MinusX, -0.2f, 7, 2, false, true},
        {Bldg17Plan, {55.6f, 9.2f, 31.8f}, {0.56757385f, 0.0f, -0.8233225f}, 0.2f, 1, 2, false, true},
        {Bldg18Plan, {57.3f, 9.7f, 31.5f}, MinusX, 0.2f, 7, 2, false, true},
        {Bldg19Plan, {57.3f, 9.6f, 31.5f}, MinusX, 0.2f, 2, 4, false, true},
        {Bldg20Plan, {58.6f, 10.2f, 31.5f}, MinusX, 0.5f, 7, 4, false, true, 9.5f},
        {Bldg21Plan, {58.9f, 10.0f, 31.5f}, MinusX, 0.5f, 1, 2, false, true},
    }};
    return rows;
}

} // namespace tw::Scene56
