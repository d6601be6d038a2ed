// --export as the real program writes it: a picture a case, named by the
// case, the cases' data, read back by a JSON parser and a CSV reader, and
// the trainers' own files; every algorithm in them proven on the tests' own
// cube model to solve its case from the case's stickers and setup.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cube/ModelCases.h"
#include "tests/sheet/SetInputs.h"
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
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::set<std::string> FilesIn(const fs::path& directory) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    files.insert(entry.path().filename().string());
  return files;
}

// The rows of an RFC 4180 text: fields split at commas outside quotes,
// quotes doubled inside them, rows ended by CRLF.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
        rows.back().back() += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      rows.emplace_back(1);
      ++at;
    } else {
      rows.back().back() += c;
    }
  }
  EXPECT_FALSE(quoted) << "a quote left open";
  EXPECT_EQ(rows.back(), std::vector<std::string>(1)) << "the last row has no line break";
  rows.pop_back();
  return rows;
}

// What Cubedex makes of an algorithm it imports, by its own rules: quotes
// of every kind as "'", brackets as parentheses, every character but
// RLFBUDMESrlfbudxyz, 2, ( ) and ' dropped, then spaced move by move.
std::string CubedexNormalised(std::string text) {
  text = std::regex_replace(text, std::regex("[\"\xC2\xB4`']|\xE2\x80\x98|\xE2\x80\x99"), "'");
  text = std::regex_replace(text, std::regex("\\["), "(");
  text = std::regex_replace(text, std::regex("\\]"), ")");
  text = std::regex_replace(text, std::regex("XYZ"), "xyz");
  text = std::regex_replace(text, std::regex("[^RLFBUDMESrlfbudxyz2()']"), "");
  text = std::regex_replace(text, std::regex("\\("), " (");
  text = std::regex_replace(text, std::regex("\\)(?!\\s)"), ") ");
  text = std::regex_replace(text, std::regex("'(?![\\s)])"), "' ");
  text = std::regex_replace(text, std::regex("2(?![\\s')])"), "2 ");
  text = std::regex_replace(text, std::regex("([RLFBUDMESrlfbudxyz])(?![\\s)'2])"), "$1 ");
  text = std::regex_replace(text, std::regex("\\s+(?=2)"), "");
  text = std::regex_replace(text, std::regex("'2"), "2'");
  text = std::regex_replace(text, std::regex("\\s+"), " ");
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The query of a link, each value decoded as a page's URLSearchParams
// decodes it: '+' a space, %XX a byte.
std::map<std::string, std::string> QueryOf(const std::string& link) {
  std::map<std::string, std::string> query;
  std::stringstream parts(link.substr(link.find('?') + 1));
  for (std::string part; std::getline(parts, part, '&');) {
    const std::string name = part.substr(0, part.find('='));
    std::string value;
    for (std::size_t at = part.find('=') + 1; at < part.size(); ++at) {
      if (part[at] == '%') {
        value += static_cast<char>(std::stoi(part.substr(at + 1, 2), nullptr, 16));
        at += 2;
      } else if (part[at] == '+') {
        value += ' ';
      } else {
        // What a URL's query may hold as it is.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(part[at])) ||
                    std::string("-._~'()!*").find(part[at]) != std::string::npos)
            << link;
        value += part[at];
      }
    }
    query[name] = value;
  }
  return query;
}

struct Directory {
  fs::path path = fs::temp_directory_path() / ("seqshift-export-" + std::to_string(::getpid()));
  Directory() { fs::remove_all(path); }
  ~Directory() { fs::remove_all(path); }
};

// A case of cases.json, found by its name.
const nlohmann::json& CaseNamed(const nlohmann::json& cases, const std::string& name) {
  for (const nlohmann::json& each : cases["cases"]) {
    if (each["name"] == name) return each;
  }
  ADD_FAILURE() << "no case " << name;
  return cases["cases"][0];
}

TEST(CaseExport, WritesAPictureACaseAndTheDataATrainerImports) {
  const Directory dir;
  const fs::path out = dir.path / "made" / "here";
  // Real algorithms as cubers write them: AUF, rotations, wide moves, a
  // repeat and a conjugate, under two headings.
  const std::string input = "# Adjacent swaps\nT, \"mine\": U " + kTPerm + " U2\n" + kTPerm +
                            "\nx R' U R' D2 R U' R' D2 R2 x'\n# Dots and more\n" + kSune +
                            "\nLab \xFF: R U2 D'\ny' r U R' U R U2 r' y\n[F: (R U R' U')2] F\n"
                            "not notation\n";
  const ProcessResult run = RunProcess(kCli, {"--export=" + out.string()}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote 10 of 10 files to '" + out.string() + "' (0 unchanged, 0 failed)\n");
  EXPECT_EQ(FilesIn(out), (std::set<std::string>{
                              "PLL-T.svg", "PLL-Aa.svg", "OLL-27.svg", "OLL-7.svg", "case-1.svg",
                              "case-2.svg", "cases.json", "cases.csv", "cubedex.json", "algs.txt"}))
      << run.err;
  for (const char* picture : {"PLL-T.svg", "OLL-27.svg", "case-1.svg"})
    EXPECT_EQ(testing::XmlProblem(ReadFile(out / picture)), "") << picture;

  const nlohmann::json json = nlohmann::json::parse(ReadFile(out / "cases.json"));
  EXPECT_TRUE(json["set"].is_null());
  const nlohmann::json& t = CaseNamed(json, "PLL T");
  EXPECT_EQ(t["stage"], "pll");
  EXPECT_EQ(t["named"], true);
  EXPECT_EQ(t["probability"], "1/18");
  EXPECT_EQ(t["picture"], "PLL-T.svg");
  EXPECT_EQ(t["subset"], "Adjacent swaps");
  EXPECT_EQ(t["key"], cubetest::Identity(kTPerm, cube::Stage::Pll).key);
  ASSERT_EQ(t["algorithms"].size(), 2u);
  EXPECT_EQ(t["algorithms"][0]["label"], "T, \"mine\"");
  EXPECT_EQ(t["algorithms"][0]["htm"], 16);
  EXPECT_EQ(t["algorithms"][0]["qtm"], 18);
  EXPECT_EQ(CaseNamed(json, "OLL 27")["subset"], "Dots and more");
  EXPECT_EQ(CaseNamed(json, "Case 1 (no name)")["algorithms"][0]["label"], "Lab \uFFFD");
  EXPECT_EQ(json["unread"][0]["text"], "not notation");
  EXPECT_EQ(json["notInSet"], nlohmann::json::array());

  // Each case's stickers are what its setup makes of a solved cube, and
  // each algorithm with its turns solves that case, on the tests' model;
  // its link plays the same on the same setup.
  const std::map<std::string, std::string> stickerings{
      {"pll", "PLL"}, {"oll", "OLL"}, {"f2l", "F2L"}, {"full", ""}};
  std::map<std::string, std::string> setups;  // by name
  for (const nlohmann::json& each : json["cases"]) {
    const std::string name = each["name"];
    const std::string stage = each["stage"];
    const std::string setup = each["setup"];
    setups[name] = setup;
    const std::set<int> shown =
        stage == "full" ? cubetest::Homes({"URFDLB 1-9"}) : cubetest::SetShown(stage);
    EXPECT_EQ(each["facelets"], cubetest::ModelMaskedCase("(" + setup + ")'", shown)) << name;
    for (const nlohmann::json& algorithm : each["algorithms"]) {
      const std::string made = setup + " " + std::string(algorithm["before"]) + " (" +
                               std::string(algorithm["sequence"]) + ") " +
                               std::string(algorithm["after"]);
      EXPECT_EQ(cubetest::ModelMaskedCase("(" + made + ")'", shown),
                cubetest::ModelMaskedCase("", shown))
          << name << ": " << made;
      const std::map<std::string, std::string> played = QueryOf(algorithm["player"]);
      EXPECT_EQ(std::string(algorithm["player"]).rfind("https://alpha.twizzle.net/edit/?", 0), 0u);
      EXPECT_EQ(played.count("setup-alg") ? played.at("setup-alg") : "", setup);
      EXPECT_EQ(played.count("stickering") ? played.at("stickering") : "", stickerings.at(stage));
      EXPECT_EQ(cubetest::ModelMaskedCase("(" + setup + " " + played.at("alg") + ")'", shown),
                cubetest::ModelMaskedCase("", shown))
          << name << ": " << played.at("alg");
    }
  }

  // Cubedex's own normalisation leaves each of its algorithms as it is, and
  // each solves its case from that case's setup; a category a set, a subset
  // a heading of the file.
  const nlohmann::ordered_json cubedex =
      nlohmann::ordered_json::parse(ReadFile(out / "cubedex.json"));
  std::vector<std::string> categories;
  std::size_t algorithms = 0;
  std::set<std::string> cubedexAlgorithms;
  for (const auto& [category, subsets] : cubedex.items()) {
    categories.push_back(category);
    for (const nlohmann::ordered_json& subset : subsets) {
      EXPECT_FALSE(std::string(subset["subset"]).empty());
      for (const nlohmann::ordered_json& algorithm : subset["algorithms"]) {
        const std::string moves = algorithm["algorithm"];
        EXPECT_EQ(CubedexNormalised(moves), moves);
        const std::string name = algorithm["name"];
        const std::string stage = CaseNamed(json, name)["stage"];
        const std::set<int> shown =
            stage == "full" ? cubetest::Homes({"URFDLB 1-9"}) : cubetest::SetShown(stage);
        EXPECT_EQ(cubetest::ModelMaskedCase("(" + setups[name] + " " + moves + ")'", shown),
                  cubetest::ModelMaskedCase("", shown))
            << name << ": " << moves;
        cubedexAlgorithms.insert(moves);
        ++algorithms;
      }
    }
  }
  EXPECT_EQ(categories, (std::vector<std::string>{"PLL", "OLL", "FULL"}));
  EXPECT_EQ(cubedex["PLL"][0]["subset"], "Adjacent swaps");
  // The turns around an algorithm fold into its own first and last moves
  // where they merge: "(U') U T U2 (U2)" is the T itself.
  EXPECT_EQ(cubedex["PLL"][0]["algorithms"][1]["algorithm"], kTPerm);
  EXPECT_EQ(algorithms, 7u);
  // Alg-Trainer's set: each case's name, then its algorithms, the same.
  std::istringstream algTrainer(ReadFile(out / "algs.txt"));
  std::size_t lines = 0;
  for (std::string line; std::getline(algTrainer, line); ++lines) {
    if (line.starts_with("# ")) {
      EXPECT_TRUE(setups.contains(line.substr(2))) << line;
    } else {
      EXPECT_TRUE(cubedexAlgorithms.contains(line)) << line;
    }
  }
  EXPECT_EQ(lines, 7u + 6u);
  EXPECT_NE(ReadFile(out / "algs.txt").find("# PLL T\n" + kTPerm + "\n" + kTPerm + "\n# "),
            std::string::npos);

  // The CSV says the same, a row an algorithm.
  const std::vector<std::vector<std::string>> rows = ReadCsv(ReadFile(out / "cases.csv"));
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"stage", "name", "probability", "key", "picture", "sequence",
                                      "label", "before", "after", "subset", "facelets", "setup",
                                      "missing", "htm", "stm", "qtm", "etm", "player"}));
  // In the set's order: PLL Aa, then PLL T.
  EXPECT_EQ(rows[2],
            (std::vector<std::string>{"pll", "PLL T", "1/18", t["key"], "PLL-T.svg",
                                      t["algorithms"][0]["sequence"], "T, \"mine\"",
                                      t["algorithms"][0]["before"], t["algorithms"][0]["after"],
                                      "Adjacent swaps", t["facelets"], t["setup"], "false", "16",
                                      "16", "18", "16", t["algorithms"][0]["player"]}));
  EXPECT_EQ(rows[8][1], "Not read as notation");

  // Again, the same: nothing is written, and the files keep their times.
  struct stat before {};
  ASSERT_EQ(::stat((out / "cases.json").c_str(), &before), 0);
  const ProcessResult again = RunProcess(kCli, {"--export=" + out.string()}, input);
  EXPECT_EQ(again.out, "wrote 0 of 10 files to '" + out.string() + "' (10 unchanged, 0 failed)\n");
  struct stat after {};
  ASSERT_EQ(::stat((out / "cases.json").c_str(), &after), 0);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_ino, after.st_ino);
}

// Every built-in set, each case's algorithm and one with turns around it:
// each algorithm, as cases.json, cubedex.json and its link give it, solves
// its case from the case's setup, whose stickers are the case's.
TEST(CaseExport, EveryAlgorithmOfEverySetSolvesItsCaseFromItsSetup) {
  const Directory dir;
  for (const std::string set : {"pll", "oll", "f2l", "coll", "cmll"}) {
    SCOPED_TRACE(set);
    const fs::path out = dir.path / set;
    const ProcessResult run = RunProcess(kCli, {"--export=" + out.string(), "--set=" + set},
                                         cubetest::TurnedReferences(cubetest::SetLines(set), set));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(ReadFile(out / "cases.json"));
    ASSERT_EQ(json["cases"].size(), cubetest::SetLines(set).size());
    const std::set<int> shown = cubetest::SetShown(set);
    std::size_t algorithms = 0;
    for (const nlohmann::json& each : json["cases"]) {
      const std::string setup = each["setup"];
      EXPECT_EQ(each["facelets"], cubetest::ModelMaskedCase("(" + setup + ")'", shown))
          << each["name"];
      ASSERT_EQ(each["algorithms"].size(), 2u) << each["name"];
      for (const nlohmann::json& algorithm : each["algorithms"]) {
        const std::string made = std::string(algorithm["before"]) + " (" +
                                 std::string(algorithm["sequence"]) + ") " +
                                 std::string(algorithm["after"]);
        EXPECT_TRUE(cubetest::ModelSolves(setup + " " + made, set)) << each["name"] << ": " << made;
        const std::string played = QueryOf(algorithm["player"]).at("alg");
        EXPECT_TRUE(cubetest::ModelSolves(setup + " " + played, set)) << played;
        ++algorithms;
      }
    }
    const nlohmann::json cubedex = nlohmann::json::parse(ReadFile(out / "cubedex.json"));
    std::string category = set;
    for (char& c : category) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_EQ(cubedex.size(), 1u);
    std::size_t written = 0;
    for (const nlohmann::json& algorithm : cubedex[category][0]["algorithms"]) {
      const std::string moves = algorithm["algorithm"];
      EXPECT_EQ(CubedexNormalised(moves), moves);
      EXPECT_TRUE(cubetest::ModelSolves(
          std::string(CaseNamed(json, algorithm["name"])["setup"]) + " " + moves, set))
          << moves;
      ++written;
    }
    EXPECT_EQ(written, algorithms);
  }
}

TEST(CaseExport, ASetsPicturesAsPngAndFilesThatCannotBeWrittenSayWhy) {
  const Directory dir;
  // A whole set with no input, as PNG, each named by its case.
  const ProcessResult png =
      RunProcess(kCli, {"--export=" + dir.path.string(), "--set=oll", "--export-format=png"});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  EXPECT_EQ(FilesIn(dir.path).size(), 57u + 4u);
  // Each PNG is its SVG drawn: the same as librsvg, another renderer,
  // draws it at the same width, up to antialiasing.
  const fs::path svgs = dir.path / "svg";
  ASSERT_EQ(RunProcess(kCli, {"--export=" + svgs.string(), "--set=oll"}).exitCode, 0);
  for (const std::string stem : {"OLL-1", "OLL-27", "OLL-57"}) {
    SCOPED_TRACE(stem);
    const fs::path drawn = dir.path / (stem + "-rsvg.png");
    ASSERT_EQ(RunProcess("/usr/bin/rsvg-convert",
                         {"-w", "260", "-o", drawn.string(), (svgs / (stem + ".svg")).string()})
                  .exitCode,
              0);
    const QImage ours = QImage(QString::fromStdString((dir.path / (stem + ".png")).string()))
                            .convertToFormat(QImage::Format_ARGB32);
    const QImage theirs =
        QImage(QString::fromStdString(drawn.string())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ours.width(), 260);
    ASSERT_EQ(ours.size(), theirs.size());
    double difference = 0;
    int opaque = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < ours.height(); ++y) {
      for (int x = 0; x < ours.width(); ++x) {
        const QRgb a = ours.pixel(x, y);
        const QRgb b = theirs.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                      std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        if (qAlpha(a) == 255) {
          ++opaque;
          colours.insert(a);
        }
      }
    }
    // Most of the picture is the cube's stickers: the U colour where OLL
    // shows it, grey where it hides the rest.
    EXPECT_GT(opaque, ours.width() * ours.height() / 3);
    EXPECT_TRUE(colours.contains(qRgb(0xff, 0xd5, 0x00)));
    EXPECT_TRUE(colours.contains(qRgb(0x88, 0x88, 0x88)));
    EXPECT_LT(difference / (4.0 * ours.width() * ours.height()), 3.0);
  }
  const nlohmann::json oll = nlohmann::json::parse(ReadFile(dir.path / "cases.json"));
  EXPECT_EQ(oll["set"], "oll");
  EXPECT_EQ(oll["cases"].size(), 57u);
  EXPECT_EQ(
      nlohmann::json::parse(ReadFile(dir.path / "cubedex.json"))["OLL"][0]["algorithms"].size(),
      57u);

  // No input at all: no case, and still sound data.
  const fs::path empty = dir.path / "empty";
  ASSERT_EQ(RunProcess(kCli, {"--export=" + empty.string()}).exitCode, 0);
  const nlohmann::json none = nlohmann::json::parse(ReadFile(empty / "cases.json"));
  EXPECT_EQ(none["cases"], nlohmann::json::array());
  EXPECT_EQ(none["unread"], nlohmann::json::array());
  EXPECT_EQ(nlohmann::json::parse(ReadFile(empty / "cubedex.json")), nlohmann::json::object());
  EXPECT_EQ(ReadFile(empty / "algs.txt"), "");
  EXPECT_EQ(ReadCsv(ReadFile(empty / "cases.csv")).size(), 1u);

  // A case of the set with no algorithm yet says so in its row.
  const fs::path some = dir.path / "some";
  ASSERT_EQ(RunProcess(kCli, {"--export=" + some.string(), "--set=pll"}, kTPerm + "\n").exitCode,
            0);
  const std::vector<std::vector<std::string>> rows = ReadCsv(ReadFile(some / "cases.csv"));
  ASSERT_EQ(rows.size(), 22u);
  for (const std::vector<std::string>& row : rows) {
    if (row[1] == "PLL T") {
      EXPECT_EQ(row[12], "false");
      EXPECT_EQ(row[5], kTPerm);
    } else if (row[1] != "name") {
      EXPECT_EQ(row[12], "true") << row[1];
      EXPECT_EQ(row[5], "") << row[1];
    }
  }

  // A name is never a path: its '/' and '.' become '-'.
  const fs::path names = dir.path / "mine.names";
  std::ofstream(names) << "pll: ../../T = " << kTPerm << "\n";
  const fs::path inside = dir.path / "inside";
  const ProcessResult named =
      RunProcess(kCli, {"--export=" + inside.string(), "--names=" + names.string()}, kTPerm + "\n");
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(FilesIn(inside), (std::set<std::string>{"------T.svg", "cases.json", "cases.csv",
                                                    "cubedex.json", "algs.txt"}));

  // A file that cannot be written is told, the rest are written, and the
  // run fails; so does a directory that cannot be made.
  const fs::path blocked = dir.path / "blocked";
  fs::create_directories(blocked / "cases.json");
  const ProcessResult failed = RunProcess(kCli, {"--export=" + blocked.string()}, kSune + "\n");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(
      failed.err.find("cannot write '" + (blocked / "cases.json").string() + "': Is a directory"),
      std::string::npos)
      << failed.err;
  EXPECT_TRUE(fs::exists(blocked / "OLL-27.svg"));
  EXPECT_TRUE(fs::exists(blocked / "cases.csv"));
  EXPECT_EQ(FilesIn(blocked).size(), 5u);  // no temporary file is left
  const ProcessResult notMade =
      RunProcess(kCli, {"--export=" + (names / "sub").string()}, kSune + "\n");
  EXPECT_EQ(notMade.exitCode, 1);
  EXPECT_NE(notMade.err.find("cannot make the directory"), std::string::npos) << notMade.err;
}

// What a hostile folder or a tight limit can do to an export: nothing is
// overwritten, nothing hangs, nothing is lost unsaid.
TEST(CaseExport, NoPictureOverwritesAnotherAndNoOutputHangsOrIsLostUnsaid) {
  const Directory dir;
  // Names that make one file name, as such or folded to lower case, each
  // get a picture of their own, and the count says what is on disk.
  const fs::path names = dir.path / "clash.names";
  fs::create_directories(dir.path);
  std::ofstream(names) << "pll: X = " << kTPerm << "\noll: X-3 = " << kSune
                       << "\nf2l: X = R U R'\ncoll: x = R U R' U R U2 R'\n";
  const fs::path clash = dir.path / "clash";
  const ProcessResult named =
      RunProcess(kCli, {"--export=" + clash.string(), "--names=" + names.string()},
                 kTPerm + "\n" + kSune + "\nR U R'\n");
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(FilesIn(clash), (std::set<std::string>{"X.svg", "X-3.svg", "X-3-3.svg", "cases.json",
                                                   "cases.csv", "cubedex.json", "algs.txt"}));
  EXPECT_EQ(named.out, "wrote 7 of 7 files to '" + clash.string() + "' (0 unchanged, 0 failed)\n");

  // A FIFO where a file goes is refused, not opened: the run cannot hang.
  const fs::path planted = dir.path / "planted";
  fs::create_directories(planted);
  ASSERT_EQ(::mkfifo((planted / "cases.json").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((planted / "OLL-27.svg").c_str(), 0600), 0);
  const ProcessResult fifo = RunProcess(kCli, {"--export=" + planted.string()}, kSune + "\n");
  EXPECT_EQ(fifo.exitCode, 1);
  EXPECT_NE(fifo.err.find("cannot write '" + (planted / "cases.json").string() +
                          "': something other than a regular file is there"),
            std::string::npos)
      << fifo.err;
  EXPECT_NE(fifo.err.find("OLL-27.svg"), std::string::npos);
  EXPECT_EQ(fifo.out, "wrote 3 of 5 files to '" + planted.string() + "' (0 unchanged, 2 failed)\n");

  // A file replaced keeps its permissions; what a killed run left half
  // written goes, and nothing else.
  const fs::path kept = dir.path / "kept";
  ASSERT_EQ(RunProcess(kCli, {"--export=" + kept.string()}, kSune + "\n").exitCode, 0);
  fs::permissions(kept / "cases.csv", fs::perms::owner_read | fs::perms::owner_write);
  std::ofstream(kept / ".cases.json.999999999.Ab3xYz") << "half";
  std::ofstream(kept / ".mine.json.1.notours") << "mine";
  ASSERT_EQ(RunProcess(kCli, {"--export=" + kept.string()}, kTPerm + "\n").exitCode, 0);
  EXPECT_EQ(fs::status(kept / "cases.csv").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(kept / ".cases.json.999999999.Ab3xYz"));
  EXPECT_TRUE(fs::exists(kept / ".mine.json.1.notours"));

  // A file grown past the size limit is a failed write, said as such, as on
  // a full disk: for an export and for a sheet on standard output alike.
  std::string many;
  for (int copy = 0; copy < 2000; ++copy) many += kTPerm + "\n";
  const fs::path limited = dir.path / "limited";
  const ProcessResult export_ = RunProcess(
      "/bin/sh", {"-c", "ulimit -f 8; exec \"$0\" --export=\"$1\"", kCli, limited.string()}, many);
  EXPECT_EQ(export_.exitCode, 1) << export_.err;
  EXPECT_NE(export_.err.find("File too large"), std::string::npos) << export_.err;
  for (const std::string& file : FilesIn(limited)) EXPECT_NE(file[0], '.') << file;
  const ProcessResult sheet = RunProcess(
      "/bin/sh",
      {"-c", "ulimit -f 8; exec \"$0\" --page > \"$1\"", kCli, (dir.path / "sheet.html").string()},
      many);
  EXPECT_EQ(sheet.exitCode, 1) << sheet.err;
  EXPECT_NE(sheet.err.find("cannot write to standard output: File too large"), std::string::npos)
      << sheet.err;
}

}  // namespace
}  // namespace seqshift
