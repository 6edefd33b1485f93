#include "ballcourse/levels/Scene4Level.h"

namespace tw::scene4 {

namespace {

constexpr PlanPoint Footprint0[] = {{27.97117f, 15.629789f},
                                    {26.958786f, 19.857304f},
                                    {21.096212f, 22.455994f},
                                    {22.063992f, 26.188763f},
                                    {31.654516f, 20.379625f}};
constexpr PlanPoint Footprint1[] = {
    {31.729841f, 7.5786996f}, {28.779427f, 4.1939197f}, {25.605955f, 11.358708f}, {27.491787f, 12.43292f}};
constexpr PlanPoint Footprint2[] = {{19.882f, 10.568f}, {21.076f, 10.467f}, {21.608f, 8.515f},
                                    {21.341f, 7.682f},  {19.662f, 7.341f},  {19.092f, 8.005f},
                                    {18.822f, 10.01f}};
constexpr PlanPoint Footprint3[] = {
    {27.32f, 3.196f}, {28.396f, 3.223f}, {28.714f, 2.979f}, {28.803f, 2.094f}, {28.54f, 1.791f},
    {27.48f, 1.604f}, {26.404f, 1.577f}, {26.086f, 1.821f}, {25.997f, 2.706f}, {26.26f, 3.009f}};
constexpr PlanPoint Footprint4[] = {{34.67f, 4.297f}, {35.761f, 3.981f}, {35.662f, 2.996f},
                                    {34.53f, 2.903f}, {33.439f, 3.219f}, {33.538f, 4.204f}};
constexpr PlanPoint Footprint5[] = {
    {39.9f, 8.8f},     {40.582f, 8.706f}, {40.807f, 8.406f}, {40.896f, 7.755f}, {40.867f, 6.247f},
    {40.714f, 5.816f}, {40.389f, 5.623f}, {39.411f, 5.623f}, {39.086f, 5.816f}, {38.933f, 6.247f},
    {38.904f, 7.755f}, {38.993f, 8.406f}, {39.218f, 8.706f}};
constexpr PlanPoint Footprint6[] = {
    {40.034f, 12.46f}, {40.991f, 12.337f}, {41.198f, 11.031f}, {39.88f, 10.623f}, {39.314f, 11.819f}};
constexpr PlanPoint Footprint7[] = {{39.2f, 16.4f}, {40.209f, 16.241f}, {40.4f, 15.4f}, {40.209f, 14.559f},
                                    {39.2f, 14.4f}, {38.191f, 14.559f}, {38.0f, 15.4f}, {38.191f, 16.241f}};
constexpr PlanPoint Footprint8[] = {{33.93f, 17.997f}, {34.784f, 17.876f}, {34.883f, 16.891f},
                                    {34.07f, 16.603f}, {33.216f, 16.724f}, {33.117f, 17.709f}};
constexpr PlanPoint Footprint9[] = {
    {31.4f, 18.2f}, {32.167f, 18.12f}, {32.375f, 17.845f}, {32.375f, 16.955f}, {32.167f, 16.68f},
    {31.4f, 16.6f}, {30.633f, 16.68f}, {30.425f, 16.955f}, {30.425f, 17.845f}, {30.633f, 18.12f}};
constexpr PlanPoint Footprint10[] = {{34.8f, 9.82f}, {36.3f, 9.82f}, {36.6f, 10.16f}, {37.8f, 10.16f},
                                     {38.3f, 9.4f},  {38.4f, 8.2f},  {38.1f, 6.6f},   {37.3f, 5.6f},
                                     {36.0f, 5.1f},  {34.5f, 5.0f},  {33.2f, 5.1f},   {32.2f, 5.4f},
                                     {31.7f, 6.0f},  {31.6f, 6.7f},  {31.9f, 7.3f},   {32.9f, 7.35f},
                                     {33.8f, 7.6f},  {34.4f, 8.3f},  {34.6f, 9.2f}};
constexpr PlanPoint Footprint11[] = {{32.9f, 10.74f}, {34.1f, 10.74f}, {34.1f, 10.05f}, {32.9f, 10.05f}};
constexpr PlanPoint Footprint12[] = {{28.1f, 15.25f}, {28.658f, 15.089f}, {28.658f, 14.311f},
                                     {28.1f, 14.15f}, {27.542f, 14.311f}, {27.542f, 15.089f}};
constexpr PlanPoint Footprint13[] = {{21.0f, 13.6f}, {21.838f, 13.307f}, {21.838f, 11.893f},
                                     {21.0f, 11.6f}, {20.162f, 11.893f}, {20.162f, 13.307f}};
constexpr PlanPoint Footprint14[] = {
    {20.189f, 16.041f}, {20.189f, 14.359f}, {19.011f, 14.359f}, {19.011f, 16.041f}};
constexpr PlanPoint Footprint15[] = {{29.2f, 12.96f}, {30.7f, 12.96f}, {30.8f, 11.9f}, {29.3f, 11.8f}};
constexpr PlanPoint Footprint16[] = {{35.2f, 12.25f},    {35.686f, 12.155f}, {35.743f, 11.588f},
                                     {35.562f, 11.373f}, {34.838f, 11.373f}, {34.657f, 11.588f},
                                     {34.714f, 12.155f}};
constexpr PlanPoint Footprint17[] = {{31.7f, 9.3f}, {32.65f, 9.3f}, {32.65f, 7.9f}, {31.9f, 7.7f}};
constexpr PlanPoint Footprint18[] = {{30.3f, 10.6f}, {30.719f, 10.483f}, {30.719f, 9.917f},
                                     {30.3f, 9.8f},  {29.881f, 9.917f},  {29.881f, 10.483f}};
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
constexpr PlanPoint Footprint22[] = {{18.2f, 20.0f}, {19.041f, 19.809f}, {19.2f, 18.8f}, {19.041f, 17.791f},
                                     {18.2f, 17.6f}, {17.359f, 17.791f}, {17.2f, 18.8f}, {17.359f, 19.809f}};
constexpr PlanPoint Footprint23[] = {
    {17.809f, 13.398f}, {18.186f, 10.904f}, {16.191f, 10.602f}, {15.814f, 13.096f}};
constexpr PlanPoint Footprint24[] = {
    {43.738f, 15.638f}, {43.47f, 12.961f}, {41.462f, 13.162f}, {41.73f, 15.839f}};
constexpr PlanPoint Footprint25[] = {
    {37.245f, 20.445f}, {37.396f, 18.939f}, {35.555f, 18.755f}, {35.404f, 20.261f}};
constexpr PlanPoint Footprint26[] = {{32.6f, 22.8f},    {33.642f, 22.675f}, {33.89f, 22.217f},
                                     {33.81f, 21.093f}, {33.36f, 20.831f},  {31.84f, 20.831f},
                                     {31.39f, 21.093f}, {31.31f, 22.217f},  {31.558f, 22.675f}};
constexpr PlanPoint Footprint27[] = {{33.6f, 25.3f}, {34.357f, 25.189f}, {34.5f, 24.6f}, {34.357f, 24.011f},
                                     {33.6f, 23.9f}, {32.843f, 24.011f}, {32.7f, 24.6f}, {32.843f, 25.189f}};
constexpr PlanPoint Footprint28[] = {{33.2400f, 14.5000f}, {34.7278f, 14.4526f}, {36.1149f, 13.9744f},
                                     {37.9444f, 13.5620f}, {37.8559f, 13.0033f}, {37.1278f, 12.4743f},
                                     {37.1354f, 12.9742f}, {35.7602f, 13.1472f}, {34.5131f, 13.5785f},
                                     {33.2400f, 13.8600f}};
constexpr PlanPoint Footprint29[] = {
    {22.004f, 7.15f}, {23.881f, 6.896f}, {24.093f, 4.547f}, {21.419f, 3.864f}, {20.479f, 6.027f}};
constexpr PlanPoint Footprint30[] = {{23.5207f, 13.7169f}, {23.85f, 14.0f},    {24.3f, 13.75f},
                                     {24.9f, 13.2f},       {25.3f, 12.75f},    {25.1f, 12.45f},
                                     {24.541f, 13.157f},   {24.288f, 12.9154f}};
constexpr PlanPoint Footprint31[] = {
    {22.79f, 15.0f}, {23.02f, 15.62f}, {23.43f, 15.82f}, {23.17f, 16.38f},   {23.75f, 16.45f},
    {24.5f, 15.6f},  {25.4f, 14.6f},   {26.0f, 14.25f},  {26.416f, 13.256f}, {26.284f, 13.104f},
    {25.7f, 12.8f},  {25.0f, 13.35f},  {24.3f, 13.95f},  {23.4f, 14.6f}};
constexpr PlanPoint Footprint32[] = {
    {19.8f, 23.7f},     {20.686f, 23.623f}, {20.979f, 23.38f},  {21.095f, 22.851f}, {21.057f, 21.626f},
    {20.859f, 21.275f}, {20.436f, 21.119f}, {19.164f, 21.119f}, {18.741f, 21.275f}, {18.543f, 21.626f},
    {18.505f, 22.851f}, {18.621f, 23.38f},  {18.914f, 23.623f}};
constexpr PlanPoint Footprint33[] = {{25.55f, 16.75f}, {26.2f, 16.75f}, {25.88f, 15.9f}};
constexpr PlanPoint Footprint34[] = {{28.6f, 24.2f}, {29.251f, 23.176f}, {27.949f, 23.176f}};
constexpr PlanPoint Footprint35[] = {{38.8f, 22.5f}, {39.544f, 21.305f}, {38.056f, 21.305f}};
constexpr PlanPoint Footprint36[] = {{41.4f, 19.5f},     {42.284f, 19.269f}, {42.387f, 17.881f},
                                     {42.059f, 17.356f}, {40.741f, 17.356f}, {40.413f, 17.881f},
                                     {40.516f, 19.269f}};
constexpr PlanPoint Footprint37[] = {{37.6f, 4.3f},     {38.484f, 4.111f}, {38.587f, 2.975f},
                                     {38.259f, 2.546f}, {36.941f, 2.546f}, {36.613f, 2.975f},
                                     {36.716f, 4.111f}};
constexpr PlanPoint Footprint38[] = {
    {25.241f, 2.789f}, {25.241f, 1.611f}, {23.559f, 1.611f}, {23.559f, 2.789f}};
constexpr PlanPoint Footprint39[] = {{31.2f, 2.8f},     {32.173f, 2.632f}, {32.286f, 1.623f},
                                     {31.925f, 1.241f}, {30.475f, 1.241f}, {30.114f, 1.623f},
                                     {30.227f, 2.632f}};
constexpr PlanPoint Footprint40[] = {
    {42.3f, 11.1f},    {42.959f, 11.024f}, {43.184f, 10.784f}, {43.287f, 10.308f}, {43.287f, 8.892f},
    {43.184f, 8.416f}, {42.959f, 8.176f},  {42.3f, 8.1f},      {41.641f, 8.176f},  {41.416f, 8.416f},
    {41.313f, 8.892f}, {41.313f, 10.308f}, {41.416f, 10.784f}, {41.641f, 11.024f}};
constexpr PlanPoint Footprint41[] = {{25.31f, 15.95f}, {25.62f, 16.25f}, {26.15f, 16.25f},
                                     {26.6f, 16.1f},   {26.85f, 15.7f},  {26.75f, 15.15f},
                                     {26.3f, 14.9f},   {25.7f, 14.95f},  {25.31f, 15.05f}};
constexpr PlanPoint Footprint42[] = {{24.9f, 18.67f}, {26.5f, 18.67f}, {26.5f, 16.95f}, {24.9f, 16.95f}};

} // namespace

const std::array<BuildingRow, BuildingCount>& Buildings() {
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
        {Footprint2, {20.212f, 6.0f, 8.941f}, {0.0f, 0.0f, 1.0f}, 0.0f, -1.0f, 3, 3, true, false},
        {Footprint3, {27.4f, 0.6f, 2.4f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint4, {34.6f, 0.5f, 3.6f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint5, {39.9f, 0.9f, 7.224f}, {1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint6, {40.283f, 0.7f, 11.654f}, {0.0f, 0.0f, 1.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint7, {39.2f, 1.1f, 15.4f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint8, {34.0f, 0.8f, 17.3f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint9, {31.4f, 1.0f, 17.4f}, {1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 1, true, false},
        {Footprint10, {37.14f, 1.9f, 10.16f}, {0.0f, 0.0f, -1.0f}, 0.2f, -7.0f, 2, 2, false, false},
        {Footprint11, {33.5f, 1.45f, 10.74f}, {0.0f, 0.0f, -1.0f}, -0.35f, 0.0f, 7, 1, true, true},
        {Footprint12, {28.1f, 3.0f, 14.7f}, {0.0f, 0.0f, -1.0f}, -0.2f, 0.0f, 7, 4, true, true},
        {Footprint13, {21.0f, 2.0f, 12.6f}, {1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 7, 2, true, true},
        {Footprint14, {19.6f, 2.5f, 15.2f}, {0.0f, 0.0f, 1.0f}, -0.1f, 0.0f, 7, 2, true, true},
        {Footprint15, {29.92f, 4.5f, 12.96f}, {0.0f, 0.0f, -1.0f}, -0.1f, 0.0f, 7, 1, true, true},
        {Footprint16, {35.2f, 1.5f, 11.783f}, {0.0f, 0.0f, -1.0f}, 0.2f, 0.0f, 7, 2, true, true},
        {Footprint17, {32.65f, 1.2f, 8.32f}, {1.0f, 0.0f, 0.0f}, 0.2f, -5.0f, 7, 1, true, true},
        {Footprint18, {30.3f, 1.2f, 10.2f}, {0.0f, 0.0f, 1.0f}, 0.2f, 0.0f, 7, 2, true, true},
        {Footprint19, {23.6f, 2.4f, 10.4f}, {-1.0f, 0.0f, 0.0f}, 0.35f, 0.0f, 7, 2, true, true},
        {Footprint20, {33.38f, 1.6f, 10.94f}, {0.0f, 0.0f, 1.0f}, 0.35f, 0.0f, 7, 2, true, true},
        {Footprint21, {37.0f, 3.0f, 17.2f}, {0.0f, 0.0f, -1.0f}, 0.35f, -5.0f, 7, 1, true, true},
        {Footprint22, {18.2f, 1.4f, 18.8f}, {0.0f, 0.0f, 1.0f}, -0.5f, 5.0f, 7, 2, true, false},
        {Footprint23, {17.0f, 5.0f, 12.0f}, {-1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 2, 4, true, false},
        {Footprint24, {42.6f, 4.5f, 14.4f}, {0.0f, 0.0f, -1.0f}, 1.0f, 0.0f, 2, 2, true, false},
        {Footprint25, {36.4f, 1.2f, 19.6f}, {1.0f, 0.0f, 0.0f}, -0.5f, 5.0f, 7, 2, true, false},
        {Footprint26, {32.6f, 1.6f, 21.826f}, {0.0f, 0.0f, 1.0f}, -0.5f, 5.0f, 7, 2, true, false},
        {Footprint27, {33.6f, 1.3f, 24.6f}, {-1.0f, 0.0f, 0.0f}, -0.5f, 5.0f, 7, 2, true, false},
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
        {Footprint34, {28.6f, 1.1f, 23.517f}, {0.0f, 0.0f, 1.0f}, -0.5f, 5.0f, 7, 4, true, false},
        {Footprint35, {38.8f, 0.9f, 21.703f}, {-1.0f, 0.0f, 0.0f}, -0.5f, 5.0f, 7, 4, true, false},
        {Footprint36, {41.4f, 1.5f, 18.359f}, {0.0f, 0.0f, -1.0f}, -0.5f, 5.0f, 7, 4, true, false},
        {Footprint37, {37.6f, 1.2f, 3.366f}, {1.0f, 0.0f, 0.0f}, -0.5f, 5.0f, 7, 4, true, false},
        {Footprint38, {24.4f, 0.8f, 2.2f}, {0.0f, 0.0f, 1.0f}, -0.5f, 0.0f, 7, 2, true, false},
        {Footprint39, {31.2f, 0.6f, 1.97f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 5.0f, 7, 4, true, false},
        {Footprint40, {42.3f, 1.0f, 9.6f}, {0.0f, 0.0f, -1.0f}, 0.2f, 5.0f, 7, 4, true, false},
        {Footprint41, {25.31f, 8.0f, 15.5f}, {-1.0f, 0.0f, 0.0f}, 0.2f, 0.0f, 7, 2, true, true},
        {Footprint42, {25.7f, 8.9f, 16.95f}, {0.0f, 0.0f, 1.0f}, -0.2f, 0.0f, 1, 1, true, false},
    }};
    return rows;
}

// Each flapper's plan span runs one unit from its hinge point towards its rest heading.
const std::array<FlapperRow, FlapperCount>& Flappers() {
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
    return rows;
}

} // namespace tw::scene4
