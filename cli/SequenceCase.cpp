#include "cli/SequenceCase.h"

#include "calc/ListText.h"
#include "calc/notation/NotationMirror.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "cube/Algorithm.h"

namespace seqshift {

std::string CaseIdentityText(cube::Stage stage, std::string_view key) {
  std::string text(cube::StageName(stage));
  text += ':';
  text += key;
  return text;
}

CaseFinder::Found CaseFinder::Find(std::string_view text) const {
  notation::ParseResult parsed = notation::ParseNotation(text);
  if (parsed.problem) return {std::nullopt, PlainListingNote(*parsed.problem)};
  std::string sequence(text);
  if (mirror_) {
    notation::MirrorNotation(parsed.sequence, *mirror_);
    sequence = notation::RenderNotation(parsed.sequence);
  }
  return {Of(std::move(sequence), cube::AlgorithmPermutation(parsed.sequence)), {}};
}

SequenceCase CaseFinder::Of(std::string sequence, const cube::Permutation& algorithm) const {
  SequenceCase found;
  found.sequence = std::move(sequence);
  found.algorithm = algorithm;
  found.stage = stage_ ? *stage_ : cube::NamingStage(algorithm);
  found.identity = cube::IdentifyCase(algorithm, found.stage);
  found.named = names_.Find(found.stage, found.identity);
  return found;
}

}  // namespace seqshift
