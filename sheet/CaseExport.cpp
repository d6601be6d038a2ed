#include "sheet/CaseExport.h"

#include <cstdio>
#include <new>
#include <set>
#include <system_error>
#include <vector>

#include "calc/QuotedText.h"
#include "cube/WrittenOut.h"
#include "sheet/CaseData.h"
#include "sheet/FileReplacement.h"
#include "sheet/PictureStem.h"
#include "sheet/ShownCase.h"

namespace seqshift::sheet {

namespace {

// A PNG picture is drawn at twice the SVG's own size, sharp on a dense
// screen.
constexpr int kPngWidth = 260;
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

}  // namespace

CaseExport::CaseExport(const SheetOptions& options, ExportOptions where,
                       const cube::CaseNames& names, Notes notes, Notes failures)
    : where_(std::move(where)),
      style_(options.style),
      notes_(notes),
      failures_(std::move(failures)),
      collection_({options.style.stage, options.set, options.mirror, options.simplify}, names,
                  "an export", std::move(notes)),
      shares_(names),
      quotedDirectory_(Quoted(where_.directory.string())) {
  reportLine_.reserve(kReportRoom + quotedDirectory_.size());
}

CaseExport::Report CaseExport::Write() {
  std::error_code made;
  std::filesystem::create_directories(where_.directory, made);
  if (made) {
    throw std::system_error(made, "cannot make the directory " + quotedDirectory_);
  }
  // What a killed run left half written goes.
  RemoveAbandonedFiles(where_.directory);
  Report report;
  try {
    WriteFiles(report);
  } catch (const std::bad_alloc&) {
    report.outOfMemory = true;
  }
  return report;
}

void CaseExport::WriteFiles(Report& report) {
  const std::filesystem::path& directory = where_.directory;
  const auto write = [&](const std::string& file, std::string_view content) {
    ++report.files;
    try {
      if (ReplaceFileIfChanged(directory / file, content)) ++report.written;
    } catch (const std::runtime_error& failed) {
      ++report.failed;
      failures_(failed.what());
    }
  };
  const bool png = where_.format == PictureFormat::Png;
  const std::string extension = png ? ".png" : ".svg";
  std::optional<std::string> set;
  if (collection_.Set()) set = std::string(cube::StageName(*collection_.Set()));
  CaseData data(set);
  std::set<std::string> stems;
  ForEachShownCase(collection_, shares_, style_, Detail::Export, [&](ShownCase& shown) {
    if (!shown.cell.Notation()) {
      data.AddUnread(shown);
      return;
    }
    for (const ShownAlgorithm& algorithm : shown.algorithms) {
      if (algorithm.writable) continue;
      notes_(SequenceNote(collection_.PlaceOf(algorithm.gathered),
                          "too long to write out for the trainers (more than " +
                              std::to_string(cube::kLongestWrittenOut) +
                              " moves); left out of cubedex.json and algs.txt"));
    }
    // Two names may make the same stem ("PLL T" and "PLL/T"), and a file
    // system may fold case ("pll-t"): the later gets its number, as often as
    // it takes to be free, so no picture overwrites another.
    const bool unnamed = shown.cell.kind == CaseCollection::CellKind::Unnamed;
    std::string stem = unnamed ? std::string() : PictureStem(shown.name);
    if (stem.empty()) stem = "case-" + std::to_string(unnamed ? shown.cell.unnamed : shown.number);
    while (!stems.insert(FoldedAscii(stem)).second) {
      stem += '-';
      stem += std::to_string(shown.number);
    }
    const std::string picture = stem + extension;
    if (png) {
      std::string image;
      try {
        image = where_.rasterise(shown.picture, kPngWidth);
      } catch (const std::runtime_error& failed) {
        ++report.files;
        ++report.failed;
        failures_("cannot write " + Quoted((directory / picture).string()) + ": " + failed.what());
      }
      if (!image.empty()) write(picture, image);
    } else {
      write(picture, shown.picture + "\n");
    }
    // The data name the picture as it is written.
    shown.pictureFile = picture;
    data.AddCase(shown);
  });
  data.AddNotInSet(collection_);
  if (!collection_.NotInSet().empty()) {
    notes_("not in the set " + std::string(cube::StageName(*collection_.Set())) + ": " +
           collection_.NotInSetText());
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

}  // namespace seqshift::sheet
