#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <variant>

#include "calc/notation/NotationTree.h"

namespace seqshift::testing {

// Builds random trees, and spells them in the many ways people write them.
class RandomNotation {
  using Commutator = notation::Commutator;
  using Conjugate = notation::Conjugate;
  using Group = notation::Group;
  using Layer = notation::Layer;
  using Move = notation::Move;
  using Node = notation::Node;
  using Sequence = notation::Sequence;
  using Spelling = notation::Spelling;

 public:
  explicit RandomNotation(std::uint32_t seed) : random_(seed) {}

  Sequence Tree(int depth) {
    Sequence sequence;
    const int parts = Below(depth == 0 ? 12 : 5);
    for (int i = 0; i < parts; ++i) sequence.push_back(NodeAt(depth));
    return sequence;
  }

  // Gives the face move `move` layers as cubers write them: "nR", "nRw"
  // from the face, or "n-mRw".
  void GiveLayers(Move& move) {
    const int first = 1 + Below(3);
    const int last = first + Below(4 - first);
    const int form = Below(3);
    if (form == 0) move.prefix = notation::LayerPrefix(first, first, false);
    if (form == 1) move.prefix = notation::LayerPrefix(1, last, false);
    if (form == 2) move.prefix = notation::LayerPrefix(first, last, true);
    if (form != 0) move.spelling = Spelling::WideW;
  }

  // A spelling of `sequence` that reads back as it: spaces or none, any of the
  // primes, the prime before or after a count.
  std::string Spell(const Sequence& sequence) {
    std::string text;
    for (const Node& node : sequence) {
      if (!text.empty() || Below(4) == 0) text += Below(3) == 0 ? "\u3000" : " ";
      SpellNode(text, node);
    }
    return text;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  notation::Amount RandomAmount() {
    constexpr notation::Amount kAmounts[] = {1, -1, 2, -2, 3, -3, 0, 5, -7};
    return kAmounts[Below(9)];
  }

  Node NodeAt(int depth) {
    const int kind = depth >= 3 ? 0 : Below(8);
    if (kind <= 3) {
      Move move{static_cast<Layer>(Below(12)), Spelling::Single, {}, RandomAmount()};
      if (static_cast<int>(move.layer) < 6 && Below(3) == 0) {
        const Spelling spellings[] = {Spelling::WideW, Spelling::WideLowercase, Spelling::Rotation};
        move.spelling = spellings[Below(3)];
      } else if (static_cast<int>(move.layer) < 6 && Below(4) == 0) {
        GiveLayers(move);
      }
      return move;
    }
    if (kind == 7) return notation::Pause{};
    if (kind == 4) return Group{Tree(depth + 1), RandomAmount()};
    if (kind == 5) return Commutator{Side(depth + 1), Side(depth + 1), Below(2) ? 1 : 2};
    return Conjugate{Side(depth + 1), Side(depth + 1), Below(2) ? 1 : -1};
  }

  // A side of a bracket, which is never empty.
  Sequence Side(int depth) {
    Sequence side = Tree(depth);
    if (side.empty()) side.push_back(Move{Layer::U, Spelling::Single, {}, 1});
    return side;
  }

  void SpellAmount(std::string& text, notation::Amount amount) {
    const char* primes[] = {"'", "\u2019", "\u2032"};
    const std::string prime = primes[Below(3)];
    const notation::Amount count = amount < 0 ? -amount : amount;
    if (amount == 1) return;
    if (amount == -1) {
      text += prime;
      return;
    }
    if (amount < 0 && Below(2) == 0) {
      text += prime + std::to_string(count);
    } else {
      text += std::to_string(count);
      if (amount < 0) text += prime;
    }
  }

  void SpellSequence(std::string& text, const Sequence& sequence) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      // A layer number right after a move would read as its count.
      const auto* move = std::get_if<Move>(&static_cast<const Node::variant&>(sequence[i]));
      if (i > 0) text += Below(2) == 0 || (move && move->prefix.First() != 0) ? " " : "";
      SpellNode(text, sequence[i]);
    }
  }

  void Spell(std::string& text, const notation::Pause&) { text += '.'; }

  void SpellNode(std::string& text, const Node& node) {
    notation::VisitNode(node, [&](const auto& part) { Spell(text, part); });
  }

  void Spell(std::string& text, const Move& move) {
    const std::string names = "RLUDFBMESxyz", lower = "rludfbmesxyz";
    const auto index = static_cast<std::size_t>(move.layer);
    if (move.prefix.First() != 0) {
      if (move.prefix.Ranged()) text += std::to_string(move.prefix.First()) + "-";
      text += std::to_string(move.prefix.Last());
    }
    if (move.spelling == Spelling::Rotation) {
      text += names[index];
      text += 'v';
    } else if (move.spelling == Spelling::WideLowercase) {
      text += lower[index];
    } else {
      const bool slice = move.layer == Layer::M || move.layer == Layer::E || move.layer == Layer::S;
      text += slice && Below(4) == 0 ? lower[index] : names[index];
      if (move.spelling == Spelling::WideW) text += 'w';
    }
    SpellAmount(text, move.amount);
  }

  void Spell(std::string& text, const Group& group) {
    text += '(';
    SpellSequence(text, group.body);
    text += ')';
    SpellAmount(text, group.amount);
  }

  void Spell(std::string& text, const Commutator& commutator) {
    text += '[';
    SpellSequence(text, commutator.first);
    text += Below(2) == 0 ? ", " : ",";
    SpellSequence(text, commutator.second);
    text += ']';
    SpellAmount(text, commutator.amount);
  }

  void Spell(std::string& text, const Conjugate& conjugate) {
    text += '[';
    SpellSequence(text, conjugate.setup);
    text += Below(2) == 0 ? ": " : ":";
    SpellSequence(text, conjugate.body);
    text += ']';
    SpellAmount(text, conjugate.amount);
  }

  std::mt19937 random_;
};

}  // namespace seqshift::testing
