// Pictures that name their cases, as the real program draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliUnderTest.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::kCli;
using testing::kSune;
using testing::kTPerm;
using testing::ProcessResult;
using testing::RunProcess;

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

}  // namespace
}  // namespace seqshift
