#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/QuotedText.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "cli/ErrorReport.h"
#include "cli/KnownAlgorithms.h"
#include "cli/Run.h"
#include "cli/SequenceFeed.h"
#include "cube/Algorithm.h"
#include "cube/CaseTurns.h"
#include "cube/SequenceCase.h"
#include "search/AlgorithmSearch.h"

namespace seqshift {

namespace {

// Set by an interrupt while a search runs: the search ends where it is, and
// what it printed stays.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int /*signal*/) {
  interrupted.store(true);
}

// An interrupt ends the search, not the program, while it is held.
class InterruptHeld {
 public:
  InterruptHeld() {
    interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    held_ = ::sigaction(SIGINT, &action, &before_) == 0;
  }
  ~InterruptHeld() {
    if (held_) ::sigaction(SIGINT, &before_, nullptr);
  }
  InterruptHeld(const InterruptHeld&) = delete;
  InterruptHeld& operator=(const InterruptHeld&) = delete;

 private:
  struct sigaction before_ {};
  bool held_ = false;
};

// The exit status of a search cut short, as a shell gives a program an
// interrupt ended.
constexpr int kCutShort = 130;

std::string CountsText(const cube::MoveCounts& counts) {
  return cube::CountText(counts.htm) + " HTM\t" + cube::CountText(counts.stm) + " STM\t" +
         cube::CountText(counts.qtm) + " QTM\t" + cube::CountText(counts.etm) + " ETM";
}

// The text that tells a found algorithm from a known one: the same when
// they are the same after cancelling, their turns at the ends apart.
std::string Told(const search::FoundAlgorithm& found) {
  notation::Sequence whole;
  if (found.y != 0) {
    notation::Move y;
    y.layer = notation::Layer::y;
    y.amount = found.y;
    whole.emplace_back(y);
  }
  for (const notation::Node& node : found.moves) whole.push_back(node);
  return notation::RenderNotation(CoreOf(whole));
}

// What the case is called on the line before its algorithms.
std::string CaseTitle(const cube::SequenceCase& told) {
  if (told.named != nullptr) return told.named->name;
  if (told.IsSkip()) return cube::SkipName(told.stage);
  return std::string(cube::StageName(told.stage)) + " case " + told.identity.key;
}

class Searcher {
 public:
  Searcher(const Run& run, const cube::CaseNames& names, std::vector<KnownAlgorithm> known)
      : run_(run), names_(names), known_(std::move(known)) {}

  // Searches for the case `algorithm` solves; answers whether it found or
  // knew any, and false after an interrupt too.
  bool Find(const cube::Permutation& algorithm, std::optional<cube::Stage> stage) {
    const CommandLine::Search& asked = run_.commandLine.search;
    const cube::SequenceCase told = cube::TellCase(algorithm, stage, names_);
    search::AlgorithmSearch& search = SearchFor(told.stage);
    const search::MoveSet moves = MovesFor(told.stage);
    const std::string title = CaseTitle(told);
    run_.out.Write("// " + title + " (" + std::string(cube::StageName(told.stage)) + "; " +
                   search::MoveSetText(moves) + "; " +
                   std::string(search::MetricName(asked.metric)) + ")\n");
    std::size_t printed = 0;
    std::set<std::string> seen;
    const std::vector<std::string>& identities = KnownIdentities(told.stage);
    for (std::size_t at = 0; at < known_.size(); ++at) {
      const KnownAlgorithm& each = known_[at];
      if (identities[at] != told.Identity()) continue;
      const std::optional<search::FoundAlgorithm> solving =
          search.Solving(algorithm, CoreOf(each.sequence));
      if (!solving || !seen.insert(Told(*solving)).second) continue;
      run_.out.Write(solving->Text() + "\t" + CountsText(solving->counts) + "\tknown" +
                     (each.label.empty() ? std::string() : ": " + each.label) + "\n");
      run_.out.Flush();
      ++printed;
    }
    if (asked.count == 0) return Ended(printed, title, moves, search);

    std::size_t found = 0;
    int length = 0;
    const auto start = std::chrono::steady_clock::now();
    auto said = start;
    search::AlgorithmSearch::Callbacks callbacks;
    callbacks.found = [&](const search::FoundAlgorithm& result) {
      if (!seen.empty() && seen.contains(Told(result))) return true;
      run_.out.Write(result.Text() + "\t" + CountsText(result.counts) + "\n");
      run_.out.Flush();
      ++printed;
      return ++found < asked.count;
    };
    callbacks.progress = [&](int reached) {
      length = reached;
      const auto now = std::chrono::steady_clock::now();
      if (now - start < std::chrono::seconds(1) || now - said < std::chrono::seconds(1)) return;
      said = now;
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f",
                    std::chrono::duration<double>(now - start).count());
      ReportError(run_.errors, "searching " + title + ": length " + std::to_string(reached) + " " +
                                   std::string(search::MetricName(asked.metric)) + ", " + seconds +
                                   " s, " + std::to_string(found) + " found");
    };
    const search::AlgorithmSearch::Ended ended = search.Run(algorithm, callbacks, interrupted);
    if (ended == search::AlgorithmSearch::Ended::Stopped) {
      ReportError(run_.errors, "search for " + title + " cut short at length " +
                                   std::to_string(length) + " " +
                                   std::string(search::MetricName(asked.metric)) + ": " +
                                   std::to_string(found) + " found");
      cutShort_ = true;
      return false;
    }
    return Ended(printed, title, moves, search);
  }

  bool CutShort() const { return cutShort_; }

 private:
  bool Ended(std::size_t printed, const std::string& title, const search::MoveSet& moves,
             const search::AlgorithmSearch& search) {
    if (printed > 0) return true;
    const CommandLine::Search& asked = run_.commandLine.search;
    ReportError(run_.errors, asked.count == 0
                                 ? SpellOptions("no algorithm of {known} is for ") + title
                                 : "no algorithm of at most " + std::to_string(search.MaxLength()) +
                                       " " + std::string(search::MetricName(asked.metric)) +
                                       " in " + search::MoveSetText(moves) + " solves " + title);
    return false;
  }

  search::MoveSet MovesFor(cube::Stage stage) const {
    const CommandLine::Search& asked = run_.commandLine.search;
    return asked.moves ? *asked.moves : search::DefaultMoveSet(stage);
  }

  // The case each known algorithm solves under `stage`, told once a stage.
  const std::vector<std::string>& KnownIdentities(cube::Stage stage) {
    const auto [kept, made] = knownIdentities_.try_emplace(stage);
    if (made) {
      for (const KnownAlgorithm& each : known_)
        kept->second.push_back(cube::TellCase(each.done, stage, names_).Identity());
    }
    return kept->second;
  }

  // One search a stage, its table made once for every case of it.
  search::AlgorithmSearch& SearchFor(cube::Stage stage) {
    std::unique_ptr<search::AlgorithmSearch>& made = searches_[stage];
    if (!made) {
      const CommandLine::Search& asked = run_.commandLine.search;
      search::SearchRequest request;
      request.stage = stage;
      request.moves = MovesFor(stage);
      request.metric = asked.metric;
      request.maxLength = asked.maxLength;
      try {
        made = std::make_unique<search::AlgorithmSearch>(request);
      } catch (const std::invalid_argument& wrong) {
        throw UsageFailure(SpellOptions("{moves}: ") + wrong.what());
      }
    }
    return *made;
  }

  const Run& run_;
  const cube::CaseNames& names_;
  std::vector<KnownAlgorithm> known_;
  std::map<cube::Stage, std::unique_ptr<search::AlgorithmSearch>> searches_;
  std::map<cube::Stage, std::vector<std::string>> knownIdentities_;
  bool cutShort_ = false;
};

// The case --case names: a usage error when it names none or several.
const cube::CaseNames::Named& NamedCase(const CommandLine& commandLine,
                                        const cube::CaseNames& names, cube::Stage& stage) {
  const std::string& name = commandLine.search.caseName;
  std::vector<std::pair<cube::Stage, const cube::CaseNames::Named*>> found;
  for (const cube::Stage each : cube::kAllStages) {
    if (commandLine.diagramStyle.stage && each != *commandLine.diagramStyle.stage) continue;
    for (const cube::CaseNames::Named* named : names.NamedAs(each, name))
      found.emplace_back(each, named);
  }
  if (found.empty()) throw UsageFailure(SpellOptions("{case}: no case is named ") + Quoted(name));
  if (found.size() > 1) {
    std::string cases;
    for (const auto& [each, named] : found) {
      if (!cases.empty()) cases += ", ";
      cases += named->name + " (" + std::string(cube::StageName(each)) + ")";
    }
    throw UsageFailure(SpellOptions("{case}: ") + Quoted(name) + " names " +
                       std::to_string(found.size()) + " cases, " + cases +
                       SpellOptions("; give {stage}"));
  }
  stage = found.front().first;
  return *found.front().second;
}

}  // namespace

int FindAlgorithms(const Run& run) {
  const CommandLine& commandLine = run.commandLine;
  const cube::CaseNames names = ReadNames(commandLine);
  std::vector<KnownAlgorithm> known;
  if (!commandLine.search.knownFile.empty())
    known = ReadKnownAlgorithms(commandLine.search.knownFile, commandLine, run.errors);
  Searcher searcher(run, names, std::move(known));
  const InterruptHeld held;
  bool all = true;
  if (!commandLine.search.caseName.empty()) {
    cube::Stage stage = cube::Stage::Full;
    const cube::CaseNames::Named& named = NamedCase(commandLine, names, stage);
    all = searcher.Find(named.reference, stage);
  } else {
    FeedSequences(
        commandLine, run.inputFd,
        [&](std::string& text, const InputPlace& place) {
          if (searcher.CutShort()) return;
          const notation::ParseResult parsed = notation::ParseNotation(text);
          if (parsed.problem) {
            ReportError(
                run.errors,
                SequenceNote(place, "column " + std::to_string(parsed.problem->column) + ": " +
                                        parsed.problem->reason + "; not read as notation"));
            all = false;
            return;
          }
          if (!searcher.Find(cube::AlgorithmPermutation(parsed.sequence),
                             commandLine.diagramStyle.stage))
            all = false;
        },
        [&] { run.out.Flush(); });
  }
  if (searcher.CutShort()) return kCutShort;
  return all ? 0 : 1;
}

}  // namespace seqshift
