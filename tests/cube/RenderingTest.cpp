// Pictures as programs show them: rendered to PNG by librsvg (rsvg-convert)
// and by a browser (headless Chromium), and checked at the stickers'
// centres; and an algorithm sheet as Chromium shows it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/notation/NotationParser.h"
#include "cube/BuiltInNames.h"
#include "cube/CaseDiagram.h"
#include "cube/CaseState.h"
#include "cube/ColourScheme.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::ProcessResult;
using testing::RunProcess;

constexpr int kScale = 2;  // the pictures are drawn at twice their size

void Write(const QString& path, const std::string& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())),
            static_cast<qint64>(text.size()));
}

ProcessResult Chromium(const QTemporaryDir& dir, const QString& page, const QString& png, int width,
                       int height) {
  return RunProcess("/usr/bin/chromium",
                    {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                     "--user-data-dir=" + dir.filePath("profile").toStdString(),
                     "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                     "--screenshot=" + png.toStdString(), "file://" + page.toStdString()});
}

// `page` as Chromium's own print to PDF prints it, into sheet.pdf in `dir`.
std::string PrintedPdf(const QTemporaryDir& dir, const std::string& page) {
  Write(dir.filePath("sheet.html"), page);
  const ProcessResult print = RunProcess(
      "/usr/bin/chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                            "--user-data-dir=" + dir.filePath("profile").toStdString(),
                            "--print-to-pdf=" + dir.filePath("sheet.pdf").toStdString(),
                            "file://" + dir.filePath("sheet.html").toStdString()});
  EXPECT_EQ(print.exitCode, 0) << print.err;
  QFile pdf(dir.filePath("sheet.pdf"));
  EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
  return pdf.readAll().toStdString();
}

int PageCount(const std::string& pdf) {
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Where the middle of each sticker of the last-layer view lies, in the
// picture's own units: the U face's cells are 30 wide from 15, the side
// strips 10 deep at 3 and 117.
struct Spot {
  std::string facelet;
  double x;
  double y;
};

std::vector<Spot> LastLayerSpots() {
  std::vector<Spot> spots;
  for (int n = 1; n <= 9; ++n) {
    spots.push_back(
        {"U" + std::to_string(n), 30 + 30.0 * ((n - 1) % 3), 30 + 30.0 * ((n - 1) / 3)});
  }
  for (int n = 1; n <= 3; ++n) {
    const double along = 30 + 30.0 * (n - 1);
    const double backwards = 30 + 30.0 * (3 - n);
    spots.push_back({"B" + std::to_string(n), backwards, 8});
    spots.push_back({"L" + std::to_string(n), 8, along});
    spots.push_back({"R" + std::to_string(n), 122, backwards});
    spots.push_back({"F" + std::to_string(n), along, 122});
  }
  return spots;
}

std::string FillOf(const std::string& svg, const std::string& facelet) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(svg, match,
                                std::regex("data-facelet=\"" + facelet + "\" fill=\"([^\"]+)\"")))
      << facelet;
  return match.empty() ? std::string() : match[1].str();
}

void ExpectStickersShown(const QImage& image, const std::string& svg, const char* renderer) {
  ASSERT_FALSE(image.isNull()) << renderer;
  for (const Spot& spot : LastLayerSpots()) {
    const QColor shown =
        image.pixelColor(static_cast<int>(spot.x * kScale), static_cast<int>(spot.y * kScale));
    const QColor drawn(QString::fromStdString(FillOf(svg, spot.facelet)));
    const int distance = std::abs(shown.red() - drawn.red()) +
                         std::abs(shown.green() - drawn.green()) +
                         std::abs(shown.blue() - drawn.blue());
    EXPECT_LT(distance, 30) << renderer << ": " << spot.facelet << " shows "
                            << shown.name().toStdString() << ", drawn "
                            << drawn.name().toStdString();
  }
}

std::string SunePicture() {
  const notation::ParseResult sune = notation::ParseNotation("R U R' U R U2 R'");
  return cube::CaseDiagramSvg(cube::CaseState::Of(sune.sequence), "R U R' U R U2 R'");
}

TEST(Rendering, LibrsvgShowsEveryStickerInItsColour) {
  QTemporaryDir dir;
  const std::string svg = SunePicture();
  Write(dir.filePath("sune.svg"), svg);
  const ProcessResult converted =
      RunProcess("/usr/bin/rsvg-convert",
                 {"-w", "260", "-h", "260", "-b", "white", "-o",
                  dir.filePath("sune.png").toStdString(), dir.filePath("sune.svg").toStdString()});
  ASSERT_EQ(converted.exitCode, 0) << converted.err;
  ExpectStickersShown(QImage(dir.filePath("sune.png")), svg, "rsvg-convert");
}

TEST(Rendering, ABrowserShowsEveryStickerInItsColour) {
  QTemporaryDir dir;
  const std::string svg = SunePicture();
  Write(dir.filePath("sune.html"),
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>html, body { margin: 0; "
        "background: #fff; } svg { display: block; width: 260px; height: 260px; }</style>"
        "</head><body>" +
            svg + "</body></html>");
  const ProcessResult shot =
      Chromium(dir, dir.filePath("sune.html"), dir.filePath("sune.png"), 260, 260);
  ASSERT_EQ(shot.exitCode, 0) << shot.err;
  ExpectStickersShown(QImage(dir.filePath("sune.png")), svg, "chromium");
}

// The runs of a coordinate where the U colour shows, apart by more than a
// sticker's gap: the pictures' columns or rows.
int Runs(const std::vector<bool>& present) {
  int runs = 0;
  int gap = 1000;
  for (const bool here : present) {
    if (here && gap > 40) ++runs;
    gap = here ? 0 : gap + 1;
  }
  return runs;
}

TEST(Rendering, ASheetShowsTheFourAnglesOfEachAlgorithmSideBySide) {
  QTemporaryDir dir;
  const ProcessResult sheet =
      RunProcess(SEQSHIFT_CLI_PATH, {"--diagrams", "--page"},
                 "R U R' U R U2 R'\nM2 U M2 U2 M2 U M2\nR U R' U' R' F R2 U' R' U' R U R' F'\n");
  ASSERT_EQ(sheet.exitCode, 0);
  Write(dir.filePath("sheet.html"), sheet.out);
  const ProcessResult shot =
      Chromium(dir, dir.filePath("sheet.html"), dir.filePath("sheet.png"), 1400, 1400);
  ASSERT_EQ(shot.exitCode, 0) << shot.err;
  const QImage image(dir.filePath("sheet.png"));
  ASSERT_FALSE(image.isNull());
  const QColor yellow(QStringLiteral("#ffd500"));
  std::vector<bool> columns(static_cast<std::size_t>(image.width()));
  std::vector<bool> rows(static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == yellow) {
        columns[static_cast<std::size_t>(x)] = true;
        rows[static_cast<std::size_t>(y)] = true;
      }
    }
  }
  EXPECT_EQ(Runs(columns), 4);  // as-is, 90, 180 and 270
  EXPECT_EQ(Runs(rows), 3);     // one row for each algorithm
}

// The 21 PLLs, each with its four angles, a picture of each and the case's
// name, print on three A4 pages: Chromium's own print to PDF, its pages
// counted in the file.
TEST(Rendering, TwentyOnePllsPrintOnThreeA4Pages) {
  QTemporaryDir dir;
  std::string plls;
  std::istringstream names{std::string(cube::BuiltInNames())};
  for (std::string line; std::getline(names, line);) {
    if (line.starts_with("pll:")) plls += line.substr(line.find('=') + 2) + "\n";
  }
  const ProcessResult sheet = RunProcess(
      SEQSHIFT_CLI_PATH, {"--diagrams", "--page", "--stage=pll", "--title=PLL <21>"}, plls);
  ASSERT_EQ(sheet.exitCode, 0);
  EXPECT_NE(sheet.out.find("<title>PLL &lt;21&gt;</title>"), std::string::npos);
  EXPECT_NE(sheet.out.find("<h1>PLL &lt;21&gt;</h1>"), std::string::npos);
  const std::string bytes = PrintedPdf(dir, sheet.out);
  EXPECT_GE(PageCount(bytes), 1);
  EXPECT_LE(PageCount(bytes), 3);
  // An A4 page, 595 by 842 points.
  EXPECT_NE(bytes.find("/MediaBox [0 0 594.95996 841.91998]"), std::string::npos);
}

// Each case of a set with two algorithms, its own and one with U turns
// around it, as a cuber's sheet of the set.
std::string SetWithTwoAlgorithmsEach(const std::string& set) {
  std::string algorithms;
  std::istringstream names{std::string(cube::BuiltInNames())};
  for (std::string line; std::getline(names, line);) {
    if (!line.starts_with(set + ":")) continue;
    const std::string algorithm = line.substr(line.find('=') + 2);
    algorithms += algorithm + "\nU " + algorithm + " U2\n";
  }
  return algorithms;
}

// How wide, in millimetres, the first PLL picture of a printed page is: its
// U face, all U colour and 89 of the picture's 130 units between the outer
// halves of its dark edge, measured on the page drawn at 200 dots an inch.
double FirstPllPictureWidth(const QTemporaryDir& dir, const QString& pdf) {
  const ProcessResult drawn =
      RunProcess("/usr/bin/pdftoppm", {"-r", "200", "-f", "1", "-l", "1", "-png", "-singlefile",
                                       pdf.toStdString(), dir.filePath("page").toStdString()});
  EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
  const QImage page(dir.filePath("page.png"));
  const QColor yellow(QStringLiteral("#ffd500"));
  const auto isYellow = [&](int x, int y) {
    const QColor colour = page.pixelColor(x, y);
    return std::abs(colour.red() - yellow.red()) + std::abs(colour.green() - yellow.green()) +
               std::abs(colour.blue() - yellow.blue()) <
           40;
  };
  // The first yellow row from the top, and the run of yellow (across the
  // thin lines between stickers) that starts it.
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!isYellow(x, y)) continue;
      int last = x;
      for (int next = x; next < page.width() && next <= last + 6; ++next) {
        if (isYellow(next, y)) last = next;
      }
      const double uFace = (last - x + 1) * 25.4 / 200;
      return uFace * 130 / 89;
    }
  }
  return 0;
}

// A cuber's sheet, a cell a case, prints the 21 PLLs with two algorithms
// each on one A4 page and the 57 OLLs on two, each picture at least 18 mm
// wide.
TEST(Rendering, ACasesSheetPrintsThePllsOnOnePageAndTheOllsOnTwo) {
  for (const auto& [set, pages] : {std::pair<std::string, int>{"pll", 1}, {"oll", 2}}) {
    SCOPED_TRACE(set);
    QTemporaryDir dir;
    const ProcessResult sheet =
        RunProcess(SEQSHIFT_CLI_PATH, {"--page", "--set=" + set}, SetWithTwoAlgorithmsEach(set));
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    const std::string bytes = PrintedPdf(dir, sheet.out);
    EXPECT_EQ(PageCount(bytes), pages);
    if (set == "pll") {
      EXPECT_GE(FirstPllPictureWidth(dir, dir.filePath("sheet.pdf")), 18.0);
    }
  }
}

// A set is its cases: the 21 PLLs of a file that holds the OLLs too print
// on one page, as they do alone, the others one line at its foot.
TEST(Rendering, ASetOfAMixedFilePrintsAsTheSetAlone) {
  QTemporaryDir dir;
  const ProcessResult sheet =
      RunProcess(SEQSHIFT_CLI_PATH, {"--page", "--set=pll"},
                 SetWithTwoAlgorithmsEach("pll") + SetWithTwoAlgorithmsEach("oll"));
  ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
  EXPECT_EQ(PageCount(PrintedPdf(dir, sheet.out)), 1);
  EXPECT_NE(sheet.out.find("Not in this set: 114 algorithms"), std::string::npos);
}

// A sheet of one angle flows its rows down the page's columns: 86
// algorithms gathered by case print on a few pages, not ten.
TEST(Rendering, ASheetOfOneAngleUsesThePagesWidth) {
  QTemporaryDir dir;
  std::string algorithms;
  std::istringstream names{std::string(cube::BuiltInNames())};
  int count = 0;
  for (std::string line; std::getline(names, line) && count < 86;) {
    if (!line.starts_with("oll:")) continue;
    const std::string algorithm = line.substr(line.find('=') + 2);
    algorithms += algorithm + "\n";
    if (++count % 2 == 0 && count < 86) {
      algorithms += "U " + algorithm + " U2\n";
      ++count;
    }
  }
  const ProcessResult sheet = RunProcess(
      SEQSHIFT_CLI_PATH, {"--page", "--group", "--stage=oll", "--angles=as-is"}, algorithms);
  ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
  const int pages = PageCount(PrintedPdf(dir, sheet.out));
  EXPECT_GE(pages, 1);
  EXPECT_LE(pages, 4);
}

// The words of the lines on a printed page, each with where it starts, in
// the order the page holds them.
struct Word {
  double x;
  double y;
  std::string text;
};
std::vector<Word> PrintedWords(const QTemporaryDir& dir) {
  const ProcessResult words =
      RunProcess("/usr/bin/pdftotext", {"-bbox", dir.filePath("sheet.pdf").toStdString(), "-"});
  EXPECT_EQ(words.exitCode, 0) << words.err;
  std::vector<Word> found;
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(words.out.begin(), words.out.end(), word);
       it != std::sregex_iterator(); ++it) {
    found.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str()), (*it)[3].str()});
  }
  return found;
}

// A label or a name that turns the text after it around (U+202E) cannot
// turn the algorithm beside it: each is isolated from the text around it.
TEST(Rendering, AReversingLabelLeavesTheAlgorithmAsWritten) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--page", "--layout=cases"},
        std::vector<std::string>{"--page", "--layout=grouped", "--angles=as-is"}}) {
    SCOPED_TRACE(options[1]);
    QTemporaryDir dir;
    const ProcessResult sheet = RunProcess(SEQSHIFT_CLI_PATH, options, "Mine \u202E: R U2 Dw\n");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    PrintedPdf(dir, sheet.out);
    const std::vector<Word> words = PrintedWords(dir);
    const auto at = [&](const std::string& text) {
      const auto found = std::find_if(words.begin(), words.end(),
                                      [&](const Word& each) { return each.text == text; });
      EXPECT_NE(found, words.end()) << text;
      return found == words.end() ? Word{0, 0, {}} : *found;
    };
    const Word r = at("R");
    const Word u2 = at("U2");
    const Word dw = at("Dw");
    EXPECT_LT(r.x, u2.x);
    EXPECT_LT(u2.x, dw.x);
    EXPECT_NEAR(r.y, dw.y, 1.0);
  }
}

// A grouped sheet never leaves a case's heading alone at a page's foot: on
// every page but the last, some text stands lower than the last heading,
// by the words' places on the printed page.
TEST(Rendering, AGroupedSheetLeavesNoHeadingAloneAtAPagesFoot) {
  QTemporaryDir dir;
  const ProcessResult sheet = RunProcess(SEQSHIFT_CLI_PATH, {"--page", "--group", "--stage=oll"},
                                         SetWithTwoAlgorithmsEach("oll"));
  ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
  const std::string bytes = PrintedPdf(dir, sheet.out);
  ASSERT_GT(PageCount(bytes), 2);
  const ProcessResult words =
      RunProcess("/usr/bin/pdftotext", {"-bbox", dir.filePath("sheet.pdf").toStdString(), "-"});
  ASSERT_EQ(words.exitCode, 0) << words.err;
  struct Page {
    double lowestText = 0;     // the bottom of the lowest word
    double lowestHeading = 0;  // of the lowest heading's last word
  };
  std::vector<Page> pages;
  const std::regex item(R"re(<page |<word [^>]*yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(words.out.begin(), words.out.end(), item);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[1].length() == 0) {
      pages.emplace_back();
      continue;
    }
    const double bottom = std::stod((*it)[1].str());
    pages.back().lowestText = std::max(pages.back().lowestText, bottom);
    const std::string word = (*it)[2].str();
    if (word == "algorithms" || word == "algorithm")
      pages.back().lowestHeading = std::max(pages.back().lowestHeading, bottom);
  }
  ASSERT_EQ(static_cast<int>(pages.size()), PageCount(bytes));
  for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
    EXPECT_GT(pages[page].lowestText, pages[page].lowestHeading + 10) << "page " << page + 1;
  }
}

// The colour names taken are CSS's: every one that Qt knows (SVG's keyword
// list, which CSS took over) and rebeccapurple, which CSS added.
TEST(Rendering, TheColourNamesAreTheOnesBrowsersKnow) {
  QStringList names = QColor::colorNames();
  names.removeAll(QStringLiteral("transparent"));
  names.append(QStringLiteral("rebeccapurple"));
  EXPECT_EQ(names.size(), 148);
  for (const QString& name : names) {
    const std::string colour = name.toStdString();
    EXPECT_NO_THROW(cube::ParseColourScheme(colour + "," + colour + "," + colour + "," + colour +
                                            "," + colour + "," + colour))
        << colour;
  }
}

// A sheet is built from algorithm lists copied from the web and opened by a
// double click: nothing a sequence holds may change its table or run.
TEST(Rendering, NoSequenceBreaksTheSheetOrRunsInIt) {
  const std::string mark = "document.body.setAttribute('data-ran', 'yes')";
  const std::vector<std::string> hostile = {
      "R U R' U' // trigger <!-- favourite",
      "R U R' // </td></tr></table><script>" + mark + "</script>",
      "F R U' // <textarea>",
      "U2 // <plaintext>",
      "R2 // <style>td { display: none }",
      "D // <title>",
      "R U // <img src=x onerror=\"" + mark + "\">",
      "R' // caf\xE9 \xEF\xBF\xBE \xED\xA0\x80 \x01\x0C",
      "not ] notation <b>bold</b> & <script>" + mark + "</script>",
      "]]> <![CDATA[ \" ' --> <svg onload=\"" + mark + "\">",
  };
  std::string input;
  for (const std::string& line : hostile) input += line + "\n";
  QTemporaryDir dir;
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--diagrams", "--page"}, std::vector<std::string>{"--page"}}) {
    SCOPED_TRACE(options.size() == 2 ? "with pictures" : "without pictures");
    const ProcessResult sheet = RunProcess(SEQSHIFT_CLI_PATH, options, input);
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    Write(dir.filePath("sheet.html"), sheet.out);
    const ProcessResult dom = RunProcess(
        "/usr/bin/chromium", {"--headless", "--no-sandbox", "--disable-gpu",
                              "--user-data-dir=" + dir.filePath("profile").toStdString(),
                              "--dump-dom", "file://" + dir.filePath("sheet.html").toStdString()});
    ASSERT_EQ(dom.exitCode, 0) << dom.err;
    EXPECT_EQ(dom.out.find("data-ran=\"yes\""), std::string::npos) << "a script ran";
    EXPECT_EQ(dom.out.find("<script"), std::string::npos);
    // Every sequence is one row of four cells, and the document ends whole.
    const std::size_t body = dom.out.find("<tbody>");
    const std::size_t bodyEnd = dom.out.find("</tbody>");
    ASSERT_NE(body, std::string::npos);
    ASSERT_NE(bodyEnd, std::string::npos);
    const std::string rows = dom.out.substr(body, bodyEnd - body);
    std::size_t rowCount = 0;
    for (std::size_t row = rows.find("<tr>"); row != std::string::npos;
         row = rows.find("<tr>", row + 1)) {
      const std::size_t rowEnd = rows.find("</tr>", row);
      ASSERT_NE(rowEnd, std::string::npos);
      const std::string cells = rows.substr(row, rowEnd - row);
      std::size_t cellCount = 0;
      for (std::size_t cell = cells.find("<td>"); cell != std::string::npos;
           cell = cells.find("<td>", cell + 1)) {
        ++cellCount;
      }
      EXPECT_EQ(cellCount, 4u) << "row " << rowCount + 1;
      ++rowCount;
    }
    EXPECT_EQ(rowCount, hostile.size());
    // What the sequences hold is shown as text.
    EXPECT_NE(dom.out.find("// trigger &lt;!-- favourite"), std::string::npos);
    EXPECT_NE(dom.out.find("&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;script&gt;"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace seqshift
