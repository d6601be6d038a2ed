#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace seqshift::cube {

// The faces in the order of the common 54-character facelet string.
enum class Face : std::uint8_t { U, R, F, D, L, B };
inline constexpr int kFaces = 6;
inline constexpr int kFacelets = 54;

// A facelet's place, 0 to 53, in the facelet string's order: U1..U9,
// R1..R9, F1..F9, D1..D9, L1..L9, B1..B9. Each face is read row by row as
// seen from outside: U with B at the top, D with F at the top, the four side
// faces with U at the top.
using Facelet = std::uint8_t;

constexpr Facelet FaceletOf(Face face, int number) {  // number 1 to 9
  return static_cast<Facelet>(static_cast<int>(face) * 9 + number - 1);
}
constexpr Face FaceOf(Facelet facelet) {
  return static_cast<Face>(facelet / 9);
}

// "U1" to "B9".
std::string FaceletName(Facelet facelet);

}  // namespace seqshift::cube
