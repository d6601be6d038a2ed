#include "cube/Facelets.h"

namespace seqshift::cube {

std::string FaceletName(Facelet facelet) {
  return {"URFDLB"[facelet / 9], static_cast<char>('1' + facelet % 9)};
}

}  // namespace seqshift::cube
