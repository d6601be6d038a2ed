#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cube/Stage.h"

namespace seqshift::cube {

// An algorithm with the turns to make around it, as cubers and trainers
// write it: a y turn, then a U turn in parentheses, the moves, and a U
// turn in parentheses, "y' (U') R U R' (U2)"; each part "" for none.
struct TurnedAlgorithm {
  std::string_view rotation;
  std::string_view before;
  std::string_view moves;
  std::string_view after;
  std::string Text() const;
};

// Links that play algorithms of one case in a 3D player cubers use
// (Twizzle's editor): on the cube `setup` makes from solved, with the
// stickers `stage` shows as its stickering (every sticker without one). The
// setup and the algorithms are moves as every cubing tool reads them (see
// WrittenOutMoves); each part of a link is encoded as a form encodes it (a
// space as '+', what a URL may not hold as %XX), so any text makes a sound
// URL. The setup is encoded once for all.
class PlayerLinks {
 public:
  PlayerLinks(std::string_view setup, std::optional<Stage> stage);
  std::string For(const TurnedAlgorithm& algorithm) const;
  // The same link appended to `out` as a markup attribute's value: its '&'
  // as "&amp;", its only character markup takes for its own.
  void AppendForMarkup(std::string& out, const TurnedAlgorithm& algorithm) const;

 private:
  void Append(std::string& out, const TurnedAlgorithm& algorithm, std::string_view ampersand) const;

  std::string head_;        // up to the setup's value
  std::string setup_;       // the setup, encoded; none without one
  std::string stickering_;  // the stickering's value, or ""
};

}  // namespace seqshift::cube
