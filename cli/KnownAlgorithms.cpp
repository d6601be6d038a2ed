#include "cli/KnownAlgorithms.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "calc/QuotedText.h"
#include "calc/notation/MoveLayers.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationSimplify.h"
#include "cli/ErrorReport.h"
#include "cli/LineReader.h"
#include "cli/Run.h"
#include "cube/Algorithm.h"
#include "sheet/SheetLine.h"

namespace seqshift {

namespace {

bool IsUTurn(const notation::Node& node) {
  const auto* move = std::get_if<notation::Move>(&node);
  return move != nullptr && move->layer == notation::Layer::U &&
         move->spelling == notation::Spelling::Single && move->prefix == notation::LayerPrefix();
}

bool OnUAxis(const notation::Node& node) {
  const auto* move = std::get_if<notation::Move>(&node);
  return move != nullptr && notation::AxisOf(move->layer) == 1;
}

}  // namespace

notation::Sequence CoreOf(const notation::Sequence& sequence) {
  notation::Sequence moves;
  for (notation::Node& node : notation::Simplified(sequence, notation::SimplifyMode::Moves)) {
    if (std::holds_alternative<notation::Move>(node)) moves.push_back(std::move(node));
  }
  // The first and the last run of U-D moves lose their U turns.
  std::size_t end = 0;
  while (end < moves.size() && OnUAxis(moves[end])) ++end;
  notation::Sequence core;
  for (std::size_t at = 0; at < end; ++at) {
    if (!IsUTurn(moves[at])) core.push_back(moves[at]);
  }
  std::size_t start = moves.size();
  while (start > end && OnUAxis(moves[start - 1])) --start;
  for (std::size_t at = end; at < start; ++at) core.push_back(moves[at]);
  for (std::size_t at = start; at < moves.size(); ++at) {
    if (!IsUTurn(moves[at])) core.push_back(moves[at]);
  }
  return core;
}

std::vector<KnownAlgorithm> ReadKnownAlgorithms(const std::string& file,
                                                const CommandLine& commandLine, std::FILE* errors) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw UsageFailure(SpellOptions("{known}: cannot read ") + Quoted(file) + ": " +
                       std::strerror(errno));
  }
  const struct Closing {
    int fd;
    ~Closing() { ::close(fd); }
  } closing{fd};
  std::vector<KnownAlgorithm> known;
  std::size_t number = 0;
  try {
    LineReader reader(closing.fd, commandLine.maxLineBytes, Quoted(file));
    reader.ForEachLine(
        [&](std::string& line) {
          ++number;
          const sheet::SheetLine read = sheet::ReadSheetLine(line);
          if (read.kind != sheet::SheetLine::Kind::Algorithm) return;
          notation::ParseResult parsed = notation::ParseNotation(read.algorithm);
          if (parsed.problem) {
            ReportError(errors, file + ":" + std::to_string(number) + ": column " +
                                    std::to_string(parsed.problem->column) + ": " +
                                    parsed.problem->reason + "; not read as notation, left out");
            return;
          }
          known.push_back({std::string(read.label), std::move(parsed.sequence), {}});
          known.back().done = cube::AlgorithmPermutation(known.back().sequence);
        },
        [] {});
  } catch (const LineTooLong& tooLong) {
    throw UsageFailure(file + ": " + tooLong.what());
  } catch (const std::system_error& failed) {
    throw UsageFailure(SpellOptions("{known}: ") + failed.what());
  }
  return known;
}

}  // namespace seqshift
