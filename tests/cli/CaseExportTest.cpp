// --export as the real program writes it: a picture a case, named by the
// case, and the cases' data, read back by a JSON parser and a CSV reader,
// each algorithm's turns proven on the tests' own cube model.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cube/ModelCases.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::ProcessResult;
using testing::RunProcess;
namespace fs = std::filesystem;

const std::string kCli = SEQSHIFT_CLI_PATH;
const std::string kTPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
const std::string kSune = "R U R' U R U2 R'";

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

struct Directory {
  fs::path path = fs::temp_directory_path() / ("seqshift-export-" + std::to_string(::getpid()));
  Directory() { fs::remove_all(path); }
  ~Directory() { fs::remove_all(path); }
};

TEST(CaseExport, WritesAPictureACaseAndTheDataATrainerImports) {
  const Directory dir;
  const fs::path out = dir.path / "made" / "here";
  const std::string input = "# PLL\nT, \"mine\": U " + kTPerm + " U2\n" + kTPerm + "\n" + kSune +
                            "\nLab \xFF: R U2 D'\nnot notation\n";
  const ProcessResult run = RunProcess(kCli, {"--export=" + out.string()}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote 5 of 5 files to '" + out.string() + "' (0 unchanged, 0 failed)\n");
  EXPECT_EQ(FilesIn(out), (std::set<std::string>{"PLL-T.svg", "OLL-27.svg", "case-3.svg",
                                                 "cases.json", "cases.csv"}));
  for (const char* picture : {"PLL-T.svg", "OLL-27.svg", "case-3.svg"})
    EXPECT_EQ(testing::XmlProblem(ReadFile(out / picture)), "") << picture;

  const nlohmann::json json = nlohmann::json::parse(ReadFile(out / "cases.json"));
  EXPECT_TRUE(json["set"].is_null());
  ASSERT_EQ(json["cases"].size(), 3u);
  const nlohmann::json& t = json["cases"][0];
  EXPECT_EQ(t["stage"], "pll");
  EXPECT_EQ(t["name"], "PLL T");
  EXPECT_EQ(t["named"], true);
  EXPECT_EQ(t["probability"], "1/18");
  EXPECT_EQ(t["picture"], "PLL-T.svg");
  EXPECT_EQ(t["key"], cubetest::Identity(kTPerm, cube::Stage::Pll).key);
  ASSERT_EQ(t["algorithms"].size(), 2u);
  EXPECT_EQ(t["algorithms"][0]["label"], "T, \"mine\"");
  EXPECT_EQ(json["cases"][2]["name"], "Case 3 (no name)");
  EXPECT_EQ(json["cases"][2]["algorithms"][0]["label"], "Lab \uFFFD");
  EXPECT_EQ(json["unread"][0]["text"], "not notation");
  // Each algorithm with its turns solves its case as its own algorithm
  // pictures it, on the tests' model.
  const std::set<int> lastLayer = cubetest::Homes({"U 1-9", "RFLB 1-3"});
  for (const nlohmann::json& algorithm : t["algorithms"]) {
    const std::string sequence = algorithm["sequence"];
    EXPECT_EQ(cubetest::ModelMaskedCase(std::string(algorithm["before"]) + " (" + sequence + ") " +
                                            std::string(algorithm["after"]),
                                        lastLayer),
              cubetest::ModelMaskedCase(kTPerm, lastLayer));
  }

  // The CSV says the same, a row an algorithm.
  const std::vector<std::vector<std::string>> rows = ReadCsv(ReadFile(out / "cases.csv"));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"stage", "name", "probability", "key", "picture",
                                               "sequence", "label", "before", "after"}));
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"pll", "PLL T", "1/18", t["key"], "PLL-T.svg",
                                      t["algorithms"][0]["sequence"], "T, \"mine\"",
                                      t["algorithms"][0]["before"], t["algorithms"][0]["after"]}));
  EXPECT_EQ(rows[5][1], "Not read as notation");

  // Again, the same: nothing is written, and the files keep their times.
  struct stat before {};
  ASSERT_EQ(::stat((out / "cases.json").c_str(), &before), 0);
  const ProcessResult again = RunProcess(kCli, {"--export=" + out.string()}, input);
  EXPECT_EQ(again.out, "wrote 0 of 5 files to '" + out.string() + "' (5 unchanged, 0 failed)\n");
  struct stat after {};
  ASSERT_EQ(::stat((out / "cases.json").c_str(), &after), 0);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST(CaseExport, ASetsPicturesAsPngAndFilesThatCannotBeWrittenSayWhy) {
  const Directory dir;
  // A whole set with no input, as PNG, each named by its case.
  const ProcessResult png =
      RunProcess(kCli, {"--export=" + dir.path.string(), "--set=oll", "--export-format=png"});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  EXPECT_EQ(FilesIn(dir.path).size(), 59u);
  const std::string picture = ReadFile(dir.path / "OLL-57.png");
  ASSERT_GT(picture.size(), 24u);
  EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1A\n");
  const auto bigEndian = [&](std::size_t at) {
    return (static_cast<unsigned char>(picture[at]) << 24) |
           (static_cast<unsigned char>(picture[at + 1]) << 16) |
           (static_cast<unsigned char>(picture[at + 2]) << 8) |
           static_cast<unsigned char>(picture[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 260u);  // IHDR's width
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path / "cases.json"))["set"], "oll");

  // No input at all: no case, and still sound data.
  const fs::path empty = dir.path / "empty";
  ASSERT_EQ(RunProcess(kCli, {"--export=" + empty.string()}).exitCode, 0);
  const nlohmann::json none = nlohmann::json::parse(ReadFile(empty / "cases.json"));
  EXPECT_EQ(none["cases"], nlohmann::json::array());
  EXPECT_EQ(none["unread"], nlohmann::json::array());
  EXPECT_EQ(ReadFile(empty / "cases.csv"),
            "stage,name,probability,key,picture,sequence,label,before,after\r\n");

  // A name is never a path: its '/' and '.' become '-'.
  const fs::path names = dir.path / "mine.names";
  std::ofstream(names) << "pll: ../../T = " << kTPerm << "\n";
  const fs::path inside = dir.path / "inside";
  const ProcessResult named =
      RunProcess(kCli, {"--export=" + inside.string(), "--names=" + names.string()}, kTPerm + "\n");
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(FilesIn(inside), (std::set<std::string>{"------T.svg", "cases.json", "cases.csv"}));

  // A file that cannot be written is told, the rest are written, and the
  // run fails; so does a directory that cannot be made.
  const fs::path blocked = dir.path / "blocked";
  fs::create_directories(blocked / "cases.json");
  const ProcessResult failed = RunProcess(kCli, {"--export=" + blocked.string()}, kSune + "\n");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.err.find("cannot replace '" + (blocked / "cases.json").string() + "'"),
            std::string::npos)
      << failed.err;
  EXPECT_TRUE(fs::exists(blocked / "OLL-27.svg"));
  EXPECT_TRUE(fs::exists(blocked / "cases.csv"));
  EXPECT_EQ(FilesIn(blocked).size(), 3u);  // no temporary file is left
  const ProcessResult notMade =
      RunProcess(kCli, {"--export=" + (names / "sub").string()}, kSune + "\n");
  EXPECT_EQ(notMade.exitCode, 1);
  EXPECT_NE(notMade.err.find("cannot make the directory"), std::string::npos) << notMade.err;
}

}  // namespace
}  // namespace seqshift
