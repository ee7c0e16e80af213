/*
 * Holds the inputs and expected checksums for a bit-exact check of the easing curves. Each curve
 * is run over each time row combined with each value row, 47 * 17 = 799 results, which are hashed
 * in that nested order into one checksum for the curve. Changing, adding or moving a row therefore
 * makes the checksums stale, and they have to be produced again together with the tables. The
 * checksums stand in the order of the list of kinds in the ease tests, which refuses to compile if
 * the two lengths differ. A mismatch names the curve but not the row.
 */
#pragma once

// Written by ease_oracle.py.

#include <cstdint>
#include <limits>

namespace Tessvane::Testing::EaseGoldens {

// Used as a time, as a duration and as a change in value, to pin down how the curves pass on
// limits. An endless time over a duration of 1 gives an endless ratio, and a time of 1 over an
// endless duration gives 0. An endless change multiplied by a progress of 0 gives NaN, so even
// ordinary rows at the start of a curve can leave the finite range.
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// Stands for a time that is not a number, in one row with a duration of 1. Its sign and payload do
// not matter to the checksums, because the test maps every NaN result to one bit pattern before
// hashing. The row with time and duration both 0 depends on this too: 0 / 0 is NaN, but the sign
// of that NaN can differ between processors.
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// t and d, chosen so that no sine, cosine or exponential falls near the middle between two floats.
inline constexpr float Times[][2] = {{-0.29916283f, 2.7350469f},
                                     {-0.26508576f, 2.8881996f},
                                     {-0.10516087f, 2.9189427f},
                                     {-0.008758294f, 0.7686551f},
                                     {0.2157002f, 7.00826f},
                                     {0.4465883f, 7.9560027f},
                                     {0.57662714f, 6.918087f},
                                     {0.74002135f, 7.2010517f},
                                     {1.1659971f, 8.22259f},
                                     {0.48726407f, 2.6836326f},
                                     {1.229439f, 5.745762f},
                                     {1.4831631f, 6.75248f},
                                     {1.9377556f, 7.6874404f},
                                     {0.22754505f, 0.7431912f},
                                     {1.7690557f, 5.1478395f},
                                     {2.480471f, 6.6216593f},
                                     {3.3116307f, 8.79993f},
                                     {3.5198112f, 8.214672f},
                                     {2.7914126f, 6.3648744f},
                                     {1.8497621f, 3.7502413f},
                                     {1.4737862f, 2.848324f},
                                     {4.107719f, 7.5134535f},
                                     {3.4949045f, 6.138759f},
                                     {3.09295f, 5.103942f},
                                     {0.7642298f, 1.1671301f},
                                     {5.688257f, 8.486877f},
                                     {5.7077117f, 8.209488f},
                                     {0.4853515f, 0.64716727f},
                                     {3.5519273f, 4.6722326f},
                                     {6.728321f, 8.437104f},
                                     {3.4355805f, 4.0993905f},
                                     {6.7684016f, 7.835517f},
                                     {1.1165036f, 1.2694316f},
                                     {4.3589787f, 4.7365556f},
                                     {3.2067616f, 3.3996851f},
                                     {2.1594043f, 2.2040935f},
                                     {6.317175f, 6.1541266f},
                                     {9.421211f, 8.93264f},
                                     {4.7451167f, 4.4182215f},
                                     {3.9736774f, 3.5773535f},
                                     {0.0f, 1.7f},
                                     {-0.0f, 1.0f},
                                     {0.0f, 0.0f},
                                     {1.0f, 0.0f},
                                     {NaN, 1.0f},
                                     {Infinity, 1.0f},
                                     {1.0f, Infinity}};

/// b and c.
inline constexpr float Values[][2] = {{-5.201906f, 5.057605f},
                                      {4.4192376f, 42.764465f},
                                      {6.360036f, 20.454643f},
                                      {4.542392f, 27.737635f},
                                      {-7.1065297f, 26.92614f},
                                      {3.203219f, -40.79686f},
                                      {5.320783f, -26.229792f},
                                      {6.4000835f, 74.72212f},
                                      {-1.4095395f, 58.510086f},
                                      {-4.5645275f, -61.317535f},
                                      {6.390613f, -82.07772f},
                                      {3.2798128f, 47.664986f},
                                      {0.0f, 1.0f},
                                      {-0.0f, 0.0f},
                                      {1e-40f, 3e-39f},
                                      {-3e+38f, 3e+38f},
                                      {1.0f, Infinity}};

/// For each kind, FNV-1a over the bytes of its results, lowest first, for each time with each value.
inline constexpr std::uint32_t Checksums[] = {
    0x7a8fd277, 0xe4a2b604, 0x64df41be, 0x7755769a, 0x3bffdaca, 0xaa98a4ad, 0x5e4abb84, 0x1acdadc7, 0x485a28c8,
    0x2dddd093, 0x73e27271, 0x341af9d1, 0x532ddb45, 0x39150701, 0x397e6982, 0x6e925d0d, 0xfa6d8211, 0xc524485c,
    0x6d9ab00c, 0x9a63c764, 0x87127cda, 0x45b0ad5a, 0x3fe8b42c, 0xdd209d14, 0x7e31a6d9, 0x83bd8fae, 0x76e4c998,
    0x1a4df630, 0x7c4e5b1e, 0xc4cccb05, 0x6e6192d0, 0xad520d21, 0x6c05558c, 0x43262da7, 0x73a47fb5, 0xdcde721b,
    0xbc64079d, 0x4c9bfb65, 0xdb6872a4, 0xa4b4d680, 0xd2a1d80e};

} // namespace Tessvane::Testing::EaseGoldens
