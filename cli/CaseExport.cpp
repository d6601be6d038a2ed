/*
 * Gathers sequences by case, then writes a picture file for a case and two data files into one
 * directory. Add only hands texts to the collection; Write makes the directory and has ShowCases
 * call back with what is shown, and that callback names the picture, makes its file and feeds a
 * CaseData. The two data files come last, once the callbacks are done. A file that cannot be
 * written is counted and reported while the run goes on, but a directory that cannot be made ends
 * it.
 */
#include "cli/CaseExport.h"

#include <set>
#include <system_error>
#include <vector>

#include "calc/QuotedText.h"
#include "cli/CaseData.h"
#include "cli/ErrorReport.h"
#include "cli/FileReplacement.h"
#include "cli/PngPicture.h"
#include "cli/ShownCases.h"

namespace seqshift {

namespace {

// A PNG picture is drawn at twice the SVG's own size, sharp on a dense
// screen.
constexpr int kPngWidth = 260;
// Far below the 255 bytes a file name may hold, with room for "-N" and an
// extension.
constexpr std::size_t kLongestStem = 100;

}  // namespace

// The command line must hold an `exportDir`, as it is dereferenced here without a test.
CaseExport::CaseExport(const CommandLine& commandLine, const cube::CaseNames& names)
    : directory_(*commandLine.exportDir),
      format_(commandLine.exportFormat),
      style_(commandLine.diagramStyle),
      collection_(commandLine, names, "an export"),
      shares_(names) {}

void CaseExport::Add(std::string_view text, const char* kind, std::size_t number,
                     std::string_view label, std::FILE* errors) {
  collection_.Add(text, kind, number, label, errors);
}

std::string CaseExport::PictureStem(std::string_view name, bool named, std::size_t number) {
  std::string stem;
  if (named) {
    // The limit counts bytes, not characters. "PLL T" becomes "PLL-T".
    for (std::size_t at = 0; at < name.size() && stem.size() < kLongestStem; ++at) {
      const auto c = static_cast<unsigned char>(name[at]);
      // Letters, digits, '_' and the bytes of characters beyond ASCII (a
      // name is UTF-8, with no control character) stay; the rest, '/' and
      // '.' among them, become '-'.
      const bool kept = std::isalnum(c) != 0 || c == '_' || c >= 0x80;
      stem += kept ? static_cast<char>(c) : '-';
    }
    // Not cut inside a character.
    while (stem.size() == kLongestStem && !stem.empty() &&
           (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) {
      stem.pop_back();
    }
    if (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0xC0) stem.pop_back();
  }
  // Reached by unnamed cases and by an empty name: number 3 gives "case-3".
  if (stem.empty()) stem = "case-" + std::to_string(number);
  return stem;
}

CaseExport::Report CaseExport::Write(std::FILE* errors) {
  std::error_code made;
  // A directory that exists already sets no error, so a second export into it goes on.
  std::filesystem::create_directories(directory_, made);
  if (made) {
    throw std::system_error(made,
                            "--export: cannot make the directory " + Quoted(directory_.string()));
  }
  Report report;
  // A file is counted before it is tried, so `files` covers failures too. One whose content is
  // unchanged raises only `files`.
  const auto write = [&](const std::string& file, std::string_view content) {
    ++report.files;
    try {
      if (ReplaceFileIfChanged(directory_ / file, content)) ++report.written;
    } catch (const std::system_error& failed) {
      ++report.failed;
      ReportError(errors, "--export: " + std::string(failed.what()));
    }
  };
  const std::string extension = format_ == CommandLine::PictureFormat::Png ? ".png" : ".svg";
  std::optional<std::string> set;
  if (collection_.Set()) set = std::string(cube::StageName(*collection_.Set()));
  CaseData data(set);
  std::set<std::string> stems;
  ShowCases(collection_, shares_, style_, [&](const ShownCase& shown) {
    std::vector<ExportedAlgorithm> algorithms;
    for (const CaseCollection::Algorithm& algorithm : shown.cell.algorithms) {
      const CaseCollection::Algorithm::Moves moves = algorithm.MovesAround();
      algorithms.push_back({algorithm.sequence, algorithm.label, moves.AllBefore(), moves.after});
    }
    // These texts have no case to draw, so they leave before a stem is taken or a picture made.
    if (!shown.cell.notation) {
      data.AddUnread(algorithms);
      return;
    }
    // Two names may make the same stem ("PLL T" and "PLL/T"): the later
    // gets its number.
    std::string stem = PictureStem(shown.name, shown.cell.named != nullptr, shown.number);
    if (!stems.insert(stem).second) {
      stem += "-" + std::to_string(shown.number);
      stems.insert(stem);
    }
    const std::string picture = stem + extension;
    if (format_ == CommandLine::PictureFormat::Png) {
      std::string png;
      try {
        png = PngOfSvg(shown.picture, kPngWidth);
      } catch (const std::runtime_error& failed) {
        // This file never reaches `write`, so it is counted here; `png` stays empty, and the test
        // below then skips it.
        ++report.files;
        ++report.failed;
        ReportError(errors, "--export: cannot write " + Quoted((directory_ / picture).string()) +
                                ": " + failed.what());
      }
      if (!png.empty()) write(picture, png);
    } else {
      write(picture, shown.picture + "\n");
    }
    // Done even when the picture failed, so the data still lists the case. `algorithms` can be
    // moved from, as nothing after this needs it.
    data.AddCase({std::string(cube::StageName(shown.cell.stage)), shown.name,
                  shown.cell.named != nullptr, shown.probability, shown.cell.key, picture,
                  shown.missing, std::move(algorithms)});
  });
  write("cases.json", data.Json());
  write("cases.csv", data.Csv());
  return report;
}

}  // namespace seqshift
