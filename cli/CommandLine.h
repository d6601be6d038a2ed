#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ListingOptions.h"
#include "cube/CaseDiagram.h"
#include "search/AlgorithmSearch.h"
#include "search/Metric.h"
#include "search/MoveSet.h"
#include "sheet/CaseExport.h"
#include "sheet/SheetOptions.h"

namespace seqshift {

inline constexpr std::size_t kDefaultMaxLineBytes = std::size_t{256} << 20;  // 256 MiB
// Larger limits are no limit: no machine holds such a line.
inline constexpr std::size_t kLargestMaxLineBytes = std::size_t{1} << 50;

// What a run of the command line was asked to do, as its arguments say (see
// HelpText for each option).
struct CommandLine {
  // What the run does: list each sequence; name the case each solves; write
  // a sheet of them; export their cases; or answer at once.
  enum class Mode { Listing, Identify, Sheet, Export, Search, Help, Version, UsageError };
  Mode mode = Mode::Listing;

  // How each sequence is read and listed, and whether its lines get
  // pictures of their cases.
  ListingOptions listing;
  // How the pictures show each case, and the stage that tells cases apart.
  cube::DiagramStyle diagramStyle;
  // Files of named cases, a later file's name winning for the same case.
  std::vector<std::string> namesFiles;
  // A sheet's title, columns and layout, and the set whose every case it
  // shows.
  std::string title{sheet::kDefaultTitle};
  sheet::Columns columns;
  sheet::Layout layout = sheet::Layout::Lines;
  std::optional<cube::Stage> set;
  // Where an export goes, and how it draws its pictures.
  std::string exportDir;
  sheet::PictureFormat exportFormat = sheet::PictureFormat::Svg;
  // What a search looks for: the case by its name instead of a sequence,
  // the moves (none: the stage's default), what length means, the longest
  // and how many, and a cuber's file whose algorithms come first.
  struct Search {
    std::string caseName;
    std::optional<search::MoveSet> moves;
    search::Metric metric = search::Metric::Htm;
    std::optional<int> maxLength;  // none: the search's default
    std::size_t count = 20;
    std::string knownFile;
  } search;
  // Standard input's lines may be at most this long.
  std::size_t maxLineBytes = kDefaultMaxLineBytes;
  // The sequences given as arguments; none, standard input's lines.
  std::vector<std::string_view> sequences;
  // For UsageError: what was wrong, in one line.
  std::string error;

  // What a sheet or an export is asked to be.
  sheet::SheetOptions Sheet() const;
};

// Reads the arguments after the program name. Options may stand anywhere
// before "--"; everything after "--" is a sequence.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string HelpText(std::string_view programName);

// `text` with each "{name}" as the option of that name is spelled
// ("--name") and each "{name=value}" as "--name=value": messages name
// options so, and the options' table spells them once.
std::string SpellOptions(std::string_view text);

}  // namespace seqshift
