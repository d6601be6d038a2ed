#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "calc/Listing.h"
#include "calc/ListingLine.h"
#include "calc/QuotedText.h"
#include "cube/Stage.h"

namespace seqshift {

namespace {

CommandLine Only(CommandLine::Action action) {
  CommandLine commandLine;
  commandLine.action = action;
  return commandLine;
}

CommandLine UsageError(std::string error) {
  CommandLine commandLine = Only(CommandLine::Action::UsageError);
  commandLine.error = std::move(error);
  return commandLine;
}

// The options that set one value: given twice, they must agree.
constexpr std::string_view kSingleValued[] = {
    "--notation", "--mirror", "--view",           "--colours", "--stage",  "--title",
    "--angles",   "--layout", "--max-line-bytes", "--set",     "--export", "--export-format"};

// An option given twice with different values, such as "--stage=oll" and
// "--stage=pll", which a run would otherwise settle silently; or "".
std::string RepeatedOption(const std::vector<std::string_view>& arguments) {
  struct Given {
    std::string_view option;  // "--stage"
    std::string_view value;   // "--stage=oll", "--view=net" for --net
    std::string_view argument;
  };
  std::vector<Given> seen;
  for (const std::string_view argument : arguments) {
    if (argument == "--") break;
    // --net is --view=net.
    const std::string_view given = argument == "--net" ? "--view=net" : argument;
    const std::string_view option = given.substr(0, given.find('='));
    if (std::find(std::begin(kSingleValued), std::end(kSingleValued), option) ==
        std::end(kSingleValued)) {
      continue;
    }
    for (const Given& earlier : seen) {
      if (earlier.option == option && earlier.value != given) {
        return Quoted(earlier.argument) + " and " + Quoted(argument) +
               " contradict each other; give " + std::string(option) + " once";
      }
    }
    seen.push_back({option, given, argument});
  }
  return {};
}

// --angles=LIST: some of as-is, 90, 180 and 270, in that order, by commas.
std::optional<std::array<bool, 4>> AnglesNamed(std::string_view list) {
  std::array<bool, 4> angles{};
  std::size_t next = 0;  // the angles before this one are passed
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    std::size_t angle = next;
    while (angle < 4 && kAngleNames[angle] != name) ++angle;
    if (angle == 4) return std::nullopt;
    angles[angle] = true;
    next = angle + 1;
    if (comma == std::string_view::npos) return angles;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine commandLine;
  bool optionsEnded = false;
  bool pictureOptionAsked = false;
  bool stageAsked = false;
  bool titleAsked = false;
  // How the sheet's layout was asked for, for messages: "--group",
  // "--layout=grouped" and the like; "" when it was not.
  std::string_view layoutAsked;
  bool groupAsked = false;  // --group, which is --layout=grouped
  std::string_view setAsked;
  bool formatAsked = false;
  bool columnsAsked = false;
  for (const std::string_view argument : arguments) {
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      commandLine.sequences.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      return Only(CommandLine::Action::ShowHelp);
    } else if (argument == "--version") {
      return Only(CommandLine::Action::ShowVersion);
    } else if (argument == "--notation=plain") {
      commandLine.listing.reading = Reading::Plain;
    } else if (argument == "--notation=full") {
      commandLine.listing.reading = Reading::Full;
    } else if (argument == "--mirror=M" || argument == "--mirror=S") {
      commandLine.listing.mirror =
          argument.back() == 'M' ? notation::MirrorPlane::M : notation::MirrorPlane::S;
    } else if (argument.starts_with("--mirror")) {
      std::string error = Quoted(argument);
      error += ": the mirror is --mirror=M (across the M slice, for the other hand) or --mirror=S";
      return UsageError(std::move(error));
    } else if (argument == "--diagrams") {
      commandLine.listing.cases = true;
    } else if (argument == "--identify") {
      commandLine.identify = true;
    } else if (argument.starts_with("--names=")) {
      const std::string_view file = argument.substr(std::string_view("--names=").size());
      if (file.empty()) return UsageError("--names: the names file is missing");
      commandLine.namesFiles.emplace_back(file);
    } else if (argument == "--page") {
      commandLine.page = true;
    } else if (argument == "--group") {
      groupAsked = true;
    } else if (argument == "--layout=lines" || argument == "--layout=grouped" ||
               argument == "--layout=cases") {
      using Layout = CommandLine::Layout;
      commandLine.layout = argument == "--layout=lines"   ? Layout::Lines
                           : argument == "--layout=cases" ? Layout::Cases
                                                          : Layout::Grouped;
      layoutAsked = argument;
    } else if (argument.starts_with("--layout")) {
      return UsageError(Quoted(argument) +
                        ": the layout is --layout=lines, --layout=grouped or --layout=cases");
    } else if (argument.starts_with("--export=")) {
      commandLine.exportDir = argument.substr(std::string_view("--export=").size());
      if (commandLine.exportDir->empty()) return UsageError("--export: the directory is missing");
    } else if (argument == "--export-format=svg" || argument == "--export-format=png") {
      commandLine.exportFormat = argument.ends_with("png") ? CommandLine::PictureFormat::Png
                                                           : CommandLine::PictureFormat::Svg;
      formatAsked = true;
    } else if (argument.starts_with("--export")) {
      return UsageError(Quoted(argument) +
                        ": the export is --export=DIR, its pictures --export-format=svg or "
                        "--export-format=png");
    } else if (argument.starts_with("--set=")) {
      commandLine.set = cube::StageNamed(argument.substr(std::string_view("--set=").size()));
      if (!commandLine.set) {
        return UsageError(Quoted(argument) +
                          ": the set is the stage its names are given under: pll, oll, f2l, "
                          "coll, cmll, or another a --names file names");
      }
      setAsked = argument;
    } else if (argument.starts_with("--title=")) {
      commandLine.title = argument.substr(std::string_view("--title=").size());
      if (commandLine.title.empty()) return UsageError("--title: the title is empty");
      titleAsked = true;
    } else if (argument.starts_with("--angles=")) {
      const std::optional<std::array<bool, 4>> angles =
          AnglesNamed(argument.substr(std::string_view("--angles=").size()));
      if (!angles) {
        return UsageError(Quoted(argument) +
                          ": the angles are some of as-is, 90, 180 and 270, in that order, by "
                          "commas");
      }
      commandLine.columns.angles = *angles;
      columnsAsked = true;
    } else if (argument == "--no-inverse") {
      commandLine.columns.inverse = false;
      columnsAsked = true;
    } else if (argument == "--net") {
      commandLine.diagramStyle.view = cube::DiagramView::Net;
      pictureOptionAsked = true;
    } else if (argument.starts_with("--view=")) {
      const std::string_view name = argument.substr(std::string_view("--view=").size());
      const std::pair<std::string_view, cube::DiagramView> views[] = {
          {"auto", cube::DiagramView::Auto},
          {"top", cube::DiagramView::Top},
          {"corner", cube::DiagramView::Corner},
          {"net", cube::DiagramView::Net}};
      const auto* view = std::find_if(std::begin(views), std::end(views),
                                      [&](const auto& known) { return known.first == name; });
      if (view == std::end(views))
        return UsageError(Quoted(argument) + ": the view is auto, top, corner or net");
      commandLine.diagramStyle.view = view->second;
      pictureOptionAsked = true;
    } else if (argument.starts_with("--colours=")) {
      try {
        commandLine.diagramStyle.colours =
            cube::ParseColourScheme(argument.substr(std::string_view("--colours=").size()));
      } catch (const std::invalid_argument& wrong) {
        return UsageError("--colours: " + std::string(wrong.what()));
      }
      pictureOptionAsked = true;
    } else if (argument.starts_with("--stage=")) {
      const std::string_view name = argument.substr(std::string_view("--stage=").size());
      commandLine.diagramStyle.stage = cube::StageNamed(name);
      if (!commandLine.diagramStyle.stage) {
        return UsageError(Quoted(argument) + ": the stage is one of " +
                          std::string(cube::StageNames()));
      }
      stageAsked = true;
    } else if (argument.starts_with("--max-line-bytes=")) {
      const std::string_view value = argument.substr(std::string_view("--max-line-bytes=").size());
      std::size_t limit = 0;
      const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), limit);
      if (failure != std::errc() || end != value.data() + value.size() || limit == 0 ||
          limit > kLargestMaxLineBytes) {
        std::string error = Quoted(argument);
        error += ": the limit is a number of bytes from 1 to ";
        error += std::to_string(kLargestMaxLineBytes);
        return UsageError(std::move(error));
      }
      commandLine.maxLineBytes = limit;
    } else if (argument.starts_with("--notation")) {
      std::string error = Quoted(argument);
      error += ": the notation is --notation=plain or --notation=full";
      return UsageError(std::move(error));
    } else {
      std::string error = "unknown option ";
      error += Quoted(argument);
      return UsageError(std::move(error));
    }
  }
  if (std::string repeated = RepeatedOption(arguments); !repeated.empty())
    return UsageError(std::move(repeated));
  // A mirror is made of the notation's tree: it needs the full reading.
  bool plainAsked = false;
  for (const std::string_view argument : arguments) {
    if (argument == "--") break;
    plainAsked = plainAsked || argument == "--notation=plain";
  }
  if (commandLine.listing.mirror) {
    if (plainAsked)
      return UsageError("--mirror reads full notation; it does not go with --notation=plain");
    commandLine.listing.reading = Reading::Full;
  }
  if (titleAsked && !commandLine.page)
    return UsageError("--title names the sheet; it goes with --page");
  using Layout = CommandLine::Layout;
  if (groupAsked) {
    if (!layoutAsked.empty() && commandLine.layout != Layout::Grouped) {
      return UsageError("--group gathers the rows by case; it does not go with " +
                        std::string(layoutAsked));
    }
    commandLine.layout = Layout::Grouped;
    if (layoutAsked.empty()) layoutAsked = "--group";
  }
  if (!setAsked.empty()) {
    if (!layoutAsked.empty() && commandLine.layout != Layout::Cases) {
      return UsageError(std::string(setAsked) +
                        " gives every case of a set a cell; it does not go with " +
                        std::string(layoutAsked));
    }
    if (!commandLine.page && !commandLine.exportDir) {
      return UsageError(std::string(setAsked) +
                        " gives every case of a set a cell; it goes with --page or --export");
    }
    if (stageAsked && commandLine.diagramStyle.stage != commandLine.set) {
      return UsageError(std::string(setAsked) +
                        " tells cases under its own stage; it does not go with another --stage");
    }
    commandLine.layout = Layout::Cases;
    commandLine.diagramStyle.stage = commandLine.set;
    stageAsked = true;
  }
  if (formatAsked && !commandLine.exportDir)
    return UsageError(
        "--export-format says how --export draws its pictures; it goes with --export");
  if (commandLine.exportDir) {
    if (commandLine.page || commandLine.identify || !layoutAsked.empty()) {
      return UsageError(
          "--export writes a picture of each case and the cases' data instead of a listing; it "
          "does not go with --page, --layout or --identify");
    }
    // The pictures and the cases are told from the notation's tree.
    commandLine.layout = Layout::Cases;
  }
  if (commandLine.layout == Layout::Lines && !layoutAsked.empty() && !commandLine.page)
    return UsageError("--layout lays out a sheet; it goes with --page");
  if (columnsAsked && !commandLine.page)
    return UsageError("--angles and --no-inverse leave lines out of a sheet; they go with --page");
  // A sheet's groups and cells are cases: they are told by the pictures' walk.
  if (commandLine.layout == Layout::Grouped && !commandLine.page) {
    return UsageError(std::string(layoutAsked) +
                      " gathers the rows of a sheet by case; it goes with --page");
  }
  if (commandLine.layout == Layout::Cases) {
    if (!commandLine.page && !commandLine.exportDir)
      return UsageError("--layout=cases lays out a sheet; it goes with --page");
    if (columnsAsked) {
      return UsageError(
          "--angles and --no-inverse leave lines out of a sheet's rows; they do not go with "
          "--layout=cases");
    }
  }
  if (commandLine.layout != Layout::Lines) {
    commandLine.listing.cases = true;
    commandLine.columns.countsWhole = true;
  }
  // So is a case to identify; it is said instead of listed.
  if (commandLine.identify) {
    if (plainAsked)
      return UsageError("--identify reads full notation; it does not go with --notation=plain");
    if (commandLine.listing.cases || commandLine.page || commandLine.listing.mirror)
      return UsageError(
          "--identify prints a line for each case instead of the listing; it does not go with "
          "--diagrams, --page or --mirror");
    commandLine.listing.reading = Reading::Full;
    stageAsked = false;
  } else if (!commandLine.namesFiles.empty() && !commandLine.listing.cases && !commandLine.page) {
    return UsageError(
        "--names names the cases of --identify, the pictures and a sheet's labels; it goes with "
        "--identify, --diagrams or --page");
  }
  // A picture is made of the notation's tree too.
  if (commandLine.listing.cases) {
    if (plainAsked) {
      std::string asking = "--diagrams reads";
      if (commandLine.layout != Layout::Lines) {
        asking = !setAsked.empty()       ? std::string(setAsked)
                 : commandLine.exportDir ? std::string("--export")
                 : !layoutAsked.empty()  ? std::string(layoutAsked)
                                         : std::string("--layout");
        asking += " draws the pictures, which read";
      }
      return UsageError(asking + " full notation; it does not go with --notation=plain");
    }
    commandLine.listing.reading = Reading::Full;
  } else if (pictureOptionAsked) {
    return UsageError("--view, --net and --colours change the pictures; they go with --diagrams");
  } else if (stageAsked) {
    return UsageError(
        "--stage masks the pictures or the cases; it goes with --diagrams or "
        "--identify");
  }
  // A sheet reads full notation, so that every turned line on it is true on
  // the cube; --notation=plain keeps the plain lines, each false one marked.
  if (commandLine.page && !plainAsked) commandLine.listing.reading = Reading::Full;
  commandLine.action = commandLine.sequences.empty() ? CommandLine::Action::ListStandardInput
                                                     : CommandLine::Action::ListSequences;
  return commandLine;
}

namespace {

// An option's help: its name, then its description filled to 80 columns,
// every line of it from column 24.
std::string OptionHelp(std::string_view option, std::string_view description) {
  constexpr std::size_t kIndent = 24;
  constexpr std::size_t kWidth = 80;
  std::string help = "      " + std::string(option);
  help.resize(kIndent, ' ');
  std::size_t lineStart = 0;
  std::size_t column = kIndent;
  while (lineStart < description.size()) {
    std::size_t wordEnd = description.find(' ', lineStart);
    if (wordEnd == std::string_view::npos) wordEnd = description.size();
    const std::size_t word = wordEnd - lineStart;
    if (column > kIndent && column + 1 + word > kWidth) {
      help += '\n';
      help.append(kIndent, ' ');
      column = kIndent;
    } else if (column > kIndent) {
      help += ' ';
      ++column;
    }
    help += description.substr(lineStart, word);
    column += word;
    lineStart = wordEnd + 1;
  }
  return help + '\n';
}

// --stage's help, naming every stage.
std::string StageHelp() {
  std::string stages;
  for (const cube::Stage stage : cube::kAllStages) {
    if (stage == cube::kAllStages.back()) {
      stages += " or ";
    } else if (!stages.empty()) {
      stages += ", ";
    }
    stages += cube::StageName(stage);
    if (stage == cube::Stage::Full) stages += " (the default)";
  }
  return OptionHelp("--stage=STAGE",
                    "a stage of the solve: " + stages +
                        "; the pictures grey out the stickers that do not matter at it, and "
                        "--identify tells cases apart by the others");
}

}  // namespace

std::string HelpText(std::string_view programName) {
  const std::string name(programName);
  return "Usage: " + name + " [SEQUENCE ...]\n" +
         "Print the listing of each cube move SEQUENCE in four lines:\n" +
         std::string(kListingHelp) +
         "With no SEQUENCE, read standard input, one sequence a line, and print each\n"
         "listing as soon as its line is read.\n"
         "\n"
         "Options:\n"
         "  -h, --help            show this help and exit\n"
         "      --version         show the version and exit\n"
         "      --notation=plain  read each sequence by the plain rules: every move letter\n"
         "                        with what follows it is one move (the default)\n"
         "      --notation=full   read full cube notation (rotations x y z, wide moves Rw\n"
         "                        and r, repeats (...)N, commutators [A, B], conjugates\n"
         "                        [A: B]) and list every line true on the cube; a sequence\n"
         "                        that is not such notation is listed the plain way, and\n"
         "                        the reason goes to standard error\n"
         "      --mirror=M        list the mirror of each algorithm across the M slice\n"
         "                        (for the other hand: R and L swap, every turn\n"
         "                        reversed); --mirror=S across the S slice (F and B swap);\n"
         "                        reads full notation\n"
         "      --diagrams        put a picture of the case each line solves before it\n"
         "                        (see --view), named when a set names it; reads full\n"
         "                        notation\n"
         "      --view=VIEW       how the pictures show each case: auto (the default:\n"
         "                        the last layer from above when the first two layers\n"
         "                        are solved, else the top corner that shows every piece\n"
         "                        the case moves, else the net), top, corner or net\n"
         "      --net             the same as --view=net: a net of all six faces\n"
         "      --colours=U,R,F,D,L,B\n"
         "                        the faces' colours (#rgb, #rrggbb or CSS names); by\n"
         "                        default yellow U, orange R, green F, white D, red L,\n"
         "                        blue B\n" +
         StageHelp() +
         "      --identify        instead of the listing, print one line for each\n"
         "                        sequence: the stage, the name of the case it solves (or\n"
         "                        -), the U turn before it, the U turn after it and the y\n"
         "                        turn it makes around that case's algorithm (Y B ALG A\n"
         "                        Y'), the case's key and the sequence, separated by\n"
         "                        tabs; equal keys, equal cases\n"
         "      --names=FILE      name cases, one a line: STAGE: NAME = ALGORITHM; may be\n"
         "                        given again, a later file's name winning for the same\n"
         "                        case; the built-in PLL, OLL, F2L, COLL and CMLL names\n"
         "                        name the rest; for --identify, the pictures and a\n"
         "                        sheet's labels\n"
         "      --page            write one HTML page, an algorithm sheet: a table with\n"
         "                        the four lines of each sequence side by side, their\n"
         "                        move counts (HTM, STM, QTM, ETM) and, with pictures,\n"
         "                        their cases' names; reads full notation, so every\n"
         "                        turned line is true on the cube (with --notation=plain,\n"
         "                        a line that is not is marked); blank lines give no row,\n"
         "                        a line starting # or // is a section heading, LABEL:\n"
         "                        before an algorithm labels its row (a label naming\n"
         "                        another case is flagged), and a label with no\n"
         "                        algorithm is a note\n"
         "      --title=TEXT      with --page, the sheet's title (\"Algorithm sheet\")\n"
         "      --angles=LIST     with --page, only these lines: some of as-is, 90, 180\n"
         "                        and 270, in that order, by commas\n"
         "      --no-inverse      with --page, each line without its inverse\n"
         "      --layout=LAYOUT   with --page, lines (the default: a row for each\n"
         "                        sequence, in the input's order), grouped (--group) or\n"
         "                        cases\n"
         "      --group           with --page, gather the sequences that solve the same\n"
         "                        case under one heading (its name, how likely it is and\n"
         "                        how many), cases in the order they first come; draws the\n"
         "                        pictures\n"
         "      --layout=cases    with --page, a cuber's sheet: a cell for each case, in\n"
         "                        its set's order, with its picture, its name, how likely\n"
         "                        it is and each sequence that solves it, with the U turns\n"
         "                        to make before and after it\n"
         "      --set=SET         with --page, a cell for every case of SET (pll, oll,\n"
         "                        f2l, coll, cmll or a --names file's) and no other,\n"
         "                        marking those with no sequence; the set's skip (PLL\n"
         "                        skip) where its stage is a last-layer step; one line\n"
         "                        for the algorithms not in the set; with no input, lists\n"
         "                        the set's algorithms\n"
         "      --export=DIR      instead of a listing, write into DIR (made if missing) a\n"
         "                        picture of each case, named by it (PLL-T.svg,\n"
         "                        case-3.svg), cases.json and cases.csv (each case's\n"
         "                        stage, name, probability, key, picture, subset, stickers\n"
         "                        and setup, and its sequences with the U turns around\n"
         "                        them, their counts and a 3D player's link), and for\n"
         "                        trainers cubedex.json (Cubedex) and algs.txt\n"
         "                        (Alg-Trainer); a file is replaced only when its content\n"
         "                        differs; goes with --set, --stage and --names\n"
         "      --export-format=FORMAT\n"
         "                        with --export, the pictures as svg (the default) or png\n"
         "      --max-line-bytes=N\n"
         "                        refuse a line of standard input longer than N bytes,\n"
         "                        while reading it (default 268435456, 256 MiB)\n"
         "      --                treat every later argument as a sequence\n"
         "\n"
         "Exit status: 0 on success, 1 on a failure, 2 on a usage error.\n";
}

}  // namespace seqshift
