#include "cli/Identifier.h"

#include "calc/ListText.h"
#include "calc/notation/NotationParser.h"
#include "cli/ErrorReport.h"
#include "cube/Algorithm.h"

namespace seqshift {

namespace {

std::string MoveOrDash(char face, int quarters) {
  const std::string move = cube::QuarterTurns(face, quarters);
  return move.empty() ? "-" : move;
}

}  // namespace

Identifier::Identifier(const CommandLine& commandLine, const cube::CaseNames& names)
    : stage_(commandLine.diagramStyle.stage), names_(names) {}

void Identifier::Identify(std::string_view sequence, const char* kind, std::size_t number,
                          OutputStream& out, std::FILE* errors) const {
  const notation::ParseResult parsed = notation::ParseNotation(sequence);
  const cube::Permutation algorithm =
      parsed.problem ? cube::Permutation() : cube::AlgorithmPermutation(parsed.sequence);
  const cube::Stage stage = stage_ ? *stage_ : cube::NamingStage(algorithm);
  std::string line(cube::StageName(stage));
  if (parsed.problem) {
    ReportError(errors, std::string(kind) + " " + std::to_string(number) + ", " +
                            PlainListingNote(*parsed.problem));
    line += "\t-\t-\t-\t-\t-\t";
  } else {
    const cube::CaseIdentity identity = cube::IdentifyCase(algorithm, stage);
    const cube::CaseNames::Named* named = names_.Find(stage, identity);
    // The turns are quarter turns about one axis, which commute: the way to
    // the named case is the way to the key and back from it the name's way.
    const cube::CaseIdentity to = named != nullptr ? named->reference : cube::CaseIdentity{};
    line += '\t';
    line += named != nullptr ? named->name : "-";
    line += '\t' + MoveOrDash('U', identity.before - to.before);
    line += '\t' + MoveOrDash('U', identity.after - to.after);
    line += '\t' + MoveOrDash('y', identity.y - to.y);
    line += '\t' + identity.key + '\t';
  }
  out.Write(line);
  out.Write(sequence);
  out.Write("\n");
}

}  // namespace seqshift
