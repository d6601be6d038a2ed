#include "calc/Reorientation.h"

#include <cstdint>

#include "calc/Apostrophes.h"
#include "calc/QuarterTurn.h"

namespace seqshift {

namespace {

// What each byte becomes under one turn: the letter that takes its place
// (itself when it is not one of B F L R M S), and whether it gains a prime.
struct TurnTable {
  std::array<char, 256> renamed{};
  std::array<std::uint8_t, 256> primed{};
  // The letters that gain a prime, for counting them by comparison: a
  // byte-table lookup does not vectorize. The second repeats the first when
  // only one letter does.
  char primedLetter = '\0';
  char otherPrimedLetter = '\0';
};

// The quarter turn's renaming applied as many times as `turn` has quarters;
// a letter whose turn reverses an odd number of times gains a prime.
constexpr TurnTable MakeTurnTable(Turn turn) {
  TurnTable table;
  for (std::size_t byte = 0; byte < 256; ++byte) table.renamed[byte] = static_cast<char>(byte);
  for (const QuarterTurnRenaming& row : kQuarterTurn) {
    char letter = row.from;
    bool primed = false;
    for (int quarter = 0; quarter < static_cast<int>(turn); ++quarter) {
      for (const QuarterTurnRenaming& step : kQuarterTurn) {
        if (step.from == letter) {
          letter = step.to;
          primed = primed != step.reversed;
          break;
        }
      }
    }
    const auto from = static_cast<unsigned char>(row.from);
    table.renamed[from] = letter;
    table.primed[from] = primed;
    if (primed) {
      table.otherPrimedLetter = row.from;
      if (table.primedLetter == '\0') table.primedLetter = row.from;
    }
  }
  return table;
}

constexpr std::array<TurnTable, 3> kTurnTables{
    MakeTurnTable(Turn::By90), MakeTurnTable(Turn::By180), MakeTurnTable(Turn::By270)};

// Every turn primes a slice, so no table counts NUL bytes as primed letters.
static_assert(kTurnTables[0].primedLetter != '\0' && kTurnTables[1].primedLetter != '\0' &&
              kTurnTables[2].primedLetter != '\0');

const TurnTable& TableFor(Turn turn) {
  return kTurnTables[static_cast<std::size_t>(turn) - 1];
}

}  // namespace

std::string ReorientSequence(std::string_view text, Turn turn) {
  std::string copy(text);
  ReorientInPlace(copy, turn);
  return copy;
}

// Renamed from the back, so a letter's added prime never overwrites a byte
// still to be read. Which bytes gain a prime is random in real input, so the
// loop does not branch on it: a prime is always written after the letter's
// place and kept only when the letter gains one.
void ReorientInPlace(std::string& text, Turn turn) {
  const TurnTable& table = TableFor(turn);
  const std::size_t length = text.size();
  // How many primes are added, and whether the result holds "''": renaming
  // moves no apostrophe, so a pair is one already there or an added prime
  // followed by an apostrophe. Told from the text before it is written, this
  // spares reading the renamed bytes back at once, which would wait for
  // every one of their stores.
  std::size_t primes = 0;
  unsigned makesPair = 0;
  const auto isPrimed = [&table](char c) {
    return unsigned{c == table.primedLetter} | unsigned{c == table.otherPrimedLetter};
  };
  for (std::size_t i = 0; i + 1 < length; ++i) {
    const unsigned primed = isPrimed(text[i]);
    primes += primed;
    makesPair |= (primed | unsigned{text[i] == '\''}) & unsigned{text[i + 1] == '\''};
  }
  if (length > 0) primes += isPrimed(text[length - 1]);
  if (primes > 0 && text.capacity() < length + primes) {
    // Growing in place would double the room; a long text is better copied
    // once into a string of the size it needs.
    std::string grown;
    grown.reserve(length + primes);
    grown.append(text);
    text = std::move(grown);
  }
  text.resize(length + primes);
  char* const data = text.data();
  if (primes == 0) {
    // Nothing moves: each byte is renamed where it stands.
    for (std::size_t i = 0; i < length; ++i) {
      data[i] = table.renamed[static_cast<unsigned char>(data[i])];
    }
  } else {
    std::size_t write = length + primes;
    for (std::size_t read = length; read-- > 0;) {
      const auto c = static_cast<unsigned char>(data[read]);
      data[write - 1] = '\'';
      write -= table.primed[c];
      data[--write] = table.renamed[c];
    }
  }
  if (makesPair != 0) CancelApostrophePairs(text);
}

}  // namespace seqshift
