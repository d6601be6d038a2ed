// Writes benchmark input to standard output:
//   make_input line MOVES   one random sequence of MOVES moves on one line
//   make_input lines COUNT  COUNT random sequences of 1 to 20 moves, a line each
//   make_input notation MOVES  one sequence of MOVES moves in full cube notation
//   make_input algorithms COUNT  COUNT short algorithms in full notation, a line each
//   make_input names COUNT  a names file naming COUNT cases, each by 12 random face turns
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bench/SequenceInputs.h"

int main(int argc, char** argv) {
  if (argc != 3 ||
      (std::strcmp(argv[1], "line") != 0 && std::strcmp(argv[1], "lines") != 0 &&
       std::strcmp(argv[1], "notation") != 0 && std::strcmp(argv[1], "algorithms") != 0 &&
       std::strcmp(argv[1], "names") != 0)) {
    std::fprintf(stderr,
                 "usage: %s line MOVES | lines COUNT | notation MOVES | algorithms COUNT | "
                 "names COUNT\n",
                 argv[0]);
    return 2;
  }
  const auto count = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
  std::string out;
  if (std::strcmp(argv[1], "line") == 0) {
    out = seqshift::bench::RandomSequence(count) + "\n";
  } else if (std::strcmp(argv[1], "notation") == 0) {
    out = seqshift::bench::RandomNotation(count) + "\n";
  } else if (std::strcmp(argv[1], "algorithms") == 0) {
    out = seqshift::bench::AlgorithmSheetInput(count);
  } else if (std::strcmp(argv[1], "names") == 0) {
    // Twelve random face turns, each on another axis than the one before,
    // make a case of their own: no two of these meet, even up to the U turns
    // around them and the side they are seen from.
    std::mt19937 random(12);
    const std::string faces = "RUFLDB";  // a face's axis is its index mod 3
    const char* const amounts[] = {"", "'", "2"};
    for (std::size_t i = 1; i <= count; ++i) {
      out += "full: Case " + std::to_string(i) + " =";
      std::size_t axis = 3;
      for (int move = 0; move < 12; ++move) {
        std::size_t face = random() % 6;
        while (face % 3 == axis) face = random() % 6;
        axis = face % 3;
        out += ' ';
        out += faces[face];
        out += amounts[random() % 3];
      }
      out += '\n';
    }
  } else {
    const std::string pool = seqshift::bench::RandomSequence(count + 20);
    for (std::size_t i = 0, at = 0; i < count; ++i) {
      const std::size_t length = 2 + (i * 7) % 60;  // whole or cut-off moves, as typed
      out.append(pool, at % (pool.size() - length), length).push_back('\n');
      at += length;
    }
  }
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
