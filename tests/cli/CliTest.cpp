#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/CliUnderTest.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using namespace std::string_literals;
using testing::kCli;
using testing::ProcessResult;
using testing::RunProcess;
using testing::Stdout;

const std::string kInitialListing =
    "<i>(F R' F' R U R2' B' R' B U' R')</i><br>R U B' R B R2 U' R' F R F'\n"
    "<i>(L F' L' F U F2' R' F' R U' F')</i><br>F U R' F R F2 U' F' L F L'\n"
    "<i>(B L' B' L U L2' F' L' F U' L')</i><br>L U F' L F L2 U' L' B L B'\n"
    "<i>(R B' R' B U B2' L' B' L U' B')</i><br>B U L' B L B2 U' B' R B R'\n";

// The listing of a sequence in which no letter turns.
std::string StillListing(const std::string& sequence, const std::string& inverse) {
  std::string listing;
  for (int i = 0; i < 4; ++i) listing += "<i>(" + inverse + ")</i><br>" + sequence + "\n";
  return listing;
}

TEST(Cli, ListsEachArgument) {
  const ProcessResult result = RunProcess(kCli, {"R U B' R B R2 U' R' F R F'", "", "U"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kInitialListing + StillListing("", "") + StillListing("U", "U'"));
  EXPECT_EQ(result.err, "");
}

TEST(Cli, StreamsStandardInputLineByLine) {
  struct Case {
    const char* name;
    std::string input;
    std::string output;
  };
  const Case cases[] = {
      {"newlines", "U\nD\n", StillListing("U", "U'") + StillListing("D", "D'")},
      {"carriage returns dropped once", "U\r\nD\r\r\n",
       StillListing("U", "U'") + StillListing("D\r", "D'")},
      {"last line without newline", "U\nD", StillListing("U", "U'") + StillListing("D", "D'")},
      {"empty lines are empty sequences", "\n\n", StillListing("", "") + StillListing("", "")},
      {"invalid UTF-8 and NUL pass through", "U\xFF\0\xE3\x82\n"s,
       StillListing("U\xFF\0\xE3\x82"s, "U\xFF\0\xE3\x82'"s)},
      {"no input at all", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = RunProcess(kCli, {}, c.input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, c.output);
    EXPECT_EQ(result.err, "");
  }
}

TEST(Cli, AMillionLinesStream) {
  std::string input;
  for (int i = 0; i < 1'000'000; ++i) input += i % 2 ? "R U\n" : "F\r\n";
  const ProcessResult result = RunProcess(kCli, {}, input);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 4'000'000);
  EXPECT_EQ(result.out.substr(result.out.size() - 22), "<i>(U' B')</i><br>B U\n");
}

TEST(Cli, RefusesALineLongerThanTheLimitWhileReadingIt) {
  struct Case {
    const char* name;
    std::string input;
    std::string output;
    int exitCode;
    std::string err;
  };
  const std::string refused =
      "seqshift-cli: line 2 is longer than the limit of 5 bytes (--max-line-bytes)\n";
  // Lines waiting to be listed together when the long one comes.
  std::string manyLines, manyListings;
  for (int n = 0; n < 3'000; ++n) {
    manyLines += "U\n";
    manyListings += StillListing("U", "U'");
  }
  const Case cases[] = {
      {"a line at the limit", "U D E\n", StillListing("U D E", "E' D' U'"), 0, ""},
      {"its \\r\\n not counted", "U D E\r\n", StillListing("U D E", "E' D' U'"), 0, ""},
      {"one byte over, the line before listed", "U\nU D E \nD\n", StillListing("U", "U'"), 1,
       refused},
      {"a last line without newline", "U\nU D E D", StillListing("U", "U'"), 1, refused},
      {"after thousands of lines", manyLines + "U D E D\n", manyListings, 1,
       "seqshift-cli: line 3001 is longer than the limit of 5 bytes (--max-line-bytes)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = RunProcess(kCli, {"--max-line-bytes=5"}, c.input);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.output);
    EXPECT_EQ(result.err, c.err);
  }

  // An endless line through a pipe: refused at the limit, not read to its end.
  const ProcessResult endless = RunProcess(
      "/bin/sh", {"-c", "cat /dev/zero 2>/dev/null | '" + kCli + "' --max-line-bytes=1048576"});
  EXPECT_EQ(endless.exitCode, 1);
  EXPECT_EQ(endless.err,
            "seqshift-cli: line 1 is longer than the limit of 1048576 bytes (--max-line-bytes)\n");
}

TEST(Cli, DoubleDashEndsOptions) {
  const ProcessResult result = RunProcess(kCli, {"--", "--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, StillListing("--version", "sion' r' e'"));
}

TEST(Cli, VersionAndHelp) {
  const ProcessResult version = RunProcess(kCli, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "seqshift 0.6.4.21\n");

  const ProcessResult help = RunProcess(kCli, {"-h"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: seqshift-cli [SEQUENCE ...]\n", 0), 0u);
}

TEST(Cli, UnknownOptionIsAUsageError) {
  const ProcessResult result = RunProcess(kCli, {"R", "--frobnicate"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "seqshift-cli: unknown option '--frobnicate'; try 'seqshift-cli --help'\n");
}

TEST(Cli, FullNotationListsTrueLinesAndNotesWhatItCannotRead) {
  const std::string aPerm = "x R' U R' D2 R U' R' D2 R2 x'";
  const ProcessResult result =
      RunProcess(kCli, {"--notation=full"}, aPerm + "\n[R,\nR’ U’ (M' U M U)2\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "<i>(x R2' D2' R U R' D2' R U' R x')</i><br>" + aPerm + "\n" +
                "<i>(z F2' D2' F U F' D2' F U' F z')</i><br>z F' U F' D2 F U' F' D2 F2 z'\n"
                "<i>(x' L2' D2' L U L' D2' L U' L x)</i><br>x' L' U L' D2 L U' L' D2 L2 x\n"
                "<i>(z' B2' D2' B U B' D2' B U' B z)</i><br>z' B' U B' D2 B U' B' D2 B2 z\n"
                // Not full notation: listed the plain way.
                "<i>(R,')</i><br>[R,\n<i>(F,')</i><br>[F,\n<i>(L,')</i><br>[L,\n"
                "<i>(B,')</i><br>[B,\n"
                "<i>((U' M' U' M)2 U R)</i><br>R’ U’ (M' U M U)2\n"
                "<i>((U' S U' S')2 U F)</i><br>F' U' (S U S' U)2\n"
                "<i>((U' M U' M')2 U L)</i><br>L' U' (M U M' U)2\n"
                "<i>((U' S' U' S)2 U B)</i><br>B' U' (S' U S U)2\n");
  EXPECT_EQ(result.err,
            "seqshift-cli: line 2, column 4: expected ']' to close the bracket opened "
            "at column 1; listed as plain text\n");

  const ProcessResult arguments = RunProcess(kCli, {"--notation=full", "R", "R)"});
  EXPECT_EQ(arguments.exitCode, 0);
  EXPECT_EQ(arguments.err,
            "seqshift-cli: argument 2, column 2: ')' without a matching '('; listed as plain "
            "text\n");

  const ProcessResult plain = RunProcess(kCli, {"--notation=plain", "x R"});
  EXPECT_EQ(plain.out, RunProcess(kCli, {"x R"}).out);
  EXPECT_EQ(RunProcess(kCli, {"--notation=cube"}).exitCode, 2);
}

TEST(Cli, MirrorsListTheAlgorithmForTheOtherHand) {
  const ProcessResult result = RunProcess(kCli, {"--mirror=M", "R U R' U' // sexy", "R)"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "<i>(U' L' U L)</i><br>L' U' L U\n"
            "<i>(U' B' U B)</i><br>B' U' B U\n"
            "<i>(U' R' U R)</i><br>R' U' R U\n"
            "<i>(U' F' U F)</i><br>F' U' F U\n"
            // Not notation: listed the plain way, as written.
            "<i>(R)')</i><br>R)\n<i>(F)')</i><br>F)\n<i>(L)')</i><br>L)\n<i>(B)')</i><br>B)\n");
  EXPECT_EQ(result.err,
            "seqshift-cli: argument 2, column 2: ')' without a matching '('; listed as plain "
            "text\n");
  const ProcessResult across = RunProcess(kCli, {"--mirror=S"}, "F R2 B' x\n");
  EXPECT_EQ(across.out.substr(0, across.out.find('\n')), "<i>(x F' R2 B)</i><br>B' R2' F x'");
  const ProcessResult plain = RunProcess(kCli, {"--mirror=M", "--notation=plain", "R"});
  EXPECT_EQ(plain.exitCode, 2);
}

// Each line of `out` that starts with a picture: the picture, and the rest.
std::vector<std::pair<std::string, std::string>> PicturesAndLines(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    const std::size_t svgEnd = line.starts_with("<svg") ? line.find("</svg>") + 6 : 0;
    lines.emplace_back(line.substr(0, svgEnd), line.substr(svgEnd));
    start = end + 1;
  }
  return lines;
}

TEST(Cli, DiagramsPutAPictureBeforeEachLineAndChangeNoListing) {
  const std::string input = "R U R' U R U2 R'\nR) U\nx R' U R' D2 R U' R' D2 R2 x'\n";
  const ProcessResult listed = RunProcess(kCli, {"--notation=full"}, input);
  const ProcessResult drawn = RunProcess(kCli, {"--diagrams"}, input);
  EXPECT_EQ(drawn.exitCode, 0);
  EXPECT_EQ(drawn.err, listed.err);  // the note on "R) U"
  const auto expected = PicturesAndLines(listed.out);
  const auto lines = PicturesAndLines(drawn.out);
  ASSERT_EQ(lines.size(), 12U);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].second, expected[i].second) << "line " << i;
    // A line that is not notation gets no picture.
    const bool notation = i < 4 || i >= 8;
    EXPECT_EQ(lines[i].first.empty(), !notation) << "line " << i;
    if (notation) {
      // The Sune is OLL 27, the other an A perm: the name, with the U turn
      // before it that lines it up, leads the title.
      const std::regex title(i < 4 ? "<title>(\\(U['2]?\\) )?OLL 27[ .]"
                                   : "<title>(\\(U['2]?\\) )?PLL Aa[ .]");
      EXPECT_TRUE(std::regex_search(lines[i].first, title)) << lines[i].first;
      EXPECT_NE(lines[i].first.find("Case after the inverse of: "), std::string::npos);
    }
  }
  // The same from the arguments, and from batches of many lines.
  EXPECT_EQ(RunProcess(kCli, {"--diagrams", "R U R' U R U2 R'"}).out,
            RunProcess(kCli, {"--diagrams"}, "R U R' U R U2 R'\n").out);
  const std::string sexy = RunProcess(kCli, {"--diagrams", "--net", "R U R' U'"}).out;
  EXPECT_EQ(RunProcess(kCli, {"--diagrams", "--view=net", "R U R' U'"}).out, sexy);
  const std::string h = RunProcess(kCli, {"--diagrams", "--net", "M2 U M2 U2 M2 U M2"}).out;
  std::string many;
  std::string expectedMany;
  for (int i = 0; i < 3000; ++i) {
    many += i % 2 == 0 ? "R U R' U'\n" : "M2 U M2 U2 M2 U M2\n";
    expectedMany += i % 2 == 0 ? sexy : h;
  }
  const ProcessResult batch = RunProcess(kCli, {"--diagrams", "--net"}, many);
  EXPECT_EQ(batch.exitCode, 0);
  EXPECT_TRUE(batch.out == expectedMany);
  EXPECT_EQ(RunProcess(kCli, {"--diagrams", "--notation=plain", "R"}).exitCode, 2);
}

std::size_t Occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Cli, APageIsOneHtmlDocumentWithARowPerSequence) {
  const ProcessResult page =
      RunProcess(kCli, {"--diagrams", "--page"}, "R U R' U R U2 R'\nM2 U M2 U2 M2 U M2\nR) <b>\n");
  EXPECT_EQ(page.exitCode, 0);
  EXPECT_TRUE(page.out.starts_with(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">"));
  EXPECT_TRUE(page.out.ends_with("</tbody>\n</table>\n</body>\n</html>\n"));
  const auto count = [&](const std::string& what) { return Occurrences(page.out, what); };
  EXPECT_EQ(count("<tr><td>"), 3U);
  EXPECT_EQ(count("<td>"), 12U);
  EXPECT_EQ(count("<svg"), 8U);  // none for the line that is not notation
  EXPECT_EQ(count("<p class=\"counts\">HTM 7 \xC2\xB7 STM 7 \xC2\xB7 QTM 8 \xC2\xB7 ETM 7</p>"),
            4U);
  EXPECT_EQ(count("<p class=\"counts\">HTM 11 \xC2\xB7 STM 7 \xC2\xB7 QTM 20 \xC2\xB7 ETM 7</p>"),
            4U);
  // On the sheet, the input's markup is text; the bare listing keeps it raw.
  EXPECT_NE(page.out.find("<tr><td><i>(b&gt;' R)')</i><br>R) &lt;b&gt;</td>\n"), std::string::npos);
  const ProcessResult bare = RunProcess(kCli, {"--diagrams"}, "R) <b>\nR U // <b>\n");
  EXPECT_NE(bare.out.find("<i>(b>' R)')</i><br>R) <b>\n"), std::string::npos);
  EXPECT_NE(bare.out.find("<i>(U' R')</i><br>R U // <b>\n"), std::string::npos);
  // A stage greys out what does not matter and names itself in each picture.
  const ProcessResult oll =
      RunProcess(kCli, {"--diagrams", "--page", "--stage=oll", "R U R' U R U2 R'"});
  EXPECT_EQ(oll.exitCode, 0);
  const auto stages = [&](const std::string& what) { return Occurrences(oll.out, what); };
  EXPECT_EQ(stages(R"( role="img" data-view="top" data-stage="oll" data-case="OLL 27">)"), 4U);
  // Of the 21 stickers of each last-layer picture, all but the 9 of the U colour.
  EXPECT_EQ(stages(R"(fill="#888888")"), 4U * 12U);
  // A sheet reads full notation, and so counts; asked for, the plain
  // reading lists the plain lines, each move letter turned as a letter.
  const ProcessResult full = RunProcess(kCli, {"--page", "R U"});
  EXPECT_EQ(full.exitCode, 0);
  EXPECT_NE(full.out.find("<tr><td><i>(U' R')</i><br>R U<p class=\"counts\">"), std::string::npos);
  const ProcessResult plain = RunProcess(kCli, {"--page", "--notation=plain", "R U"});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_NE(plain.out.find("<tr><td><i>(U' R')</i><br>R U</td>\n<td>"), std::string::npos);
}

TEST(Cli, FailedWritesEndNonZeroWithOneLine) {
  for (const Stdout mode : {Stdout::DevFull, Stdout::ClosedPipe}) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"R"}, {"--version"}}) {
      const ProcessResult result = RunProcess(kCli, arguments, {}, mode);
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.err.rfind("seqshift-cli: cannot write to standard output: ", 0), 0u)
          << result.err;
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
  }
}

}  // namespace
}  // namespace seqshift
