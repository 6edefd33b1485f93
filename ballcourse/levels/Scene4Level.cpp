/*
 * Holds the fixed plan of a town as two constant tables, one of buildings and one of flappers, and
 * hands them out by reference. A building row takes its outline from the Footprint array of the
 * same number and adds a point on the roof, a horizontal heading, a slope and further settings. A
 * flapper row refers to a building by its position in the first table, so the footprint names, the
 * building rows and the flapper rows share one numbering. Inserting, removing or reordering a
 * building therefore means renumbering the other two.
 */
#include "ballcourse/levels/Scene4Level.h"

namespace tw::scene4 {

namespace {

// The town: the towers and the blocks the route crosses stand in the middle; round them the bare
// slabs, the houses and the blocks that no track uses each touch a tower or the piece before it
// (0.01 apart in plan), so that none stands alone. Most slabs stand at the height at which they
// meet their neighbour, their roof level with its roof edge, as terraces of that roof. Six steep
// ones (Bldg25 to Bldg27, Bldg34 to Bldg36) are canopies on Bldg0's north-east wall, in two rows,
// each one's high edge along the wall. None lies under the route, where it would catch a ball that
// falls from it.
constexpr PlanPoint Footprint0[] = {{27.97117f, 15.629789f},
                                    {26.958786f, 19.857304f},
                                    {21.096212f, 22.455994f},
                                    {22.063992f, 26.188763f},
                                    {31.654516f, 20.379625f}};
// The corner (28.779, 4.194) is where Bldg3 touches this tower: the nearest corner of Footprint3
// is (28.776, 4.185), 0.01 away. Like the other outlines here, this one runs clockwise with x to
// the right and z up the page, and new ones must keep that direction.
constexpr PlanPoint Footprint1[] = {
    {31.729841f, 7.5786996f}, {28.779427f, 4.1939197f}, {25.605955f, 11.358708f}, {27.491787f, 12.43292f}};
// Its north side passes 0.01 below the southern corner of Footprint13, (20.8548, 9.883). Bldg23
// and Bldg29 in turn touch this outline, so moving it breaks three contacts.
constexpr PlanPoint Footprint2[] = {{20.3632f, 9.9145f}, {21.5572f, 9.8135f}, {22.0892f, 7.8615f},
                                    {21.8222f, 7.0285f}, {20.1432f, 6.6875f}, {19.5732f, 7.3515f},
                                    {19.3032f, 9.3565f}};
constexpr PlanPoint Footprint3[] = {
    {27.6998f, 4.1576f}, {28.7758f, 4.1846f}, {29.0938f, 3.9406f}, {29.1828f, 3.0556f}, {28.9198f, 2.7526f},
    {27.8598f, 2.5656f}, {26.7838f, 2.5386f}, {26.4658f, 2.7826f}, {26.3768f, 3.6676f}, {26.6398f, 3.9706f}};
// Its north side passes 0.01 below the corner (34.5, 5.0) of Footprint10, and its roof continues
// that one: at z = 4.998 both planes are at 0.868. Bldg39 hangs on its western corner.
constexpr PlanPoint Footprint4[] = {{34.6233f, 4.9982f}, {35.7143f, 4.6822f}, {35.6153f, 3.6972f},
                                    {34.4833f, 3.6042f}, {33.3923f, 3.9202f}, {33.4913f, 4.9052f}};
// Starts a chain of neighbours that leads away from Bldg10: Bldg5 touches Bldg10, Bldg40 touches
// Bldg5, Bldg6 touches Bldg40 and Bldg24 touches Bldg6. A shift of one outline opens a gap on one
// side and an overlap on the other unless the rest of the chain moves too.
constexpr PlanPoint Footprint5[] = {
    {39.3554f, 8.8744f}, {40.0374f, 8.7804f}, {40.2624f, 8.4804f}, {40.3514f, 7.8294f}, {40.3224f, 6.3214f},
    {40.1694f, 5.8904f}, {39.8444f, 5.6974f}, {38.8664f, 5.6974f}, {38.5414f, 5.8904f}, {38.3884f, 6.3214f},
    {38.3594f, 7.8294f}, {38.4484f, 8.4804f}, {38.6734f, 8.7804f}};
constexpr PlanPoint Footprint6[] = {{40.0434f, 12.4298f},
                                    {41.0004f, 12.3068f},
                                    {41.2074f, 11.0008f},
                                    {39.8894f, 10.5928f},
                                    {39.3234f, 11.7888f}};
// Placed by the south-east side of Footprint21. Its roof meets that of Bldg21 at z = 16.465:
// 2.9481 - 0.2 * 1.009 = 2.746 here and 3.0 - 0.35 * 0.735 = 2.743 there.
constexpr PlanPoint Footprint7[] = {{38.8642f, 16.6238f}, {39.8732f, 16.4648f}, {40.0642f, 15.6238f},
                                    {39.8732f, 14.7828f}, {38.8642f, 14.6238f}, {37.8552f, 14.7828f},
                                    {37.6642f, 15.6238f}, {37.8552f, 16.4648f}};
constexpr PlanPoint Footprint8[] = {{34.9370f, 17.997f}, {35.7910f, 17.876f}, {35.8900f, 16.891f},
                                    {35.0770f, 16.603f}, {34.2230f, 16.724f}, {34.1240f, 17.709f}};
// The flat east side at x = 34.114 faces the western corner of Footprint8 at 34.124. There the two
// roofs agree: 3.311 - 0.2 * 0.975 = 3.116 for this one and 3.0342 + 0.2 * 0.409 = 3.116 for
// Bldg8.
constexpr PlanPoint Footprint9[] = {{33.1390f, 18.5477f}, {33.9060f, 18.4677f}, {34.1140f, 18.1927f},
                                    {34.1140f, 17.3027f}, {33.9060f, 17.0277f}, {33.1390f, 16.9477f},
                                    {32.3720f, 17.0277f}, {32.1640f, 17.3027f}, {32.1640f, 18.1927f},
                                    {32.3720f, 18.4677f}};
// Not convex: from (31.9, 7.3) to (34.6, 9.2) the outline curves inwards, so code that reads it
// can't assume a convex shape. Its roof point lies on the short north side at z = 10.16. Bldg4,
// Bldg5 and Bldg37 take their heights from this roof, so a change of its height or slope has to be
// carried over to them.
constexpr PlanPoint Footprint10[] = {{34.8f, 9.82f}, {36.3f, 9.82f}, {36.6f, 10.16f}, {37.8f, 10.16f},
                                     {38.3f, 9.4f},  {38.4f, 8.2f},  {38.1f, 6.6f},   {37.3f, 5.6f},
                                     {36.0f, 5.1f},  {34.5f, 5.0f},  {33.2f, 5.1f},   {32.2f, 5.4f},
                                     {31.7f, 6.0f},  {31.6f, 6.7f},  {31.9f, 7.3f},   {32.9f, 7.35f},
                                     {33.8f, 7.6f},  {34.4f, 8.3f},  {34.6f, 9.2f}};
// Stands 0.2 south of Bldg20. Its row has heading -z with slope -0.35 and that of Bldg20 has
// heading +z with slope 0.35; both describe a roof that falls towards +z.
constexpr PlanPoint Footprint11[] = {{32.9f, 10.74f}, {34.1f, 10.74f}, {34.1f, 10.05f}, {32.9f, 10.05f}};
constexpr PlanPoint Footprint12[] = {{28.1f, 15.25f}, {28.658f, 15.089f}, {28.658f, 14.311f},
                                     {28.1f, 14.15f}, {27.542f, 14.311f}, {27.542f, 15.089f}};
constexpr PlanPoint Footprint13[] = {{20.8548f, 11.883f}, {21.6928f, 11.59f},  {21.6928f, 10.176f},
                                     {20.8548f, 9.883f},  {20.0168f, 10.176f}, {20.0168f, 11.59f}};
// Its south side at z = 11.893 is 0.01 north of the top corner of Footprint13, so these two blocks
// stand as a pair.
constexpr PlanPoint Footprint14[] = {
    {20.8522f, 13.5747f}, {20.8522f, 11.8927f}, {19.6742f, 11.8927f}, {19.6742f, 13.5747f}};
constexpr PlanPoint Footprint15[] = {{29.2f, 12.96f}, {30.7f, 12.96f}, {30.8f, 11.9f}, {29.3f, 11.8f}};
constexpr PlanPoint Footprint16[] = {{35.2f, 12.25f},    {35.686f, 12.155f}, {35.743f, 11.588f},
                                     {35.562f, 11.373f}, {34.838f, 11.373f}, {34.657f, 11.588f},
                                     {34.714f, 12.155f}};
constexpr PlanPoint Footprint17[] = {{31.7f, 9.3f}, {32.65f, 9.3f}, {32.65f, 7.9f}, {31.9f, 7.7f}};
constexpr PlanPoint Footprint18[] = {{30.3f, 10.6f}, {30.719f, 10.483f}, {30.719f, 9.917f},
                                     {30.3f, 9.8f},  {29.881f, 9.917f},  {29.881f, 10.483f}};
// Twelve corners round (23.6, 10.4), 2.4 long in x. The roof falls along that length by 0.35 per
// unit, from 2.82 at the east side, x = 24.8, to 1.98 at the west side, x = 22.4.
constexpr PlanPoint Footprint19[] = {{23.6f, 11.5f}, {24.449f, 11.424f}, {24.717f, 11.178f},
                                     {24.8f, 10.4f}, {24.717f, 9.622f},  {24.449f, 9.376f},
                                     {23.6f, 9.3f},  {22.751f, 9.376f},  {22.483f, 9.622f},
                                     {22.4f, 10.4f}, {22.483f, 11.178f}, {22.751f, 11.424f}};
// The pipe from the jump fork's lower exit enters on the south side, by the fourteenth corner. The
// corners before it bend off the line of that edge, which would otherwise tie with it as the
// nearest edge line and take the connection as its own, beyond its ends.
constexpr PlanPoint Footprint20[] = {
    {31.0f, 12.3f},  {31.4f, 12.45f}, {31.8f, 12.5f},  {32.2f, 12.5f},   {32.6f, 12.45f},
    {33.0f, 12.35f}, {33.4f, 12.2f},  {33.8f, 12.0f},  {34.1f, 11.75f},  {34.2f, 11.5f},
    {34.2f, 11.2f},  {34.1f, 10.94f}, {33.7f, 10.93f}, {33.4f, 10.94f},  {33.0f, 10.94f},
    {32.6f, 10.94f}, {32.2f, 10.98f}, {31.8f, 11.05f}, {31.5f, 11.15f},  {31.25f, 11.3f},
    {31.1f, 11.5f},  {31.0f, 11.7f},  {30.95f, 11.9f}, {30.95f, 12.05f}, {30.97f, 12.2f}};
constexpr PlanPoint Footprint21[] = {{36.2f, 18.0f}, {37.2f, 18.2f}, {38.0f, 17.8f}, {38.2f, 17.0f},
                                     {37.8f, 16.4f}, {36.8f, 16.2f}, {36.0f, 16.5f}, {35.9f, 17.3f}};
// Hangs on Bldg32, which itself touches a corner of Bldg0. With its slope of -0.5 the roof rises
// northwards and reaches 2.94 at the contact near z = 21.11, where the roof of Bldg32 is also at
// 2.94.
constexpr PlanPoint Footprint22[] = {{18.4867f, 21.2626f}, {19.3277f, 21.0716f}, {19.4867f, 20.0626f},
                                     {19.3277f, 19.0536f}, {18.4867f, 18.8626f}, {17.6457f, 19.0536f},
                                     {17.4867f, 20.0626f}, {17.6457f, 21.0716f}};
// A square turned slightly in plan. Its corner (19.297, 9.365) is 0.01 from the corner (19.303,
// 9.357) of Footprint2, which is its one contact.
constexpr PlanPoint Footprint23[] = {
    {18.9203f, 11.8587f}, {19.2973f, 9.3647f}, {17.3023f, 9.0627f}, {16.9253f, 11.5567f}};
constexpr PlanPoint Footprint24[] = {
    {43.2811f, 14.7916f}, {43.0131f, 12.1146f}, {41.0051f, 12.3156f}, {41.2731f, 14.9926f}};
// The side from (23.994, 25.031) to (22.412, 25.990) runs parallel to the Bldg0 wall, 0.01 outside
// it. The roof point is further out, so the height at the wall has to be worked out: the corner
// (22.412, 25.990) lies 0.757 along the heading, which gives 2.6216 + 0.5 * 0.757 = 3.0. Bldg26
// and Bldg27 also reach 3.0 at the wall.
constexpr PlanPoint Footprint25[] = {
    {24.7780f, 26.3261f}, {23.9942f, 25.0313f}, {22.4117f, 25.9898f}, {23.1955f, 27.2847f}};
constexpr PlanPoint Footprint26[] = {{27.9144f, 24.9588f}, {28.7408f, 24.3121f}, {28.7157f, 23.7918f},
                                     {28.0649f, 22.8719f}, {27.5443f, 22.8809f}, {26.2442f, 23.6684f},
                                     {25.9950f, 24.1257f}, {26.5089f, 25.1285f}, {26.9583f, 25.3918f}};
constexpr PlanPoint Footprint27[] = {{31.1867f, 22.2942f}, {31.8411f, 21.8978f}, {31.7440f, 21.2995f},
                                     {31.3834f, 20.8123f}, {30.6428f, 21.0041f}, {29.9884f, 21.4005f},
                                     {30.0854f, 21.9988f}, {30.4460f, 22.4860f}};
// A bent, narrow band, concave along its south side. The roof drops from west to east: 4.6 at the
// western end and about 2.77 at the corner (37.128, 12.474), close to which two flappers are
// hinged.
constexpr PlanPoint Footprint28[] = {{33.2400f, 14.5000f}, {34.7278f, 14.4526f}, {36.1149f, 13.9744f},
                                     {37.9444f, 13.5620f}, {37.8559f, 13.0033f}, {37.1278f, 12.4743f},
                                     {37.1354f, 12.9742f}, {35.7602f, 13.1472f}, {34.5131f, 13.5785f},
                                     {33.2400f, 13.8600f}};
// Touches the south-eastern side of Bldg2. It has a flat roof at 3.5, the height that Bldg38 has
// to meet.
constexpr PlanPoint Footprint29[] = {
    {22.004f, 7.15f}, {23.881f, 6.896f}, {24.093f, 4.547f}, {21.419f, 3.864f}, {20.479f, 6.027f}};
constexpr PlanPoint Footprint30[] = {{23.5207f, 13.7169f}, {23.85f, 14.0f},    {24.3f, 13.75f},
                                     {24.9f, 13.2f},       {25.3f, 12.75f},    {25.1f, 12.45f},
                                     {24.541f, 13.157f},   {24.288f, 12.9154f}};
// A curved strip with dents on both long sides. Its southern side follows the northern side of
// Footprint30, so the two outlines have to be edited together to keep the gap between them open.
constexpr PlanPoint Footprint31[] = {
    {22.79f, 15.0f}, {23.02f, 15.62f}, {23.43f, 15.82f}, {23.17f, 16.38f},   {23.75f, 16.45f},
    {24.5f, 15.6f},  {25.4f, 14.6f},   {26.0f, 14.25f},  {26.416f, 13.256f}, {26.284f, 13.104f},
    {25.7f, 12.8f},  {25.0f, 13.35f},  {24.3f, 13.95f},  {23.4f, 14.6f}};
constexpr PlanPoint Footprint32[] = {
    {19.8f, 23.7f},     {20.686f, 23.623f}, {20.979f, 23.38f},  {21.095f, 22.851f}, {21.057f, 21.626f},
    {20.859f, 21.275f}, {20.436f, 21.119f}, {19.164f, 21.119f}, {18.741f, 21.275f}, {18.543f, 21.626f},
    {18.505f, 22.851f}, {18.621f, 23.38f},  {18.914f, 23.623f}};
// A small triangle pointing south, sloping between two other roofs. Its wide end at z = 16.75 is
// at 8.775, below the edge of Bldg42 at 8.9. Its tip at z = 15.9 reaches over Footprint41 in plan
// at 8.35, about 0.24 above that roof. The heights thus step down southwards, and lowering this
// slab or raising Bldg41 would make them collide.
constexpr PlanPoint Footprint33[] = {{25.55f, 16.75f}, {26.2f, 16.75f}, {25.88f, 15.9f}};
// Upper canopy above Bldg25, with which it shares its stretch of wall. Its corner on the wall
// comes out at 5.8295 + 0.5 * 0.341 = 6.0, as do those of Bldg35 and Bldg36, so the upper row
// meets the wall 3 units above the lower one.
constexpr PlanPoint Footprint34[] = {{23.4986f, 26.5287f}, {23.5249f, 25.3155f}, {22.4113f, 25.9901f}};
constexpr PlanPoint Footprint35[] = {{27.1051f, 24.5441f}, {27.1224f, 23.1365f}, {25.8496f, 23.9074f}};
constexpr PlanPoint Footprint36[] = {{31.7654f, 21.3348f}, {31.0646f, 20.7487f}, {29.8741f, 21.4697f},
                                     {29.6367f, 22.0414f}, {30.4010f, 23.1151f}, {31.0190f, 23.0778f},
                                     {32.0899f, 22.1889f}};
// Touches the south side of Bldg10 at its corner (36.296, 5.203). The roof rises towards +x from
// there, starting at 1.3543 - 0.5 * 0.884 = 0.912, level with Bldg10 at that spot.
constexpr PlanPoint Footprint37[] = {{37.18f, 5.3921f},  {38.064f, 5.2031f}, {38.167f, 4.0671f},
                                     {37.839f, 3.6381f}, {36.521f, 3.6381f}, {36.193f, 4.0671f},
                                     {36.296f, 5.2031f}};
constexpr PlanPoint Footprint38[] = {
    {24.8546f, 4.3016f}, {24.8546f, 3.1236f}, {23.1726f, 3.1236f}, {23.1726f, 4.3016f}};
// The outermost piece of the chain from Bldg10 over Bldg4. At its corner (33.385, 3.913) the roof
// is at 0.4561 + 0.2 * 0.973 = 0.651, as is that of Bldg4.
constexpr PlanPoint Footprint39[] = {{32.4124f, 4.0809f}, {33.3854f, 3.9129f}, {33.4984f, 2.9039f},
                                     {33.1374f, 2.5219f}, {31.6874f, 2.5219f}, {31.3264f, 2.9039f},
                                     {31.4394f, 3.9129f}};
constexpr PlanPoint Footprint40[] = {{41.2211f, 10.8665f}, {41.8801f, 10.7905f}, {42.1051f, 10.5505f},
                                     {42.2081f, 10.0745f}, {42.2081f, 8.6585f},  {42.1051f, 8.1825f},
                                     {41.8801f, 7.9425f},  {41.2211f, 7.8665f},  {40.5621f, 7.9425f},
                                     {40.3371f, 8.1825f},  {40.2341f, 8.6585f},  {40.2341f, 10.0745f},
                                     {40.3371f, 10.5505f}, {40.5621f, 10.7905f}};
// The roof point lies on the straight west side, x = 25.31, which is also the low side, since the
// roof falls towards -x. Two flappers are hinged inside this outline.
constexpr PlanPoint Footprint41[] = {{25.31f, 15.95f}, {25.62f, 16.25f}, {26.15f, 16.25f},
                                     {26.6f, 16.1f},   {26.85f, 15.7f},  {26.75f, 15.15f},
                                     {26.3f, 14.9f},   {25.7f, 14.95f},  {25.31f, 15.05f}};
// The south side at z = 16.95 is the low edge of the roof, at 8.9. The roof rises northwards to
// about 9.24 at z = 18.67.
constexpr PlanPoint Footprint42[] = {{24.9f, 18.67f}, {26.5f, 18.67f}, {26.5f, 16.95f}, {24.9f, 16.95f}};

} // namespace

// The table is a function-local static: it is built on the first call and kept to the end of the
// program, so the returned reference stays valid and does not depend on the order in which globals
// are initialised.
const std::array<BuildingRow, BuildingCount>& Buildings() {
    // A positive slope falls along the heading and a negative one rises along it. Bldg3 is at
    // 2.3001 at x = 27.780 with heading -x and slope 0.2, so at x = 28.779 it is at 2.5, the flat
    // roof of Bldg1. Bldg38 is at 3.2007 with heading +z and slope -0.5, so 0.589 further north it
    // is at 3.495, against 3.5 for Bldg29. With slope 0 the heading tilts nothing. The values are
    // positional, so swapping two neighbouring integers or flags still compiles.
    static const std::array<BuildingRow, BuildingCount> rows{{
        {Footprint0,
         {30.423119f, 14.0f, 18.791683f},
         {-0.9625557f, 0.0f, 0.27108392f},
         0.0f,
         -5.0f,
         4,
         4,
         true,
         false},
        {Footprint1,
         {31.299217f, 2.5f, 8.07193f},
         {-0.9625557f, 0.0f, 0.27108392f},
         0.0f,
         -5.0f,
         4,
         4,
         true,
         false},
        {Footprint2, {20.6932f, 6.0f, 8.2875f}, {0.0f, 0.0f, 1.0f}, 0.0f, -1.0f, 3, 3, true, false},
        {Footprint3, {27.7798f, 2.3001f, 3.3616f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint4, {34.5533f, 0.7282f, 4.3012f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint5, {39.3554f, 1.3186f, 7.2984f}, {1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint6, {40.2924f, 1.4341f, 11.6238f}, {0.0f, 0.0f, 1.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint7, {38.8642f, 2.9481f, 15.6238f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint8, {35.0070f, 3.0342f, 17.3f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint9, {33.1390f, 3.311f, 17.7477f}, {1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint10, {37.14f, 1.9f, 10.16f}, {0.0f, 0.0f, -1.0f}, 0.2f, -7.0f, 2, 2, false, false},
        {Footprint11, {33.5f, 1.45f, 10.74f}, {0.0f, 0.0f, -1.0f}, -0.35f, 0.0f, 7, 1, true, true},
        {Footprint12, {28.1f, 3.0f, 14.7f}, {0.0f, 0.0f, -1.0f}, -0.2f, 0.0f, 7, 4, true, true},
        {Footprint13, {20.8548f, 2.0f, 10.883f}, {1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 7, 2, true, true},
        {Footprint14, {20.2632f, 2.5f, 12.7337f}, {0.0f, 0.0f, 1.0f}, -0.1f, 0.0f, 7, 2, true, true},
        {Footprint15, {29.92f, 4.5f, 12.96f}, {0.0f, 0.0f, -1.0f}, -0.1f, 0.0f, 7, 1, true, true},
        {Footprint16, {35.2f, 1.5f, 11.783f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 2, true, true},
        {Footprint17, {32.65f, 1.2f, 8.32f}, {1.0f, 0.0f, 0.0f}, 0.2f, -5.0f, 7, 1, true, true},
        {Footprint18, {30.3f, 1.2f, 10.2f}, {0.0f, 0.0f, 1.0f}, 0.2f, 0.0f, 7, 2, true, true},
        {Footprint19, {23.6f, 2.4f, 10.4f}, {-1.0f, 0.0f, 0.0f}, 0.35f, 0.0f, 7, 2, true, true},
        {Footprint20, {33.38f, 1.6f, 10.94f}, {0.0f, 0.0f, 1.0f}, 0.35f, 0.0f, 7, 2, true, true},
        {Footprint21, {37.0f, 3.0f, 17.2f}, {0.0f, 0.0f, -1.0f}, 0.35f, -5.0f, 7, 1, true, true},
        {Footprint22, {18.4867f, 2.4147f, 20.0626f}, {0.0f, 0.0f, 1.0f}, -0.5f, 5.0f, 7, 2, true, false},
        {Footprint23, {18.1113f, 5.0f, 10.4607f}, {-1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 2, 4, true, false},
        {Footprint24, {42.1431f, 4.5f, 13.5536f}, {0.0f, 0.0f, -1.0f}, 1.0f, 0.0f, 2, 2, true, false},
        {Footprint25,
         {23.5948f, 2.6216f, 26.1580f},
         {-0.5180864f, 0.0f, -0.8553283f},
         -0.5f,
         5.0f,
         7,
         2,
         true,
         false},
        {Footprint26,
         {27.4097f, 2.5025f, 24.1257f},
         {-0.5180864f, 0.0f, -0.8553283f},
         -0.5f,
         5.0f,
         7,
         2,
         true,
         false},
        {Footprint27,
         {30.9147f, 2.6537f, 21.6492f},
         {-0.5180864f, 0.0f, -0.8553283f},
         -0.5f,
         5.0f,
         7,
         2,
         true,
         false},
        {Footprint28,
         {33.24f, 4.6f, 14.18f},
         {-0.5877853f, 0.0f, 0.8090170f},
         -0.5f,
         -3.0f,
         4,
         1,
         false,
         false},
        {Footprint29, {22.375f, 3.5f, 5.697f}, {1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 2, 5, true, false},
        {Footprint30,
         {23.94f, 8.2f, 13.31f},
         {0.721988205f, 0.0f, 0.691905363f},
         -0.5f,
         0.0f,
         7,
         2,
         true,
         true},
        {Footprint31,
         {23.3f, 7.3f, 16.1f},
         {0.755358881f, 0.0f, -0.655311347f},
         0.3f,
         0.0f,
         2,
         5,
         true,
         false},
        {Footprint32, {19.8f, 3.2f, 22.419f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 5, true, true},
        {Footprint33, {25.88f, 8.6f, 16.4f}, {0.0f, 0.0f, 1.0f}, -0.5f, 5.0f, 7, 4, true, false},
        {Footprint34,
         {23.1448f, 5.8295f, 25.9445f},
         {-0.5180864f, 0.0f, -0.8553283f},
         -0.5f,
         5.0f,
         7,
         4,
         true,
         false},
        {Footprint35,
         {26.6922f, 5.8010f, 23.8624f},
         {-0.5180864f, 0.0f, -0.8553283f},
         -0.5f,
         5.0f,
         7,
         4,
         true,
         false},
        {Footprint36,
         {30.8359f, 5.5255f, 21.9966f},
         {-0.5180864f, 0.0f, -0.8553283f},
         -0.5f,
         5.0f,
         7,
         4,
         true,
         false},
        {Footprint37, {37.18f, 1.3543f, 4.4581f}, {1.0f, 0.0f, 0.0f}, -0.5f, 5.0f, 7, 4, true, false},
        {Footprint38, {24.0136f, 3.2007f, 3.7126f}, {0.0f, 0.0f, 1.0f}, -0.5f, 0.0f, 7, 2, true, false},
        {Footprint39, {32.4124f, 0.4561f, 3.2509f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 5.0f, 7, 4, true, false},
        {Footprint40, {41.2211f, 1.3121f, 9.3665f}, {0.0f, 0.0f, -1.0f}, 0.2f, 5.0f, 7, 4, true, false},
        {Footprint41, {25.31f, 8.0f, 15.5f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 2, true, true},
        {Footprint42, {25.7f, 8.9f, 16.95f}, {0.0f, 0.0f, 1.0f}, -0.2f, 0.0f, 1, 1, true, false},
    }};
    return rows;
}

// Each flapper's plan span runs one unit from its hinge point towards its rest heading.
const std::array<FlapperRow, FlapperCount>& Flappers() {
    // The first number is a position in the table of Buildings(), and the hinge points lie inside
    // that building's footprint. The second point is absolute, not an offset: (36.6, 9.0) to
    // (35.892893, 8.292893) is a step of -0.707107 in both x and z, of length 1. Moving a flapper
    // means shifting both points equally. The pair at the end of each row has the lower limit
    // first; the two on Bldg28 stop at 0 while the others reach to both sides of it.
    static const std::array<FlapperRow, FlapperCount> rows{{
        {10, {32.800587f, 5.9999995f}, {32.08381f, 6.6972976f}, -2000.0f, -20.0f, 20.0f},
        {10, {36.6f, 9.0f}, {35.892893f, 8.292893f}, -2000.0f, -45.0f, 45.0f},
        {10, {35.0f, 7.0f}, {35.707107f, 6.292893f}, 2000.0f, -20.0f, 20.0f},
        {10, {33.6f, 6.2f}, {34.307107f, 5.492893f}, -2000.0f, -20.0f, 20.0f},
        {21, {36.3f, 17.6f}, {37.059257f, 16.949209f}, -2000.0f, -20.0f, 20.0f},
        {21, {37.8f, 17.5f}, {37.040743f, 16.849209f}, -2000.0f, -30.0f, 20.0f},
        {21, {36.5f, 16.7f}, {37.489949f, 16.558579f}, 2000.0f, -20.0f, 20.0f},
        {21, {37.6f, 16.7f}, {36.610051f, 16.841421f}, 2000.0f, -20.0f, 20.0f},
        {17, {31.9f, 9.1f}, {32.668221f, 8.459816f}, 2000.0f, -20.0f, 20.0f},
        {17, {31.95f, 8.0f}, {32.844427f, 8.447214f}, -2000.0f, -20.0f, 20.0f},
        {28, {37.3735f, 12.7146f}, {36.4280f, 13.0401f}, 2000.0f, -30.0f, 0.0f},
        {28, {37.5515f, 12.8439f}, {37.5340f, 13.8437f}, 2000.0f, -30.0f, 0.0f},
        {30, {24.3f, 13.55f}, {23.386188f, 13.143862f}, 2000.0f, -20.0f, 20.0f},
        {30, {24.95f, 12.9f}, {24.202591f, 13.564364f}, 2000.0f, -20.0f, 20.0f},
        {41, {26.0f, 16.0f}, {25.142507f, 15.485504f}, 2000.0f, -20.0f, 20.0f},
        {41, {26.0f, 15.1f}, {25.105573f, 15.547214f}, -2000.0f, -20.0f, 20.0f},
    }};
    // The array length is fixed by FlapperCount. Too many rows do not compile, but a missing row
    // would be filled with default values without an error, so the count has to change together
    // with the table. The same holds for BuildingCount.
    return rows;
}

} // namespace tw::scene4
