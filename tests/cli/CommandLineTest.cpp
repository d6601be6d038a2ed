#include <gtest/gtest.h>

#include <array>

#include "cli/CommandLine.h"

namespace seqshift {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, ReadsOptionsAndSequences) {
  using Notation = Reading;
  struct Case {
    std::vector<std::string_view> arguments;
    Mode mode;
    std::vector<std::string_view> sequences;
    Notation notation = Notation::Plain;
    std::string_view error = {};  // the usage error's line
  };
  const Case cases[] = {
      {{}, Mode::Listing, {}},
      {{"R U"}, Mode::Listing, {"R U"}},
      {{"R", "", "-"}, Mode::Listing, {"R", "", "-"}},
      {{"--", "-x", "--help"}, Mode::Listing, {"-x", "--help"}},
      {{"--"}, Mode::Listing, {}},
      {{"R", "--help"}, Mode::Help, {}},
      {{"-h"}, Mode::Help, {}},
      {{"--version", "R"}, Mode::Version, {}},
      {{"R", "-x"}, Mode::UsageError, {}, Notation::Plain, "unknown option '-x'"},
      {{"--verbose"}, Mode::UsageError, {}, Notation::Plain, "unknown option '--verbose'"},
      {{"--notation=full", "R"}, Mode::Listing, {"R"}, Notation::Full},
      {{"--notation=full", "--notation=plain"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--notation=full' and '--notation=plain' contradict each other; give --notation once"},
      {{"--notation=full", "--notation=full"}, Mode::Listing, {}, Notation::Full},
      // A mirror reads full notation, and not with the plain reading asked for.
      {{"--mirror=M", "R"}, Mode::Listing, {"R"}, Notation::Full},
      {{"--mirror=S"}, Mode::Listing, {}, Notation::Full},
      {{"--mirror=M", "--notation=plain"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--mirror reads full notation; it does not go with --notation=plain"},
      {{"--mirror=X"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--mirror=X': the mirror is --mirror=M (across the M slice, for the other hand) or "
       "--mirror=S"},
      {{"--mirror"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--mirror': the mirror is --mirror=M (across the M slice, for the other hand) or "
       "--mirror=S"},
      // So do pictures; their options need them.
      {{"--diagrams", "R"}, Mode::Listing, {"R"}, Notation::Full},
      {{"--diagrams", "--notation=plain"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--diagrams reads full notation; it does not go with --notation=plain"},
      {{"--diagrams", "--net", "--colours=red,tan,gold,navy,lime,Teal"},
       Mode::Listing,
       {},
       Notation::Full},
      {{"--net"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--view, --net and --colours change the pictures; they go with --diagrams"},
      {{"--diagrams", "--view=corner"}, Mode::Listing, {}, Notation::Full},
      {{"--view=top"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--view, --net and --colours change the pictures; they go with --diagrams"},
      {{"--diagrams", "--view=side"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--view=side': the view is auto, top, corner or net"},
      {{"--diagrams", "--view="},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--view=': the view is auto, top, corner or net"},
      {{"--group"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--group gathers the rows of a sheet by case; it goes with --page"},
      {{"--page", "--group"}, Mode::Sheet, {}, Notation::Full},
      {{"--title=Mine"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--title names the sheet; it goes with --page"},
      {{"--page", "--title=Mine"}, Mode::Sheet, {}, Notation::Full},
      {{"--colours=red,tan,gold,navy,lime,teal"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--view, --net and --colours change the pictures; they go with --diagrams"},
      {{"--diagrams", "--colours=a,b,c"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--colours: 'a' is not a colour: write #rgb, #rrggbb or a CSS colour name"},
      {{"--diagrams", "--colours=red,tan,gold,navy,lime,teal\"x"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--colours: 'teal\"x' is not a colour: write #rgb, #rrggbb or a CSS colour name"},
      // A sheet reads full notation, unless the plain reading is asked for.
      {{"--page"}, Mode::Sheet, {}, Notation::Full},
      {{"--page", "--notation=plain"}, Mode::Sheet, {}, Notation::Plain},
      {{"--export=d", "--notation=plain"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--export draws the pictures, which read full notation; it does not go with "
       "--notation=plain"},
      {{"--diagrams", "--stage=oll"}, Mode::Listing, {}, Notation::Full},
      {{"--stage=oll"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--stage masks the pictures or the cases; it goes with --diagrams, --identify or --search"},
      {{"--diagrams", "--stage=OLL"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--stage=OLL': the stage is one of full, cross, fl, f2l, ll, oll, ocll, pll, coll, cll, "
       "ell, zbll, cmll, f2b"},
      {{"--diagrams", "--stage="},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--stage=': the stage is one of full, cross, fl, f2l, ll, oll, ocll, pll, coll, cll, ell, "
       "zbll, cmll, f2b"},
      {{"--", "--notation=full"}, Mode::Listing, {"--notation=full"}},
      {{"--notation=cube"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--notation=cube': the notation is --notation=plain or --notation=full"},
      {{"--notation"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--notation': the notation is --notation=plain or --notation=full"},
      {{"--max-line-bytes=0"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--max-line-bytes=0': the limit is a number of bytes from 1 to 1125899906842624"},
      {{"--max-line-bytes=12x"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--max-line-bytes=12x': the limit is a number of bytes from 1 to 1125899906842624"},
      {{"--max-line-bytes=-1"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--max-line-bytes=-1': the limit is a number of bytes from 1 to 1125899906842624"},
      {{"--max-line-bytes=99999999999999999999"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--max-line-bytes=99999999999999999999': the limit is a number of bytes from 1 to "
       "1125899906842624"},
      {{"--max-line-bytes"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "unknown option '--max-line-bytes'"},
      {{"--search", "--moves=R,U", "--metric=qtm", "--max-length=12", "--count=3", "R U R'"},
       Mode::Search,
       {"R U R'"},
       Notation::Full},
      {{"--search", "--case=PLL T", "--stage=pll", "--known=my.txt"},
       Mode::Search,
       {},
       Notation::Full},
      {{"--search", "--case=PLL T", "R"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--case gives the case to search for; it does not go with a SEQUENCE"},
      {{"--moves=R,U"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--moves gives the moves to search in; it goes with --search"},
      {{"--count=3", "--max-length=9"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--max-length and --count say how far a search goes; they go with --search"},
      {{"--search", "--identify"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--search finds algorithms instead of the listing; it does not go with --identify, --page, "
       "--export, --diagrams, --mirror, --simplify, --layout, --group or --set"},
      {{"--search", "--notation=plain"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--search reads full notation; it does not go with --notation=plain"},
      {{"--search", "--moves=R,Q"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--moves: 'Q' is no move"},
      {{"--search", "--moves=R,,U"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--moves: a move is missing between the commas"},
      {{"--search", "--moves=R,y"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--moves: 'y' is a rotation; an algorithm is searched in moves of the layers"},
      {{"--search", "--moves=R2"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--moves: 'R2': give each move as its quarter turn (R), which turns by a quarter, a half "
       "or three quarters"},
      {{"--search", "--moves=R,U,R"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "--moves: 'R' is given twice"},
      {{"--search", "--metric=atm"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--metric=atm': the metric is htm (the default), stm, qtm or etm"},
      {{"--search", "--max-length=101"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--max-length=101': the longest algorithm is a length from 0 to 100"},
      {{"--search", "--count=-1"},
       Mode::UsageError,
       {},
       Notation::Plain,
       "'--count=-1': the count is a number of algorithms, 0 or more"},
  };
  for (const Case& c : cases) {
    std::string row;
    for (const std::string_view argument : c.arguments) row += std::string(argument) + ' ';
    SCOPED_TRACE(row);
    const CommandLine commandLine = ParseCommandLine(c.arguments);
    EXPECT_EQ(commandLine.mode, c.mode);
    EXPECT_EQ(commandLine.error, c.error);
    EXPECT_EQ(commandLine.sequences, c.sequences);
    if (c.mode != Mode::UsageError) {
      EXPECT_EQ(commandLine.listing.reading, c.notation);
    }
  }
  EXPECT_EQ(ParseCommandLine({"-x"}).error, "unknown option '-x'");
  const CommandLine searching = ParseCommandLine(
      {"--search", "--moves=R,U,r,M", "--metric=stm", "--max-length=12", "--count=0"});
  EXPECT_EQ(search::MoveSetText(*searching.search.moves), "R,U,r,M");
  EXPECT_EQ(searching.search.metric, search::Metric::Stm);
  EXPECT_EQ(searching.search.maxLength, 12);
  EXPECT_FALSE(ParseCommandLine({"--search"}).search.maxLength);
  EXPECT_EQ(searching.search.count, 0U);
  EXPECT_FALSE(ParseCommandLine({"--search"}).search.moves);
  EXPECT_EQ(ParseCommandLine({"--search"}).search.count, 20U);
  EXPECT_EQ(ParseCommandLine({"--diagrams", "--stage=cmll"}).diagramStyle.stage, cube::Stage::Cmll);
  EXPECT_FALSE(ParseCommandLine({"--diagrams"}).diagramStyle.stage);
  EXPECT_EQ(ParseCommandLine({}).maxLineBytes, std::size_t{256} << 20);
  EXPECT_EQ(ParseCommandLine({"--max-line-bytes=1", "R"}).maxLineBytes, 1u);
  EXPECT_EQ(ParseCommandLine({"--max-line-bytes=1125899906842624"}).maxLineBytes,
            std::size_t{1} << 50);
  EXPECT_EQ(ParseCommandLine({"--notation=cube"}).error,
            "'--notation=cube': the notation is --notation=plain or --notation=full");
  EXPECT_EQ(ParseCommandLine({"--diagrams", "--view=side"}).error,
            "'--view=side': the view is auto, top, corner or net");
  EXPECT_EQ(ParseCommandLine({"--diagrams", "--view=top"}).diagramStyle.view,
            cube::DiagramView::Top);
  EXPECT_EQ(ParseCommandLine({"--diagrams", "--net"}).diagramStyle.view, cube::DiagramView::Net);
}

TEST(CommandLine, AnOptionGivenTwiceOrContradictedIsAUsageError) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--diagrams", "--stage=oll", "--stage=pll"},
       "'--stage=oll' and '--stage=pll' contradict each other; give --stage once"},
      {{"--page", "--title=A", "--title=B"},
       "'--title=A' and '--title=B' contradict each other; give --title once"},
      {{"--diagrams", "--net", "--view=top"},
       "'--net' and '--view=top' contradict each other; give --view once"},
      {{"--mirror=M", "--mirror=S"},
       "'--mirror=M' and '--mirror=S' contradict each other; give --mirror once"},
      {{"--page", "--title="}, "--title: the title is empty"},
      {{"--page", "--layout=grouped", "--layout=lines"},
       "'--layout=grouped' and '--layout=lines' contradict each other; give --layout once"},
      {{"--page", "--group", "--layout=lines"},
       "--group gathers the rows by case; it does not go with --layout=lines"},
      {{"--layout=grouped"},
       "--layout=grouped gathers the rows of a sheet by case; it goes with --page"},
      {{"--layout=lines"}, "--layout lays out a sheet; it goes with --page"},
      {{"--page", "--layout=table"},
       "'--layout=table': the layout is --layout=lines, --layout=grouped or --layout=cases"},
      {{"--page", "--group", "--layout=cases"},
       "--group gathers the rows by case; it does not go with --layout=cases"},
      {{"--layout=cases"}, "--layout=cases lays out a sheet; it goes with --page"},
      {{"--page", "--layout=cases", "--no-inverse"},
       "--angles and --no-inverse leave lines out of a sheet's rows; they do not go with "
       "--layout=cases"},
      {{"--page", "--set=oll", "--layout=grouped"},
       "--set=oll gives every case of a set a cell; it does not go with --layout=grouped"},
      {{"--set=oll"},
       "--set=oll gives every case of a set a cell; it goes with --page or --export"},
      {{"--export=d", "--page"},
       "--export writes a picture of each case and the cases' data instead of a listing; it does "
       "not go with --page, --layout or --identify"},
      {{"--export="}, "--export: the directory is missing"},
      {{"--export-format=png"},
       "--export-format says how --export draws its pictures; it goes with --export"},
      {{"--export=d", "--export-format=gif"},
       "'--export-format=gif': the export is --export=DIR, its pictures --export-format=svg or "
       "--export-format=png"},
      {{"--page", "--set=pll", "--stage=oll"},
       "--set=pll tells cases under its own stage; it does not go with another --stage"},
      {{"--page", "--set=sune"},
       "'--set=sune': the set is the stage its names are given under: pll, oll, f2l, coll, cmll, "
       "or another a --names file names"},
      {{"--page", "--angles=90", "--angles=180"},
       "'--angles=90' and '--angles=180' contradict each other; give --angles once"},
      {{"--angles=90"},
       "--angles and --no-inverse leave lines out of a sheet; they go with --page"},
      {{"--no-inverse", "R"},
       "--angles and --no-inverse leave lines out of a sheet; they go with --page"},
      {{"--page", "--angles=180,90"},
       "'--angles=180,90': the angles are some of as-is, 90, 180 and 270, in that order, by "
       "commas"},
      {{"--page", "--angles=90,90"},
       "'--angles=90,90': the angles are some of as-is, 90, 180 and 270, in that order, by "
       "commas"},
      {{"--page", "--angles="},
       "'--angles=': the angles are some of as-is, 90, 180 and 270, in that order, by commas"},
      {{"--page", "--angles=as-is,,90"},
       "'--angles=as-is,,90': the angles are some of as-is, 90, 180 and 270, in that order, by "
       "commas"},
      {{"--page", "--group", "--notation=plain"},
       "--group draws the pictures, which read full notation; it does not go with "
       "--notation=plain"},
  };
  for (const auto& [arguments, error] : cases) {
    const CommandLine commandLine = ParseCommandLine(arguments);
    EXPECT_EQ(commandLine.mode, Mode::UsageError) << error;
    EXPECT_EQ(commandLine.error, error);
  }
  // The same value twice says nothing new, and --names may name many files.
  EXPECT_EQ(
      ParseCommandLine({"--diagrams", "--net", "--view=net", "--stage=oll", "--stage=oll"}).mode,
      Mode::Listing);
  EXPECT_EQ(ParseCommandLine({"--identify", "--names=a", "--names=b"}).namesFiles,
            (std::vector<std::string>{"a", "b"}));
  // --layout=grouped is --group, which --layout=lines leaves off; --set is
  // a cases sheet under the set's stage.
  using sheet::Layout;
  EXPECT_EQ(ParseCommandLine({"--page", "--layout=grouped", "--group"}).layout, Layout::Grouped);
  EXPECT_EQ(ParseCommandLine({"--page", "--layout=lines"}).layout, Layout::Lines);
  const CommandLine set = ParseCommandLine({"--page", "--set=oll", "--stage=oll"});
  EXPECT_EQ(set.layout, Layout::Cases);
  EXPECT_EQ(set.diagramStyle.stage, cube::Stage::Oll);
  EXPECT_EQ(set.listing.reading, Reading::Full);
  // --export is a mode of its own, read from the notation's tree, with its
  // pictures drawn as asked.
  const CommandLine exported =
      ParseCommandLine({"--export=out/d", "--export-format=png", "--set=pll", "--names=n"});
  EXPECT_EQ(exported.mode, Mode::Export);
  EXPECT_EQ(exported.exportDir, "out/d");
  EXPECT_EQ(exported.exportFormat, sheet::PictureFormat::Png);
  EXPECT_EQ(exported.listing.reading, Reading::Full);
  EXPECT_EQ(exported.diagramStyle.stage, cube::Stage::Pll);
  EXPECT_EQ(exported.Sheet().set, cube::Stage::Pll);
  EXPECT_EQ(ParseCommandLine({"--export=d"}).exportFormat, sheet::PictureFormat::Svg);
  EXPECT_EQ(ParseCommandLine({"--export=d", "--export-format=svg"}).exportFormat,
            sheet::PictureFormat::Svg);
  const CommandLine columns = ParseCommandLine({"--page", "--angles=as-is,270", "--no-inverse"});
  EXPECT_EQ(columns.columns.angles, (std::array<bool, 4>{true, false, false, true}));
  EXPECT_FALSE(columns.columns.inverse);
}

TEST(CommandLine, AUsersValueIsQuotedOnOneLine) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--diagrams", "--colours=red\nblue,b,c,d,e,f"},
       "--colours: 'red\\nblue' is not a colour: write #rgb, #rrggbb or a CSS colour name"},
      {{"--diagrams", "--colours=caf\xE9,b,c,d,e,f"},
       "--colours: 'caf\\xE9' is not a colour: write #rgb, #rrggbb or a CSS colour name"},
      {{"--x\x1B[31m\r\t\\"}, "unknown option '--x\\x1B[31m\\r\\t\\\\'"},
      {{"--notation=\xC2\x85\xE2\x80\xA8\xE3\x81\x82"},
       "'--notation=\\u0085\\u2028\xE3\x81\x82': the notation is --notation=plain or "
       "--notation=full"},
      {{std::string_view("--mirror=\0", 10)},
       "'--mirror=\\x00': the mirror is --mirror=M (across the M slice, for the other hand) or "
       "--mirror=S"},
  };
  for (const auto& [arguments, error] : cases) {
    EXPECT_EQ(ParseCommandLine(arguments).error, error);
  }
  // A misspelt colour name is named, not drawn black.
  EXPECT_EQ(ParseCommandLine({"--diagrams", "--colours=yelow,red,green,white,orange,blue"}).error,
            "--colours: 'yelow' is not a colour: write #rgb, #rrggbb or a CSS colour name");
}

TEST(CommandLine, SimplifyTakesAModeOrNone) {
  using notation::SimplifyMode;
  EXPECT_EQ(ParseCommandLine({"--simplify", "R"}).listing.simplify, SimplifyMode::Moves);
  EXPECT_EQ(ParseCommandLine({"--simplify=moves"}).listing.simplify, SimplifyMode::Moves);
  EXPECT_EQ(ParseCommandLine({"--simplify=rotations", "--page"}).listing.simplify,
            SimplifyMode::Rotations);
  EXPECT_EQ(ParseCommandLine({"--simplify=rotations", "--page"}).Sheet().simplify,
            SimplifyMode::Rotations);
  EXPECT_EQ(ParseCommandLine({"--simplify"}).listing.reading, Reading::Full);
  EXPECT_FALSE(ParseCommandLine({"R"}).listing.simplify);
  // Given bare and as its default, it is given once.
  EXPECT_EQ(ParseCommandLine({"--simplify", "--simplify=moves"}).mode, CommandLine::Mode::Listing);
  const std::pair<std::vector<std::string_view>, std::string> wrong[] = {
      {{"--simplify=all"},
       "'--simplify=all': the simplification is --simplify or --simplify=moves (the same), or "
       "--simplify=rotations"},
      {{"--simplifyx"},
       "'--simplifyx': the simplification is --simplify or --simplify=moves (the same), or "
       "--simplify=rotations"},
      {{"--simplify", "--simplify=rotations"},
       "'--simplify' and '--simplify=rotations' contradict each other; give --simplify once"},
      {{"--simplify", "--notation=plain"},
       "--simplify reads full notation; it does not go with --notation=plain"},
      {{"--simplify", "--identify"},
       "--simplify simplifies the listing and the sheets; it does not go with --identify or "
       "--export"},
      {{"--simplify", "--export=d"},
       "--simplify simplifies the listing and the sheets; it does not go with --identify or "
       "--export"},
  };
  for (const auto& [arguments, error] : wrong) EXPECT_EQ(ParseCommandLine(arguments).error, error);
}

}  // namespace
}  // namespace seqshift
