#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ListingOptions.h"
#include "cli/AlgorithmSheet.h"
#include "cube/CaseDiagram.h"

namespace seqshift {

inline constexpr std::size_t kDefaultMaxLineBytes = std::size_t{256} << 20;  // 256 MiB
// Larger limits are no limit: no machine holds such a line.
inline constexpr std::size_t kLargestMaxLineBytes = std::size_t{1} << 50;

struct CommandLine {
  enum class Action { ListSequences, ListStandardInput, ShowHelp, ShowVersion, UsageError };

  Action action = Action::ListStandardInput;
  // What a listing is: --notation=plain or --notation=full; --mirror=M or
  // --mirror=S, the mirror of each algorithm instead of the algorithm;
  // --diagrams, a picture of the case each line solves before the line (the
  // last two read full notation).
  ListingOptions listing;
  // --view=VIEW (--net is --view=net) and --colours=U,R,F,D,L,B change the
  // pictures.
  cube::DiagramStyle diagramStyle;
  // --identify: one line for each sequence naming the case it solves
  // instead of its listing, under --stage; --names=FILE, a cuber's own
  // named cases, for --identify and the pictures, given as often as there
  // are files, a later file's name winning for the same case.
  bool identify = false;
  std::vector<std::string> namesFiles;
  // --page: the whole output as one HTML document, an algorithm sheet with
  // the four lines of each sequence side by side and their move counts.
  // --layout=LAYOUT lays it out: lines, a row a sequence; grouped (or
  // --group), its sequences gathered under their cases, with pictures;
  // cases, a cuber's sheet, a cell a case. --set=SET, a cell for every case
  // of a set, solved or not.
  bool page = false;
  enum class Layout { Lines, Grouped, Cases };
  Layout layout = Layout::Lines;
  std::optional<cube::Stage> set;
  // --export=DIR: instead of a listing, a picture of each case in DIR and
  // the cases' data, cases.json and cases.csv; --export-format=svg|png.
  std::optional<std::string> exportDir;
  enum class PictureFormat { Svg, Png };
  PictureFormat exportFormat = PictureFormat::Svg;
  // --title=TEXT, the sheet's title; --angles=LIST, the lines its rows
  // show, and --no-inverse, without their inverses.
  std::string title{sheet::kDefaultTitle};
  sheet::Columns columns;
  // Standard input's lines may be at most this long (--max-line-bytes=N).
  std::size_t maxLineBytes = kDefaultMaxLineBytes;
  std::vector<std::string_view> sequences;
  // For UsageError: what was wrong, in one line.
  std::string error;
};

// Reads the arguments after the program name. Options may stand anywhere
// before "--"; everything after "--" is a sequence.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string HelpText(std::string_view programName);

}  // namespace seqshift
