#include "calc/NotationRendering.h"

#include <string_view>
#include <type_traits>

namespace seqshift::notation {

namespace {

void AppendSequence(std::string& out, const Sequence& sequence);

void AppendAmount(std::string& out, Amount amount) {
  if (amount == 1) return;
  if (amount == -1) {
    out += '\'';
    return;
  }
  out += std::to_string(amount < 0 ? -amount : amount);
  if (amount < 0) out += '\'';
}

void AppendMove(std::string& out, const Move& move) {
  constexpr std::string_view kNames = "RLUDFBMESxyz";
  constexpr std::string_view kLowercase = "rludfb";
  const auto index = static_cast<std::size_t>(move.layer);
  switch (move.spelling) {
    case Spelling::Single:
      out += kNames[index];
      break;
    case Spelling::WideW:
      out += kNames[index];
      out += 'w';
      break;
    case Spelling::WideLowercase:
      out += kLowercase[index];
      break;
  }
  AppendAmount(out, move.amount);
}

void AppendNode(std::string& out, const Node& node) {
  std::visit(
      [&out](const auto& part) {
        using Part = std::decay_t<decltype(part)>;
        if constexpr (std::is_same_v<Part, Move>) {
          AppendMove(out, part);
          return;
        } else if constexpr (std::is_same_v<Part, Group>) {
          out += '(';
          AppendSequence(out, part.body);
          out += ')';
        } else if constexpr (std::is_same_v<Part, Commutator>) {
          out += '[';
          AppendSequence(out, part.first);
          out += ", ";
          AppendSequence(out, part.second);
          out += ']';
        } else {
          out += '[';
          AppendSequence(out, part.setup);
          out += ": ";
          AppendSequence(out, part.body);
          out += ']';
        }
        if constexpr (!std::is_same_v<Part, Move>) AppendAmount(out, part.amount);
      },
      static_cast<const Node::variant&>(node));
}

void AppendSequence(std::string& out, const Sequence& sequence) {
  bool first = true;
  for (const Node& node : sequence) {
    if (!first) out += ' ';
    first = false;
    AppendNode(out, node);
  }
}

}  // namespace

std::string RenderNotation(const Sequence& sequence) {
  std::string out;
  // About three characters a move: a letter, an amount and a space.
  out.reserve(sequence.size() * 3);
  AppendSequence(out, sequence);
  return out;
}

}  // namespace seqshift::notation
