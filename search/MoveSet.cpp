/*
 * Reads and writes the comma-separated list of layer moves a search may use, and picks a stage's
 * default list. Each item goes through the notation parser and is then narrowed down to a single
 * quarter turn of a layer. The first item that fails ends the reading with an error.
 */
#include "search/MoveSet.h"

#include <algorithm>

#include "calc/QuotedText.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"

namespace seqshift::search {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string MoveText(const notation::Move& move) {
  return notation::RenderNotation(notation::Sequence{notation::Node{move}});
}

}  // namespace

MoveSet ParseMoveSet(std::string_view list) {
  MoveSet set;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view item = Trimmed(list.substr(0, comma));
    // An empty list lands here too, as does a comma at the end: after "R," the rest is empty.
    if (item.empty()) throw MoveSetError("a move is missing between the commas");
    const notation::ParseResult parsed = notation::ParseNotation(item);
    // Null unless the item is exactly one move: "R U" has two nodes, and a comment beside a move
    // is refused as well.
    const notation::Move* move =
        !parsed.problem && parsed.sequence.size() == 1 && parsed.comments.empty()
            ? std::get_if<notation::Move>(&parsed.sequence.front())
            : nullptr;
    if (move == nullptr) throw MoveSetError(Quoted(item) + " is no move");
    using notation::Layer;
    if (move->spelling == notation::Spelling::Rotation || move->layer == Layer::x ||
        move->layer == Layer::y || move->layer == Layer::z) {
      throw MoveSetError(Quoted(item) +
                         " is a rotation; an algorithm is searched in moves of the layers");
    }
    // Tested before the look for repeats, so R2 given beside R is refused for its amount and not
    // as a second R.
    if (move->amount != 1) {
      throw MoveSetError(Quoted(item) + ": give each move as its quarter turn (" +
                         MoveText({move->layer, move->spelling, move->prefix, 1}) +
                         "), which turns by a quarter, a half or three quarters");
    }
    if (std::find(set.moves.begin(), set.moves.end(), *move) != set.moves.end())
      throw MoveSetError(Quoted(item) + " is given twice");
    set.moves.push_back(*move);
    // For the last item there is no comma, and substr above has taken the whole rest.
    if (comma == std::string_view::npos) return set;
    list.remove_prefix(comma + 1);
  }
}

std::string MoveSetText(const MoveSet& moves) {
  std::string text;
  for (const notation::Move& move : moves.moves) {
    if (!text.empty()) text += ',';
    text += MoveText(move);
  }
  return text;
}

// The lists go through ParseMoveSet, so a default obeys the same rules as a list given by hand,
// and a wrong one would throw when its stage is asked for.
MoveSet DefaultMoveSet(cube::Stage stage) {
  using cube::Stage;
  switch (stage) {
    case Stage::Full:
    case Stage::Cross:
    case Stage::Fl:
      return ParseMoveSet("R,U,F,L,D,B");
    case Stage::F2b:
      return ParseMoveSet("R,U,r,M");
    default:
      return ParseMoveSet("R,U,F");
  }
}

}  // namespace seqshift::search
