// Pictures and sheets that name their cases, and sheets gathered by case,
// as the real program writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::ProcessResult;
using testing::RunProcess;

const std::string kCli = SEQSHIFT_CLI_PATH;
const std::string kTPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
const std::string kSune = "R U R' U R U2 R'";

struct Picture {
  std::string svg;
  std::string stage;      // data-stage
  std::string caseName;   // data-case
  std::string titleName;  // the title up to ". Case after", or ""
  std::string sequence;   // the listing line's sequence after it
};

// The pictures of a --diagrams listing, one a line, with what each says.
std::vector<Picture> Pictures(const std::string& listing) {
  static const std::regex svg(R"(^(<svg[^>]*>.*?</svg>))");
  static const std::regex stage(R"re(data-stage="([^"]*)")re");
  static const std::regex name(R"re(data-case="([^"]*)")re");
  static const std::regex title(R"(<title>(.*?)\. Case after the inverse of: )");
  std::vector<Picture> pictures;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    Picture picture;
    std::smatch match;
    if (!std::regex_search(line, match, svg)) continue;
    picture.svg = match[1];
    const std::string root = picture.svg.substr(0, picture.svg.find('>'));
    if (std::regex_search(root, match, stage)) picture.stage = match[1];
    if (std::regex_search(root, match, name)) picture.caseName = match[1];
    if (std::regex_search(picture.svg, match, title)) picture.titleName = match[1];
    picture.sequence = line.substr(line.rfind("<br>") + 4);
    pictures.push_back(picture);
  }
  return pictures;
}

TEST(NamedPictures, EachPictureNamesItsCaseWithTheTurnsThatMakeItTheNamedOne) {
  const ProcessResult run = RunProcess(kCli, {"--diagrams", "--stage=pll", "U " + kTPerm});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Picture> pictures = Pictures(run.out);
  ASSERT_EQ(pictures.size(), 4u);
  for (const Picture& picture : pictures) {
    EXPECT_EQ(picture.stage, "pll");
    EXPECT_EQ(picture.caseName, "PLL T");
    EXPECT_EQ(testing::XmlProblem(picture.svg), "");
  }
  // "U T" is the T done after a U, as cubers write it.
  EXPECT_EQ(pictures[0].titleName, "(U) PLL T");
  // Without a stage, each case is named under the most specific set that
  // fits it; a case no set names has no data-case.
  const ProcessResult unstaged =
      RunProcess(kCli, {"--diagrams", kSune, "R U R'", "R U R' F'", kTPerm});
  const std::vector<Picture> named = Pictures(unstaged.out);
  ASSERT_EQ(named.size(), 16u);
  EXPECT_EQ(named[0].caseName, "OLL 27");
  EXPECT_EQ(named[0].stage, "");  // no mask asked
  EXPECT_EQ(named[4].caseName, "F2L 4");
  EXPECT_EQ(named[8].caseName, "");
  EXPECT_EQ(named[8].titleName, "");
  EXPECT_EQ(named[12].caseName, "PLL T");
}

// Each listing line's name is the one its sequence gets listed alone, for
// every side, mirror and stage: the program tells a sequence's case once
// and turns it for the other three lines.
TEST(NamedPictures, EveryLineIsNamedAsItsOwnSequenceWouldBe) {
  const std::vector<std::string> algorithms = {kSune,
                                               "U2 " + kTPerm,
                                               "y' R' U2 R U R' U' R",
                                               "F R U R' U' F' U",
                                               "M2 U M2 U2 M2 U M2",
                                               "x R' U R' D2 R U' R' D2 R2 x'",
                                               "r U R' U R U2 r' U'"};
  std::string input;
  for (const std::string& algorithm : algorithms) input += algorithm + "\n";
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--diagrams"},
        std::vector<std::string>{"--diagrams", "--mirror=M"},
        std::vector<std::string>{"--diagrams", "--mirror=S", "--stage=oll"},
        std::vector<std::string>{"--diagrams", "--stage=f2l"},
        std::vector<std::string>{"--diagrams", "--stage=ll"}}) {
    SCOPED_TRACE(options.back());
    const ProcessResult listed = RunProcess(kCli, options, input);
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<Picture> pictures = Pictures(listed.out);
    ASSERT_EQ(pictures.size(), 4 * algorithms.size());
    // Every line alone, as a sequence of its own (already mirrored).
    std::string lines;
    for (const Picture& picture : pictures) lines += picture.sequence + "\n";
    std::vector<std::string> alone = {"--diagrams"};
    if (options.back().starts_with("--stage")) alone.push_back(options.back());
    const ProcessResult each = RunProcess(kCli, alone, lines);
    ASSERT_EQ(each.exitCode, 0) << each.err;
    const std::vector<Picture> own = Pictures(each.out);
    ASSERT_EQ(own.size(), 4 * pictures.size());
    for (std::size_t line = 0; line < pictures.size(); ++line) {
      SCOPED_TRACE(pictures[line].sequence);
      EXPECT_EQ(pictures[line].titleName, own[4 * line].titleName);
      EXPECT_EQ(pictures[line].caseName, own[4 * line].caseName);
    }
  }
}

TEST(NamedPictures, ACubersOwnNamesWinAndAreShownAsText) {
  char path[] = "/tmp/seqshift-names-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  const std::string names = "oll: My <Sune> & \"friends\" = " + kSune + "\n";
  ASSERT_EQ(::write(fd, names.data(), names.size()), static_cast<ssize_t>(names.size()));
  ::close(fd);
  const ProcessResult run =
      RunProcess(kCli, {"--diagrams", "--page", std::string("--names=") + path, kSune});
  std::remove(path);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(R"(data-case="My &lt;Sune&gt; &amp; &quot;friends&quot;")"),
            std::string::npos);
  EXPECT_NE(run.out.find(R"(<p class="case">My &lt;Sune&gt; &amp; &quot;friends&quot;</p>)"),
            std::string::npos);
  EXPECT_EQ(testing::TableBodyShape(run.out).rowCells, std::vector<int>({4}));
}

TEST(NamedPictures, AHugeNameIsCutInThePictureAsTheSequenceIs) {
  char path[] = "/tmp/seqshift-names-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  const std::string name(1 << 20, 'n');
  const std::string names = "oll: " + name + " = " + kSune + "\n";
  ASSERT_EQ(::write(fd, names.data(), names.size()), static_cast<ssize_t>(names.size()));
  ::close(fd);
  const ProcessResult run =
      RunProcess(kCli, {"--diagrams", std::string("--names=") + path, "U " + kSune});
  std::remove(path);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Picture> pictures = Pictures(run.out);
  ASSERT_EQ(pictures.size(), 4u);
  for (const Picture& picture : pictures) {
    EXPECT_LT(picture.svg.size(), 4000u);
    EXPECT_EQ(picture.caseName, std::string(100, 'n') + "\u2026");
    EXPECT_EQ(testing::XmlProblem(picture.svg), "");
  }
  EXPECT_EQ(pictures[0].titleName, "(U) " + std::string(96, 'n') + "\u2026");
}

TEST(GroupedSheet, GathersTheSequencesOfEachCaseUnderOneHeading) {
  const std::string input = kSune + "\n" + kTPerm + "\nU " + kSune + " U2\nR U ]\n" + "y " +
                            kTPerm + " y'\nR U R'\n" + "L' U2 L U L' U L\n";
  const ProcessResult run = RunProcess(kCli, {"--page", "--group"}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err,
            "seqshift-cli: line 4, column 5: ']' without a matching '['; listed as plain text\n");
  // Headings in the order the cases first come, each before its rows.
  static const std::regex row(R"re(<tr( class="group")? data-group="(\d+)"[ >])re");
  static const std::regex heading(
      R"re(<span class="group-name">([^<]*)</span> · (?:([0-9/]+) · )?(\d+) algorithms?)re");
  std::vector<std::string> order;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), row);
       it != std::sregex_iterator(); ++it) {
    order.push_back(((*it)[1].matched ? "heading " : "row ") + (*it)[2].str());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"heading 1", "row 1", "row 1", "row 1", "heading 2", "row 2",
                                      "row 2", "heading 3", "row 3", "heading 4", "row 4"}));
  std::vector<std::string> headings;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), heading);
       it != std::sregex_iterator(); ++it) {
    headings.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
  }
  // The left-hand Antisune is a Sune; the T from another side is the T.
  // Each heading is one line: the name, how likely the case is, as cubers
  // count it, and how many algorithms; the picture is the rows'.
  EXPECT_EQ(headings, (std::vector<std::string>{"OLL 27 1/54 3", "PLL T 1/18 2",
                                                "Not read as notation  1", "F2L 4 2/75 1"}));
  EXPECT_NE(run.out.find(R"(<tr class="group" data-group="2" data-probability="1/18"><th )"),
            std::string::npos);
  EXPECT_EQ(run.out.find(R"("><th colspan="4"><svg )"), std::string::npos);
  // A line of counts breaks only between counts, never inside one.
  EXPECT_NE(run.out.find("<p class=\"counts\">HTM\u00A07 \u00B7 STM\u00A07 \u00B7 QTM\u00A08 "
                         "\u00B7 ETM\u00A07</p>"),
            std::string::npos);
  // Each heading is one header cell across the row, each sequence 4 cells.
  EXPECT_EQ(testing::TableBodyShape(run.out).rowCells,
            (std::vector<int>{0, 4, 4, 4, 0, 4, 4, 0, 4, 0, 4}));
  EXPECT_EQ(testing::TableBodyShape(run.out).strayCells, 0);
  EXPECT_EQ(RunProcess(kCli, {"--group", kSune}).exitCode, 2);
}

// Matches of `pattern`'s first group in `text`, in order.
std::vector<std::string> AllOf(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

// A cuber's file on a sheet: its blank lines give no row, its comments are
// section headings, its labels stand on their algorithms' rows, and every
// line keeps its number. Elsewhere every line is a sequence, as before.
TEST(SheetStructure, BlankLinesSectionsAndLabelsAreTheFilesOwn) {
  const std::string input = "# OLL\nSune: " + kSune + "\n\n  // PLL <b>\n[R: U]\n" +
                            "T <i>: " + kTPerm + "\n#\nbad: R U (\n";
  static const std::regex section(R"re(<tr class="section"><th colspan="4">([^<]*)</th></tr>)re");
  static const std::regex label(R"re(<p class="label">([^<]*)</p>)re");
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "lines");
    std::vector<std::string> arguments{"--page"};
    if (grouped) arguments.push_back("--group");
    const ProcessResult run = RunProcess(kCli, arguments, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Read as full notation, the labelled bad line is named by its own number.
    EXPECT_EQ(run.err.substr(0, run.err.find(',')), "seqshift-cli: line 8");
    EXPECT_EQ(AllOf(run.out, section), (std::vector<std::string>{"OLL", "PLL &lt;b&gt;"}));
    EXPECT_EQ(AllOf(run.out, label), (std::vector<std::string>{"Sune", "T &lt;i&gt;", "bad"}));
    // A labelled line's sequence is what follows its label.
    EXPECT_NE(run.out.find("<br>" + kSune + "<"), std::string::npos);
    EXPECT_EQ(testing::TableBodyShape(run.out).rowCells,
              grouped ? (std::vector<int>{0, 0, 4, 0, 0, 4, 0, 4, 0, 4})
                      : (std::vector<int>{0, 4, 0, 4, 4, 4}));
    EXPECT_EQ(testing::TableBodyShape(run.out).strayCells, 0);
  }
  // Gathered afresh in each section, the groups are numbered on through the
  // sheet.
  const ProcessResult grouped = RunProcess(kCli, {"--page", "--group"}, input);
  static const std::regex group(R"re(<tr class="group" data-group="(\d+)")re");
  EXPECT_EQ(AllOf(grouped.out, group), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The bare listing reads every line as a sequence.
  const ProcessResult bare = RunProcess(kCli, {}, input);
  EXPECT_EQ(std::count(bare.out.begin(), bare.out.end(), '\n'), 8 * 4);
  EXPECT_NE(bare.out.find("<br>Sune: " + kSune + "\n"), std::string::npos);
}

// A sheet leaves out the lines it is asked to: its header, each row, each
// heading across it and a row a failure cut short have the angles' cells.
TEST(SheetStructure, ASheetShowsOnlyTheAnglesAskedForWithoutInversesIfAsked) {
  const std::string input = "# OLL\nSune: " + kSune + "\n" + kTPerm + "\n";
  static const std::regex header(R"re(<th>([^<]*)</th>)re");
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "lines");
    std::vector<std::string> arguments{"--page", "--angles=as-is,180", "--no-inverse"};
    if (grouped) arguments.push_back("--group");
    const ProcessResult run = RunProcess(kCli, arguments, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(AllOf(run.out, header), (std::vector<std::string>{"as-is", "180"}));
    EXPECT_EQ(run.out.find("<i>("), std::string::npos);
    // The as-is and the 180 degree lines, and no other.
    EXPECT_NE(run.out.find(">" + kSune + "<"), std::string::npos);
    EXPECT_NE(run.out.find(">L U L' U L U2 L'<"), std::string::npos);
    EXPECT_EQ(run.out.find(">F U F' U F U2 F'<"), std::string::npos);
    EXPECT_EQ(testing::TableBodyShape(run.out).rowCells,
              grouped ? (std::vector<int>{0, 0, 2, 0, 2}) : (std::vector<int>{0, 2, 2}));
    static const std::regex span(R"re(colspan="(\d)")re");
    const std::vector<std::string> spans = AllOf(run.out, span);
    EXPECT_EQ(std::count(spans.begin(), spans.end(), "2"), static_cast<long>(spans.size()));
  }
  // A line over the limit cuts the sheet short after the rows before it;
  // the incomplete row spans the two columns.
  const ProcessResult cut = RunProcess(kCli, {"--page", "--angles=90,270", "--max-line-bytes=20"},
                                       kSune + "\n" + kTPerm + "\n");
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_EQ(testing::TableBodyShape(cut.out).rowCells, (std::vector<int>{2, 1}));
  EXPECT_NE(cut.out.find(R"(<tr class="incomplete"><td colspan="2">)"), std::string::npos);
}

}  // namespace
}  // namespace seqshift
