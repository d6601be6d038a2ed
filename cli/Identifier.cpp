#include "cli/Identifier.h"

#include "calc/notation/NotationParser.h"
#include "cli/ErrorReport.h"
#include "cube/Algorithm.h"
#include "cube/SequenceCase.h"

namespace seqshift {

namespace {

std::string MoveOrDash(char face, int quarters) {
  const std::string move = cube::QuarterTurns(face, quarters);
  return move.empty() ? "-" : move;
}

}  // namespace

Identifier::Identifier(const CommandLine& commandLine, const cube::CaseNames& names)
    : stage_(commandLine.diagramStyle.stage), names_(names) {}

void Identifier::Identify(std::string_view sequence, const InputPlace& place, OutputStream& out,
                          std::FILE* errors) const {
  const notation::ParseResult parsed = notation::ParseNotation(sequence);
  std::string line;
  if (parsed.problem) {
    // No case, so no stage either: every field but the sequence is "-".
    ReportError(errors,
                SequenceNote(place, "column " + std::to_string(parsed.problem->column) + ": " +
                                        parsed.problem->reason + "; not read as notation"));
    line = "-\t-\t-\t-\t-\t-\t";
  } else {
    const cube::SequenceCase told =
        cube::TellCase(cube::AlgorithmPermutation(parsed.sequence), stage_, names_);
    const std::optional<cube::CaseTurns> turns = told.Turns();
    line = cube::StageName(told.stage);
    line += '\t';
    line += told.named != nullptr ? told.named->name : "-";
    line += '\t' + (turns ? MoveOrDash('U', turns->before) : "-");
    line += '\t' + (turns ? MoveOrDash('U', turns->after) : "-");
    line += '\t' + (turns ? MoveOrDash('y', turns->y) : "-");
    line += '\t' + told.identity.key + '\t';
  }
  out.Write(line);
  out.Write(sequence);
  out.Write("\n");
}

}  // namespace seqshift
