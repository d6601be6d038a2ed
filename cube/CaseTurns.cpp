#include "cube/CaseTurns.h"

#include "cube/Quarters.h"

namespace seqshift::cube {

std::string QuarterTurns(char face, int quarters) {
  switch (Quarters(quarters)) {
    case 1:
      return std::string(1, face);
    case 2:
      return std::string(1, face) + "2";
    case 3:
      return std::string(1, face) + "'";
    default:
      return "";
  }
}

std::string ThenText(int quarters) {
  const std::string turn = QuarterTurns('U', quarters);
  return turn.empty() ? std::string() : "then " + turn;
}

std::string NameWithTurns(std::string_view name, const CaseTurns& turns, std::string_view slot) {
  const bool sayY = slot.empty() && Quarters(turns.y) != 0;
  std::string said;
  if (sayY) said += QuarterTurns('y', turns.y) + ' ';
  if (const std::string before = QuarterTurns('U', turns.before); !before.empty())
    said += '(' + before + ") ";
  said += name;
  if (!slot.empty()) {
    said += " \u00B7 ";
    said += slot;
  }
  if (const std::string after = QuarterTurns('U', turns.after); !after.empty())
    said += " (" + after + ')';
  if (sayY) said += ' ' + QuarterTurns('y', -turns.y);
  return said;
}

}  // namespace seqshift::cube
