#include "cli/Identifier.h"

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
  std::string line;
  if (parsed.problem) {
    // No case, so no stage either: every field but the sequence is "-".
    ReportError(errors, std::string(kind) + " " + std::to_string(number) + ", column " +
                            std::to_string(parsed.problem->column) + ": " + parsed.problem->reason +
                            "; not read as notation");
    line = "-\t-\t-\t-\t-\t-\t";
  } else {
    const cube::Permutation algorithm = cube::AlgorithmPermutation(parsed.sequence);
    const cube::Stage stage = stage_ ? *stage_ : cube::NamingStage(algorithm);
    line = cube::StageName(stage);
    const cube::CaseIdentity identity = cube::IdentifyCase(algorithm, stage);
    const cube::CaseNames::Named* named = names_.Find(stage, identity);
    const std::optional<cube::CaseTurns> turns =
        cube::TurnsOfLine(algorithm, stage, identity, named);
    line += '\t';
    line += named != nullptr ? named->name : "-";
    line += '\t' + (turns ? MoveOrDash('U', turns->before) : "-");
    line += '\t' + (turns ? MoveOrDash('U', turns->after) : "-");
    line += '\t' + (turns ? MoveOrDash('y', turns->y) : "-");
    line += '\t' + identity.key + '\t';
  }
  out.Write(line);
  out.Write(sequence);
  out.Write("\n");
}

}  // namespace seqshift
