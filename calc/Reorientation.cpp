#include "calc/Reorientation.h"

#include "calc/Apostrophes.h"

namespace seqshift {

namespace {

// What a byte becomes under one turn: itself, or a letter with an optional
// prime. Only B F L R M S are mapped.
struct Replacement {
  char letter = 0;
  bool primed = false;
};

using TurnTable = std::array<Replacement, 256>;

constexpr TurnTable MakeTurnTable(Turn turn) {
  struct Row {
    char from;
    Replacement to[3];
  };
  constexpr Row kRows[] = {
      {'B', {{'R'}, {'F'}, {'L'}}},
      {'F', {{'L'}, {'B'}, {'R'}}},
      {'L', {{'B'}, {'R'}, {'F'}}},
      {'R', {{'F'}, {'L'}, {'B'}}},
      {'M', {{'S', true}, {'M', true}, {'S'}}},
      {'S', {{'M'}, {'S', true}, {'M', true}}},
  };
  TurnTable table{};
  for (const Row& row : kRows) {
    table[static_cast<unsigned char>(row.from)] = row.to[static_cast<int>(turn) - 1];
  }
  return table;
}

constexpr std::array<TurnTable, 3> kTurnTables{
    MakeTurnTable(Turn::By90), MakeTurnTable(Turn::By180), MakeTurnTable(Turn::By270)};

const TurnTable& TableFor(Turn turn) {
  return kTurnTables[static_cast<std::size_t>(turn) - 1];
}

}  // namespace

std::string ReorientSequence(std::string_view text, Turn turn) {
  const TurnTable& table = TableFor(turn);
  std::size_t primes = 0;
  for (const char c : text) primes += table[static_cast<unsigned char>(c)].primed;
  std::string copy(text.size() + primes, '\0');
  char* out = copy.data();
  for (const char c : text) {
    const Replacement& replacement = table[static_cast<unsigned char>(c)];
    if (replacement.letter == 0) {
      *out++ = c;
      continue;
    }
    *out++ = replacement.letter;
    if (replacement.primed) *out++ = '\'';
  }
  CancelApostrophePairs(copy);
  return copy;
}

std::array<std::string, 3> ReorientForAllTurns(std::string_view text) {
  return {ReorientSequence(text, Turn::By90), ReorientSequence(text, Turn::By180),
          ReorientSequence(text, Turn::By270)};
}

}  // namespace seqshift
