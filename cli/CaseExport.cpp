#include "cli/CaseExport.h"

#include <cstdio>
#include <new>
#include <set>
#include <system_error>
#include <vector>

#include "calc/QuotedText.h"
#include "calc/notation/NotationParser.h"
#include "cli/CaseData.h"
#include "cli/ErrorReport.h"
#include "cli/FileReplacement.h"
#include "cli/PngPicture.h"
#include "cli/ShownCases.h"
#include "cube/CaseState.h"
#include "cube/MoveCounts.h"
#include "cube/WrittenOut.h"

namespace seqshift {

namespace {

// A PNG picture is drawn at twice the SVG's own size, sharp on a dense
// screen.
constexpr int kPngWidth = 260;
// Far below the 255 bytes a file name may hold, with room for "-N" and an
// extension.
constexpr std::size_t kLongestStem = 100;
// Room for the report's line, the directory's name aside.
constexpr std::size_t kReportRoom = 200;

// `name` with A-Z as a-z, as a file system that folds case compares names.
std::string FoldedAscii(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// The pictured case's stickers as a letter a sticker, URFDLB, in the
// facelets' order, '-' where its stage hides it, as its picture has them.
std::string Facelets(const CaseCollection::Cell& cell) {
  constexpr std::string_view kFaces = "URFDLB";
  const cube::CaseState state = cube::CaseState::OfPermutation(cell.pictured);
  std::string facelets(cube::kFacelets, '-');
  for (cube::Facelet place = 0; place < cube::kFacelets; ++place) {
    const cube::Facelet sticker = state.StickerAt(place);
    if (cube::Shows(cell.stage, sticker))
      facelets[place] = kFaces[static_cast<std::size_t>(cube::FaceOf(sticker))];
  }
  return facelets;
}

// An algorithm of the input as the data say it.
ExportedAlgorithm Exported(const CaseCollection::Algorithm& algorithm) {
  ExportedAlgorithm exported{
      algorithm.sequence, algorithm.label, {}, {}, algorithm.number, {}, {}, {}};
  return exported;
}

}  // namespace

CaseExport::CaseExport(const CommandLine& commandLine, const cube::CaseNames& names)
    : directory_(*commandLine.exportDir),
      format_(commandLine.exportFormat),
      style_(commandLine.diagramStyle),
      collection_(commandLine, names, "an export"),
      shares_(names),
      quotedDirectory_(Quoted(directory_.string())) {
  reportLine_.reserve(kReportRoom + quotedDirectory_.size());
}

void CaseExport::Add(std::string_view text, const char* kind, std::size_t number,
                     std::string_view label, std::FILE* errors) {
  collection_.Add(text, kind, number, label, errors);
}

std::string CaseExport::PictureStem(std::string_view name, bool named, std::size_t number) {
  std::string stem;
  if (named) {
    for (std::size_t at = 0; at < name.size() && stem.size() < kLongestStem; ++at) {
      const auto c = static_cast<unsigned char>(name[at]);
      // Letters, digits, '_' and the bytes of characters beyond ASCII (a
      // name is UTF-8, with no control or format character) stay; the
      // rest, '/' and '.' among them, become '-'.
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
  if (stem.empty()) {
    stem = "case-";
    stem += std::to_string(number);
  }
  return stem;
}

CaseExport::Report CaseExport::Write(std::FILE* errors) {
  std::error_code made;
  std::filesystem::create_directories(directory_, made);
  if (made) {
    throw std::system_error(made,
                            "--export: cannot make the directory " + Quoted(directory_.string()));
  }
  // What a killed run left half written goes.
  RemoveAbandonedFiles(directory_);
  Report report;
  try {
    WriteFiles(report, errors);
  } catch (const std::bad_alloc&) {
    report.outOfMemory = true;
  }
  return report;
}

void CaseExport::WriteFiles(Report& report, std::FILE* errors) {
  const auto write = [&](const std::string& file, std::string_view content) {
    ++report.files;
    try {
      if (ReplaceFileIfChanged(directory_ / file, content)) ++report.written;
    } catch (const std::runtime_error& failed) {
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
      ExportedAlgorithm exported = Exported(algorithm);
      if (shown.cell.Notation()) {
        const ShownAlgorithm around = ShowAlgorithm(algorithm);
        exported.before = around.moves.AllBefore();
        exported.after = around.moves.after;
        if (around.writable) {
          exported.writtenOut = around.Turned(algorithm.sequence).Text();
          if (shown.links) exported.player = shown.links->For(around.Turned(algorithm.sequence));
        }
        const notation::ParseResult read = notation::ParseNotation(algorithm.sequence);
        if (!read.problem) {
          const cube::MoveCounts counts = cube::CountMoves(read.sequence);
          exported.counts = {counts.htm, counts.stm, counts.qtm, counts.etm};
        }
        if (!around.writable) {
          ReportError(errors, SequenceNote(collection_.Kind(), algorithm.number,
                                           "too long to write out for the trainers (more than " +
                                               std::to_string(cube::kLongestWrittenOut) +
                                               " moves); left out of cubedex.json and algs.txt"));
        }
      }
      algorithms.push_back(std::move(exported));
    }
    if (!shown.cell.Notation()) {
      data.AddUnread(algorithms);
      return;
    }
    // Two names may make the same stem ("PLL T" and "PLL/T"), and a file
    // system may fold case ("pll-t"): the later gets its number, as often as
    // it takes to be free, so no picture overwrites another.
    const bool unnamed = shown.cell.kind == CaseCollection::CellKind::Unnamed;
    std::string stem =
        PictureStem(shown.name, !unnamed, unnamed ? shown.cell.unnamed : shown.number);
    while (!stems.insert(FoldedAscii(stem)).second) {
      stem += '-';
      stem += std::to_string(shown.number);
    }
    const std::string picture = stem + extension;
    if (format_ == CommandLine::PictureFormat::Png) {
      std::string png;
      try {
        png = PngOfSvg(shown.picture, kPngWidth);
      } catch (const std::runtime_error& failed) {
        ++report.files;
        ++report.failed;
        ReportError(errors, "--export: cannot write " + Quoted((directory_ / picture).string()) +
                                ": " + failed.what());
      }
      if (!png.empty()) write(picture, png);
    } else {
      write(picture, shown.picture + "\n");
    }
    data.AddCase({std::string(cube::StageName(shown.cell.stage)), shown.name,
                  shown.cell.kind == CaseCollection::CellKind::Named, shown.probability,
                  shown.cell.key, picture, shown.missing, collection_.SubsetOf(shown.cell),
                  Facelets(shown.cell), shown.setup, std::move(algorithms)});
  });
  std::vector<ExportedAlgorithm> notInSet;
  for (const CaseCollection::Algorithm& algorithm : collection_.NotInSet())
    notInSet.push_back(Exported(algorithm));
  data.AddNotInSet(notInSet);
  if (!notInSet.empty()) {
    ReportError(errors, "not in the set " + std::string(cube::StageName(*collection_.Set())) +
                            ": " + collection_.NotInSetText());
  }
  write("cases.json", data.TakeJson());
  write("cases.csv", data.TakeCsv());
  write("cubedex.json", data.TakeCubedex());
  write("algs.txt", data.TakeAlgTrainer());
}

std::string_view CaseExport::ReportLine(const Report& report) {
  // Put together in the room set aside, with no allocation: the report may
  // be of a run that ran out of memory.
  char counts[kReportRoom / 2];
  reportLine_.clear();
  if (report.outOfMemory) {
    std::snprintf(counts, sizeof counts, "wrote %zu files", report.written);
  } else {
    std::snprintf(counts, sizeof counts, "wrote %zu of %zu files", report.written, report.files);
  }
  reportLine_ += counts;
  reportLine_ += " to ";
  reportLine_ += quotedDirectory_;
  std::snprintf(counts, sizeof counts, " (%zu unchanged, %zu failed%s)\n",
                report.files - report.written - report.failed, report.failed,
                report.outOfMemory ? "; then memory ran out" : "");
  reportLine_ += counts;
  return reportLine_;
}

}  // namespace seqshift
