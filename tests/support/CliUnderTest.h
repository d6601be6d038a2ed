// The real command line as the tests run it, and the algorithms they give
// it most: a T permutation and a Sune.
#pragma once

#include <string>

#include "tests/support/Process.h"

namespace seqshift::testing {

#ifdef SEQSHIFT_CLI_PATH
inline const std::string kCli = SEQSHIFT_CLI_PATH;
#endif
inline const std::string kTPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
inline const std::string kSune = "R U R' U R U2 R'";

}  // namespace seqshift::testing
