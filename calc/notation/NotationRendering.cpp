#include "calc/notation/NotationRendering.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace seqshift::notation {

namespace {

void AppendSequence(std::string& out, const Sequence& sequence, Direction direction);

void AppendAmount(std::string& out, Amount amount) {
  if (amount == 1) return;
  if (amount == -1) {
    out += '\'';
    return;
  }
  char digits[24];
  const Amount count = amount < 0 ? -amount : amount;
  const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), count);
  out.append(digits, end);
  if (amount < 0) out += '\'';
}

void AppendMove(std::string& out, const Move& move, Direction direction) {
  constexpr std::string_view kLowercase = "rludfb";
  const auto index = static_cast<std::size_t>(move.layer);
  if (move.prefix.First() != 0) {
    // "2R", "3Rw" (from the face) or "2-3Rw".
    if (move.prefix.Ranged()) {
      out += static_cast<char>('0' + move.prefix.First());
      out += '-';
    }
    out += static_cast<char>('0' + move.prefix.Last());
  }
  switch (move.spelling) {
    case Spelling::Single:
      out += kLayerNames[index];
      break;
    case Spelling::WideW:
      out += kLayerNames[index];
      out += 'w';
      break;
    case Spelling::WideLowercase:
      out += kLowercase[index];
      break;
    case Spelling::Rotation:
      out += kLayerNames[index];
      out += 'v';
      break;
  }
  AppendAmount(out, direction == Direction::Forward ? move.amount : -move.amount);
}

// Written backwards, each part undone: a move's amount changes sign, a group undoes its inside, [A,
// B] becomes [B, A] and [A: B] becomes [A: B'].
void AppendNode(std::string& out, const Node& node, Direction direction) {
  constexpr Direction kForward = Direction::Forward;
  const bool inverse = direction == Direction::Inverse;
  VisitNode(node, [&](const auto& part) {
    using Part = std::decay_t<decltype(part)>;
    if constexpr (std::is_same_v<Part, Move>) {
      AppendMove(out, part, direction);
      return;
    } else if constexpr (std::is_same_v<Part, Pause>) {
      out += '.';
      return;
    } else if constexpr (std::is_same_v<Part, Group>) {
      out += '(';
      AppendSequence(out, part.body, direction);
      out += ')';
    } else if constexpr (std::is_same_v<Part, Commutator>) {
      out += '[';
      AppendSequence(out, inverse ? part.second : part.first, kForward);
      out += ", ";
      AppendSequence(out, inverse ? part.first : part.second, kForward);
      out += ']';
    } else {
      out += '[';
      AppendSequence(out, part.setup, kForward);
      out += ": ";
      AppendSequence(out, part.body, direction);
      out += ']';
    }
    if constexpr (!std::is_same_v<Part, Move> && !std::is_same_v<Part, Pause>) {
      AppendAmount(out, part.amount);
    }
  });
}

void AppendSequence(std::string& out, const Sequence& sequence, Direction direction) {
  const auto append = [&out, direction](const Node& node, bool first) {
    if (!first) out += ' ';
    AppendNode(out, node, direction);
  };
  if (direction == Direction::Forward) {
    for (std::size_t i = 0; i < sequence.size(); ++i) append(sequence[i], i == 0);
  } else {
    for (std::size_t i = sequence.size(); i-- > 0;) append(sequence[i], i + 1 == sequence.size());
  }
}

}  // namespace

std::string RenderNotation(const Sequence& sequence, Direction direction, std::size_t sizeHint) {
  std::string out;
  // Written out, moves run together gain a space each: twice the text is a
  // bound in practice. Pages of it that the rendering does not reach are never
  // touched.
  out.reserve(std::max(sequence.size() * 3, 2 * sizeHint + 16));
  AppendSequence(out, sequence, direction);
  return out;
}

std::string RenderNotation(const Sequence& sequence, const std::vector<LineComment>& comments) {
  if (comments.empty()) return RenderNotation(sequence);
  std::string out;
  std::size_t next = 0;  // the first comment not yet written
  for (std::size_t part = 0; part <= sequence.size(); ++part) {
    for (; next < comments.size() && comments[next].before == part; ++next) {
      if (!out.empty() && out.back() != '\n') out += ' ';
      out += comments[next].text;
      // A comment runs to the end of its line: the parts after it go on the next.
      if (part < sequence.size()) out += '\n';
    }
    if (part == sequence.size()) break;
    if (!out.empty() && out.back() != '\n') out += ' ';
    AppendNode(out, sequence[part], Direction::Forward);
  }
  return out;
}

}  // namespace seqshift::notation
