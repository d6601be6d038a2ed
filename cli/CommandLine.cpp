#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "calc/Listing.h"
#include "calc/ListingLine.h"
#include "calc/QuotedText.h"
#include "calc/notation/NotationSimplify.h"
#include "cube/ColourScheme.h"
#include "cube/Stage.h"
#include "search/MoveSet.h"

// Every option is declared once, in the table below: its name, what it
// takes, how its value is read, whether it may be given twice with other
// values, and its help. What goes with what is a second table; the help
// and every message name options through the first, so a name is written
// once. In texts, "{name}" stands for "--name" and "{name=value}" for
// "--name=value".
namespace seqshift {

namespace {

enum class Id {
  Help,
  Version,
  Notation,
  Mirror,
  Simplify,
  Diagrams,
  View,
  Net,
  Colours,
  Stage,
  Identify,
  Names,
  Page,
  Title,
  Angles,
  NoInverse,
  Layout,
  Group,
  Set,
  Export,
  ExportFormat,
  Search,
  Case,
  Moves,
  Metric,
  MaxLength,
  Count,
  Known,
  MaxLineBytes,
  EndOfOptions,
};

// What an option takes: nothing; one of a few values ("--layout=cases");
// or a value of the user's ("--title=TEXT").
enum class Takes { Nothing, OneOf, Text };

struct Option {
  Id id;
  std::string_view name;
  Takes takes = Takes::Nothing;
  // For OneOf, the values; for Text, what the help calls the value.
  std::initializer_list<std::string_view> values = {};
  std::string_view placeholder = {};
  // Given twice, its values must agree.
  bool single = false;
  // An argument that starts with the name but is none of its spellings
  // ("--layoutx", "--mirror") is a wrong value of it, not unknown.
  bool claimsPrefix = false;
  // What is said of a wrong value, after the argument quoted and ": ".
  std::string_view wrong = {};
  // Sets what the value asks for; answers why it is wrong, as the whole
  // message, kWrong for the `wrong` text after the argument, or "".
  std::string (*apply)(std::string_view value, CommandLine& commandLine) = nullptr;
  // For OneOf: the value it has given without one ("--simplify"), if it may be.
  std::string_view bare = {};
};

// --angles=LIST: some of as-is, 90, 180 and 270, in that order, by commas.
std::optional<std::array<bool, 4>> AnglesNamed(std::string_view list) {
  std::array<bool, 4> angles{};
  std::size_t next = 0;  // the angles before this one are passed
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    std::size_t angle = next;
    while (angle < 4 && kAngleNames[angle] != name) ++angle;
    if (angle == 4) return std::nullopt;
    angles[angle] = true;
    next = angle + 1;
    if (comma == std::string_view::npos) return angles;
    list.remove_prefix(comma + 1);
  }
}

constexpr std::string_view kWrong = "wrong";  // apply's answer: the option's `wrong` text

// A whole number from `least` to `most`, or none.
template <typename Number>
std::optional<Number> NumberIn(std::string_view text, Number least, Number most) {
  Number number{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size() || number < least || number > most)
    return std::nullopt;
  return number;
}

constexpr int kLongestSearch = 100;

std::string Spelled(std::string_view text);

const Option kOptions[] = {
    {Id::Help, "--help"},
    {Id::Version, "--version"},
    {Id::Notation,
     "--notation",
     Takes::OneOf,
     {"plain", "full"},
     {},
     true,
     true,
     "the notation is {notation=plain} or {notation=full}",
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.listing.reading = value == "plain" ? Reading::Plain : Reading::Full;
       return std::string();
     }},
    {Id::Mirror,
     "--mirror",
     Takes::OneOf,
     {"M", "S"},
     {},
     true,
     true,
     "the mirror is {mirror=M} (across the M slice, for the other hand) or {mirror=S}",
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.listing.mirror =
           value == "M" ? notation::MirrorPlane::M : notation::MirrorPlane::S;
       return std::string();
     }},
    {Id::Simplify,
     "--simplify",
     Takes::OneOf,
     {"moves", "rotations"},
     "MODE",
     true,
     true,
     "the simplification is {simplify} or {simplify=moves} (the same), or {simplify=rotations}",
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.listing.simplify =
           value == "rotations" ? notation::SimplifyMode::Rotations : notation::SimplifyMode::Moves;
       return std::string();
     },
     "moves"},
    {Id::Diagrams, "--diagrams"},
    {Id::View,
     "--view",
     Takes::Text,
     {},
     "VIEW",
     true,
     false,
     "the view is auto, top, corner or net",
     [](std::string_view value, CommandLine& commandLine) {
       const std::pair<std::string_view, cube::DiagramView> views[] = {
           {"auto", cube::DiagramView::Auto},
           {"top", cube::DiagramView::Top},
           {"corner", cube::DiagramView::Corner},
           {"net", cube::DiagramView::Net}};
       const auto* view = std::find_if(std::begin(views), std::end(views),
                                       [&](const auto& known) { return known.first == value; });
       if (view == std::end(views)) return std::string(kWrong);
       commandLine.diagramStyle.view = view->second;
       return std::string();
     }},
    {Id::Net, "--net"},
    {Id::Colours,
     "--colours",
     Takes::Text,
     {},
     "U,R,F,D,L,B",
     true,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       try {
         commandLine.diagramStyle.colours = cube::ParseColourScheme(value);
       } catch (const std::invalid_argument& wrong) {
         return Spelled("{colours}: ") + wrong.what();
       }
       return std::string();
     }},
    {Id::Stage,
     "--stage",
     Takes::Text,
     {},
     "STAGE",
     true,
     false,
     "the stage is one of {stages}",
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.diagramStyle.stage = cube::StageNamed(value);
       return commandLine.diagramStyle.stage ? std::string() : std::string(kWrong);
     }},
    {Id::Identify, "--identify"},
    {Id::Names,
     "--names",
     Takes::Text,
     {},
     "FILE",
     false,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       if (value.empty()) return Spelled("{names}: the names file is missing");
       commandLine.namesFiles.emplace_back(value);
       return std::string();
     }},
    {Id::Page, "--page"},
    {Id::Title,
     "--title",
     Takes::Text,
     {},
     "TEXT",
     true,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       if (value.empty()) return Spelled("{title}: the title is empty");
       commandLine.title = value;
       return std::string();
     }},
    {Id::Angles,
     "--angles",
     Takes::Text,
     {},
     "LIST",
     true,
     false,
     "the angles are some of as-is, 90, 180 and 270, in that order, by commas",
     [](std::string_view value, CommandLine& commandLine) {
       const std::optional<std::array<bool, 4>> angles = AnglesNamed(value);
       if (!angles) return std::string(kWrong);
       commandLine.columns.angles = *angles;
       return std::string();
     }},
    {Id::NoInverse, "--no-inverse"},
    {Id::Layout,
     "--layout",
     Takes::OneOf,
     {"lines", "grouped", "cases"},
     "LAYOUT",
     true,
     true,
     "the layout is {layout=lines}, {layout=grouped} or {layout=cases}",
     [](std::string_view value, CommandLine& commandLine) {
       using sheet::Layout;
       commandLine.layout = value == "lines"   ? Layout::Lines
                            : value == "cases" ? Layout::Cases
                                               : Layout::Grouped;
       return std::string();
     }},
    {Id::Group, "--group"},
    {Id::Set,
     "--set",
     Takes::Text,
     {},
     "SET",
     true,
     false,
     "the set is the stage its names are given under: pll, oll, f2l, coll, cmll, or another a "
     "{names} file names",
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.set = cube::StageNamed(value);
       return commandLine.set ? std::string() : std::string(kWrong);
     }},
    {Id::Export,
     "--export",
     Takes::Text,
     {},
     "DIR",
     true,
     true,
     "the export is {export}=DIR, its pictures {export-format=svg} or {export-format=png}",
     [](std::string_view value, CommandLine& commandLine) {
       if (value.empty()) return Spelled("{export}: the directory is missing");
       commandLine.exportDir = value;
       return std::string();
     }},
    {Id::ExportFormat,
     "--export-format",
     Takes::OneOf,
     {"svg", "png"},
     "FORMAT",
     true,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.exportFormat =
           value == "png" ? sheet::PictureFormat::Png : sheet::PictureFormat::Svg;
       return std::string();
     }},
    {Id::Search, "--search"},
    {Id::Case,
     "--case",
     Takes::Text,
     {},
     "NAME",
     true,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       if (value.empty()) return Spelled("{case}: the case's name is missing");
       commandLine.search.caseName = value;
       return std::string();
     }},
    {Id::Moves,
     "--moves",
     Takes::Text,
     {},
     "LIST",
     true,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       try {
         commandLine.search.moves = search::ParseMoveSet(value);
       } catch (const search::MoveSetError& wrong) {
         return Spelled("{moves}: ") + wrong.what();
       }
       return std::string();
     }},
    {Id::Metric,
     "--metric",
     Takes::OneOf,
     {"htm", "stm", "qtm", "etm"},
     "METRIC",
     true,
     true,
     "the metric is htm (the default), stm, qtm or etm",
     [](std::string_view value, CommandLine& commandLine) {
       commandLine.search.metric = *search::MetricNamed(value);
       return std::string();
     }},
    {Id::MaxLength,
     "--max-length",
     Takes::Text,
     {},
     "N",
     true,
     false,
     "the longest algorithm is a length from 0 to {longest search}",
     [](std::string_view value, CommandLine& commandLine) {
       const std::optional<int> length = NumberIn(value, 0, kLongestSearch);
       if (!length) return std::string(kWrong);
       commandLine.search.maxLength = *length;
       return std::string();
     }},
    {Id::Count,
     "--count",
     Takes::Text,
     {},
     "K",
     true,
     false,
     "the count is a number of algorithms, 0 or more",
     [](std::string_view value, CommandLine& commandLine) {
       const std::optional<std::size_t> count =
           NumberIn(value, std::size_t{0}, std::size_t{1} << 40);
       if (!count) return std::string(kWrong);
       commandLine.search.count = *count;
       return std::string();
     }},
    {Id::Known,
     "--known",
     Takes::Text,
     {},
     "FILE",
     true,
     false,
     {},
     [](std::string_view value, CommandLine& commandLine) {
       if (value.empty()) return Spelled("{known}: the file is missing");
       commandLine.search.knownFile = value;
       return std::string();
     }},
    {Id::MaxLineBytes,
     "--max-line-bytes",
     Takes::Text,
     {},
     "N",
     true,
     false,
     "the limit is a number of bytes from 1 to {largest line}",
     [](std::string_view value, CommandLine& commandLine) {
       std::size_t limit = 0;
       const auto [end, failure] =
           std::from_chars(value.data(), value.data() + value.size(), limit);
       if (failure != std::errc() || end != value.data() + value.size() || limit == 0 ||
           limit > kLargestMaxLineBytes) {
         return std::string(kWrong);
       }
       commandLine.maxLineBytes = limit;
       return std::string();
     }},
    {Id::EndOfOptions, "--"},
};

const Option& OptionOf(Id id) {
  const Option& option = kOptions[static_cast<std::size_t>(id)];
  if (option.id != id) throw std::logic_error("the option table is out of order");
  return option;
}

// `text` with each "{name}" and "{name=value}" as the option it names
// spells it; "{stages}" names every stage, "{largest line}" the largest
// --max-line-bytes.
std::string Spelled(std::string_view text) {
  std::string spelled;
  while (true) {
    const std::size_t open = text.find('{');
    spelled += text.substr(0, open);
    if (open == std::string_view::npos) return spelled;
    const std::size_t close = text.find('}', open);
    const std::string_view reference = text.substr(open + 1, close - open - 1);
    text.remove_prefix(close + 1);
    if (reference == "stages") {
      spelled += cube::StageNames();
      continue;
    }
    if (reference == "longest search") {
      spelled += std::to_string(kLongestSearch);
      continue;
    }
    if (reference == "largest line") {
      spelled += std::to_string(kLargestMaxLineBytes);
      continue;
    }
    const std::string_view name = reference.substr(0, reference.find('='));
    const auto* option =
        std::find_if(std::begin(kOptions), std::end(kOptions),
                     [&](const Option& each) { return each.name.substr(2) == name; });
    if (option == std::end(kOptions))
      throw std::logic_error("no option " + std::string(reference) + " to name");
    spelled += option->name;
    spelled += reference.substr(name.size());
  }
}

// What the arguments gave of each option: the argument as given, and its
// value after '='; an option given twice keeps its last.
struct Given {
  std::array<std::string_view, std::size(kOptions)> arguments{};
  std::array<std::string_view, std::size(kOptions)> values{};
  bool Has(Id id) const { return !arguments[static_cast<std::size_t>(id)].empty(); }
  std::string_view Argument(Id id) const { return arguments[static_cast<std::size_t>(id)]; }
  std::string_view Value(Id id) const { return values[static_cast<std::size_t>(id)]; }
};

// An option a rule speaks of: given at all, given with one value, or given
// with another value than `value` (or, with `value` empty and `differs`,
// than the rule's subject's). How a message names it: by its name, by its
// name and value, as the user gave it, or not at all (it counts, but the
// message leaves it to the others).
struct Asked {
  Id id;
  enum class Value { Any, Is, IsNot, DiffersFromSubject } match = Value::Any;
  std::string_view value = {};
  enum class Named { ByName, WithValue, AsGiven, Not, AsAnother } named = Named::ByName;
};
using Match = Asked::Value;
using Named = Asked::Named;

// What goes with what: a subject goes only with (at least one of) its
// objects, or never with them. Each is said "SUBJECT DOES; it goes with A or
// B" or "...; it does not go with A, B or C", "they" for a plural subject,
// whose options are all named.
struct Relation {
  std::initializer_list<Asked> subjects;
  enum class Rule { GoesWith, NotWith } rule;
  std::string_view does;
  std::initializer_list<Asked> objects;
  bool plural = false;
};
using Rule = Relation::Rule;

// In the order they are checked: the first broken one is said.
const Relation kRelations[] = {
    {{{Id::Mirror}},
     Rule::NotWith,
     "reads full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Simplify}},
     Rule::NotWith,
     "reads full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Simplify}},
     Rule::NotWith,
     "simplifies the listing and the sheets",
     {{Id::Identify}, {Id::Export}}},
    {{{Id::Title}}, Rule::GoesWith, "names the sheet", {{Id::Page}}},
    {{{Id::Search}},
     Rule::NotWith,
     "finds algorithms instead of the listing",
     {{Id::Identify},
      {Id::Page},
      {Id::Export},
      {Id::Diagrams},
      {Id::Mirror},
      {Id::Simplify},
      {Id::Layout},
      {Id::Group},
      {Id::Set}}},
    {{{Id::Search}},
     Rule::NotWith,
     "reads full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Case}}, Rule::GoesWith, "gives the case to search for", {{Id::Search}}},
    {{{Id::Moves}}, Rule::GoesWith, "gives the moves to search in", {{Id::Search}}},
    {{{Id::Metric}}, Rule::GoesWith, "says how a search counts", {{Id::Search}}},
    {{{Id::MaxLength}, {Id::Count}},
     Rule::GoesWith,
     "say how far a search goes",
     {{Id::Search}},
     true},
    {{{Id::Known}}, Rule::GoesWith, "puts a cuber's algorithms first", {{Id::Search}}},
    {{{Id::Group}},
     Rule::NotWith,
     "gathers the rows by case",
     {{Id::Layout, Match::IsNot, "grouped", Named::AsGiven}}},
    {{{Id::Set, Match::Any, {}, Named::AsGiven}},
     Rule::NotWith,
     "gives every case of a set a cell",
     {{Id::Layout, Match::IsNot, "cases", Named::AsGiven},
      {Id::Group, Match::Any, {}, Named::AsGiven}}},
    {{{Id::Set, Match::Any, {}, Named::AsGiven}},
     Rule::GoesWith,
     "gives every case of a set a cell",
     {{Id::Page}, {Id::Export}}},
    {{{Id::Set, Match::Any, {}, Named::AsGiven}},
     Rule::NotWith,
     "tells cases under its own stage",
     {{Id::Stage, Match::DiffersFromSubject, {}, Named::AsAnother}}},
    {{{Id::ExportFormat}}, Rule::GoesWith, "says how {export} draws its pictures", {{Id::Export}}},
    {{{Id::Export}},
     Rule::NotWith,
     "writes a picture of each case and the cases' data instead of a listing",
     {{Id::Page}, {Id::Layout}, {Id::Identify}, {Id::Group, Match::Any, {}, Named::Not}}},
    {{{Id::Layout, Match::Is, "lines"}}, Rule::GoesWith, "lays out a sheet", {{Id::Page}}},
    {{{Id::Angles}, {Id::NoInverse}},
     Rule::GoesWith,
     "leave lines out of a sheet",
     {{Id::Page}},
     true},
    {{{Id::Layout, Match::Is, "grouped", Named::AsGiven},
      {Id::Group, Match::Any, {}, Named::AsGiven}},
     Rule::GoesWith,
     "gathers the rows of a sheet by case",
     {{Id::Page}}},
    {{{Id::Layout, Match::Is, "cases", Named::WithValue}},
     Rule::GoesWith,
     "lays out a sheet",
     {{Id::Page}}},
    {{{Id::Angles}, {Id::NoInverse}},
     Rule::NotWith,
     "leave lines out of a sheet's rows",
     {{Id::Layout, Match::Is, "cases", Named::WithValue}, {Id::Set, Match::Any, {}, Named::Not}},
     true},
    {{{Id::Identify}},
     Rule::NotWith,
     "reads full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Identify}},
     Rule::NotWith,
     "prints a line for each case instead of the listing",
     {{Id::Diagrams}, {Id::Page}, {Id::Mirror}}},
    {{{Id::Names}},
     Rule::GoesWith,
     "names the cases of {identify}, the pictures and a sheet's labels",
     {{Id::Identify},
      {Id::Diagrams},
      {Id::Page},
      {Id::Search},
      {Id::Export, Match::Any, {}, Named::Not}}},
    // Pictures are made of the notation's tree.
    {{{Id::Set, Match::Any, {}, Named::AsGiven}},
     Rule::NotWith,
     "draws the pictures, which read full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Export}},
     Rule::NotWith,
     "draws the pictures, which read full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Layout, Match::Is, "grouped", Named::AsGiven},
      {Id::Layout, Match::Is, "cases", Named::AsGiven},
      {Id::Group, Match::Any, {}, Named::AsGiven}},
     Rule::NotWith,
     "draws the pictures, which read full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::Diagrams}},
     Rule::NotWith,
     "reads full notation",
     {{Id::Notation, Match::Is, "plain", Named::WithValue}}},
    {{{Id::View}, {Id::Net}, {Id::Colours}},
     Rule::GoesWith,
     "change the pictures",
     {{Id::Diagrams},
      {Id::Layout, Match::IsNot, "lines", Named::Not},
      {Id::Group, Match::Any, {}, Named::Not},
      {Id::Set, Match::Any, {}, Named::Not},
      {Id::Export, Match::Any, {}, Named::Not}},
     true},
    {{{Id::Stage}},
     Rule::GoesWith,
     "masks the pictures or the cases",
     {{Id::Diagrams},
      {Id::Identify},
      {Id::Search},
      {Id::Layout, Match::IsNot, "lines", Named::Not},
      {Id::Group, Match::Any, {}, Named::Not},
      {Id::Set, Match::Any, {}, Named::Not},
      {Id::Export, Match::Any, {}, Named::Not}}},
};

bool IsGiven(const Asked& asked, const Given& given, std::string_view subjectValue) {
  if (!given.Has(asked.id)) return false;
  const std::string_view value = given.Value(asked.id);
  switch (asked.match) {
    case Match::Any:
      return true;
    case Match::Is:
      return value == asked.value;
    case Match::IsNot:
      return value != asked.value;
    case Match::DiffersFromSubject:
      return value != subjectValue;
  }
  return false;
}

std::string NameOf(const Asked& asked, const Given& given) {
  const std::string_view name = OptionOf(asked.id).name;
  switch (asked.named) {
    case Named::WithValue:
      return std::string(name) + "=" + std::string(asked.value);
    case Named::AsGiven:
      return std::string(given.Argument(asked.id));
    case Named::AsAnother:
      return "another " + std::string(name);
    case Named::ByName:
    case Named::Not:
      break;
  }
  return std::string(name);
}

// "A", "A or B", "A, B or C"; `last` the word before the last.
std::string Listed(const std::vector<std::string>& names, std::string_view last) {
  std::string listed;
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (index + 1 == names.size() && index > 0) {
      listed += ' ';
      listed += last;
      listed += ' ';
    } else if (index > 0) {
      listed += ", ";
    }
    listed += names[index];
  }
  return listed;
}

// What is said of the first relation the given options break, or "".
std::string BrokenRelation(const Given& given) {
  for (const Relation& relation : kRelations) {
    const Asked* subject = nullptr;
    for (const Asked& each : relation.subjects) {
      if (IsGiven(each, given, {})) {
        subject = &each;
        break;
      }
    }
    if (subject == nullptr) continue;
    const std::string_view subjectValue = given.Value(subject->id);
    const Asked* objectGiven = nullptr;
    for (const Asked& object : relation.objects) {
      if (IsGiven(object, given, subjectValue)) {
        objectGiven = &object;
        break;
      }
    }
    const bool broken =
        relation.rule == Rule::GoesWith ? objectGiven == nullptr : objectGiven != nullptr;
    if (!broken) continue;
    std::string said;
    if (relation.plural) {
      std::vector<std::string> names;
      for (const Asked& each : relation.subjects) names.push_back(NameOf(each, given));
      said = Listed(names, "and") + " " + Spelled(relation.does) + "; they ";
      said += relation.rule == Rule::GoesWith ? "go with " : "do not go with ";
    } else {
      said = NameOf(*subject, given) + " " + Spelled(relation.does) + "; it ";
      said += relation.rule == Rule::GoesWith ? "goes with " : "does not go with ";
    }
    // The option given, where the message names it so; else all it names.
    std::vector<std::string> objects;
    if (objectGiven != nullptr &&
        (objectGiven->named == Named::AsGiven || objectGiven->named == Named::AsAnother)) {
      objects.push_back(NameOf(*objectGiven, given));
    } else {
      for (const Asked& object : relation.objects) {
        if (object.named != Named::Not) objects.push_back(NameOf(object, given));
      }
    }
    return said + Listed(objects, "or");
  }
  return {};
}

CommandLine Only(CommandLine::Mode mode) {
  CommandLine commandLine;
  commandLine.mode = mode;
  return commandLine;
}

CommandLine UsageError(std::string error) {
  CommandLine commandLine = Only(CommandLine::Mode::UsageError);
  commandLine.error = std::move(error);
  return commandLine;
}

// The option `argument` is a spelling of, with its value; none when it is
// none.
struct Spelling {
  const Option* option = nullptr;
  std::string_view value;
};
Spelling SpellingOf(std::string_view argument) {
  if (argument == "-h") return {&OptionOf(Id::Help), {}};
  for (const Option& option : kOptions) {
    if (!argument.starts_with(option.name)) continue;
    const std::string_view rest = argument.substr(option.name.size());
    if (option.takes == Takes::Nothing) {
      if (rest.empty()) return {&option, {}};
      continue;
    }
    if (rest.empty() && !option.bare.empty()) return {&option, option.bare};
    if (!rest.starts_with('=')) continue;
    const std::string_view value = rest.substr(1);
    if (option.takes == Takes::Text ||
        std::find(option.values.begin(), option.values.end(), value) != option.values.end()) {
      return {&option, value};
    }
  }
  return {};
}

// An option given twice with different values, such as "--stage=oll" and
// "--stage=pll", which a run would otherwise settle silently; or "".
std::string RepeatedOption(const std::vector<std::string_view>& arguments) {
  struct Seen {
    const Option* option;
    std::string value;
    std::string_view argument;
  };
  std::vector<Seen> seen;
  for (const std::string_view argument : arguments) {
    if (argument == OptionOf(Id::EndOfOptions).name) break;
    Spelling spelling = SpellingOf(argument);
    std::string value(spelling.value);
    // --net is --view=net.
    if (spelling.option == &OptionOf(Id::Net)) {
      spelling.option = &OptionOf(Id::View);
      value = "net";
    }
    if (spelling.option == nullptr || !spelling.option->single) continue;
    for (const Seen& earlier : seen) {
      if (earlier.option == spelling.option && earlier.value != value) {
        return Quoted(earlier.argument) + " and " + Quoted(argument) +
               " contradict each other; give " + std::string(spelling.option->name) + " once";
      }
    }
    seen.push_back({spelling.option, std::move(value), argument});
  }
  return {};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine commandLine;
  Given given;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      commandLine.sequences.push_back(argument);
      continue;
    }
    const Spelling spelling = SpellingOf(argument);
    if (spelling.option == nullptr) {
      const auto* claiming =
          std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& option) {
            return option.claimsPrefix && argument.starts_with(option.name);
          });
      if (claiming != std::end(kOptions))
        return UsageError(Quoted(argument) + ": " + Spelled(claiming->wrong));
      return UsageError("unknown option " + Quoted(argument));
    }
    const Option& option = *spelling.option;
    switch (option.id) {
      case Id::Help:
        return Only(CommandLine::Mode::Help);
      case Id::Version:
        return Only(CommandLine::Mode::Version);
      case Id::EndOfOptions:
        optionsEnded = true;
        continue;
      default:
        break;
    }
    given.arguments[static_cast<std::size_t>(option.id)] = argument;
    given.values[static_cast<std::size_t>(option.id)] = spelling.value;
    if (option.apply == nullptr) continue;
    const std::string wrong = option.apply(spelling.value, commandLine);
    if (wrong.empty()) continue;
    if (wrong == kWrong) return UsageError(Quoted(argument) + ": " + Spelled(option.wrong));
    return UsageError(wrong);
  }
  if (std::string repeated = RepeatedOption(arguments); !repeated.empty())
    return UsageError(std::move(repeated));
  if (std::string broken = BrokenRelation(given); !broken.empty())
    return UsageError(std::move(broken));
  if (given.Has(Id::Case) && !commandLine.sequences.empty())
    return UsageError(
        Spelled("{case} gives the case to search for; it does not go with a SEQUENCE"));

  // What the options make of each other.
  using sheet::Layout;
  const bool plain = given.Value(Id::Notation) == "plain";
  if (given.Has(Id::Net)) commandLine.diagramStyle.view = cube::DiagramView::Net;
  if (given.Has(Id::NoInverse)) commandLine.columns.inverse = false;
  if (given.Has(Id::Diagrams)) commandLine.listing.cases = true;
  if (given.Has(Id::Group)) commandLine.layout = Layout::Grouped;
  if (commandLine.set) {
    commandLine.layout = Layout::Cases;
    commandLine.diagramStyle.stage = commandLine.set;
  }
  // A sheet gathered by case draws the pictures.
  if (commandLine.layout != Layout::Lines) {
    commandLine.listing.cases = true;
    commandLine.columns.countsWhole = true;
  }
  // The pictures and the cases are told from the notation's tree, and a
  // mirror is made of it.
  if (commandLine.listing.mirror || commandLine.listing.simplify || commandLine.listing.cases ||
      given.Has(Id::Identify) || given.Has(Id::Export) || given.Has(Id::Search)) {
    commandLine.listing.reading = Reading::Full;
  }
  // A sheet reads full notation, so that every turned line on it is true on
  // the cube; --notation=plain keeps the plain lines, each false one marked.
  if (given.Has(Id::Page) && !plain) commandLine.listing.reading = Reading::Full;

  using Mode = CommandLine::Mode;
  commandLine.mode = given.Has(Id::Identify) ? Mode::Identify
                     : given.Has(Id::Search) ? Mode::Search
                     : given.Has(Id::Export) ? Mode::Export
                     : given.Has(Id::Page)   ? Mode::Sheet
                                             : Mode::Listing;
  return commandLine;
}

sheet::SheetOptions CommandLine::Sheet() const {
  return {title, columns, layout, set, diagramStyle, listing.mirror, listing.simplify};
}

namespace {

// One line of the help: what it names, then what it does filled to 80
// columns, every line of that from column 24 (from the next line when the
// name leaves no room).
struct HelpLine {
  Id id;
  // The value the line names ("plain" in "--notation=plain"), or "" for the
  // option's placeholder, if it takes one.
  std::string_view value;
  std::string_view does;
};

const HelpLine kHelpLines[] = {
    {Id::Help, {}, "show this help and exit"},
    {Id::Version, {}, "show the version and exit"},
    {Id::Notation, "plain",
     "read each sequence by the plain rules: every move letter with what follows it is one move "
     "(the default)"},
    {Id::Notation, "full",
     "read full cube notation (rotations x y z, wide moves Rw and r, repeats (...)N, commutators "
     "[A, B], conjugates [A: B]) and list every line true on the cube; a sequence that is not such "
     "notation is listed the plain way, and the reason goes to standard error"},
    {Id::Mirror, "M",
     "list the mirror of each algorithm across the M slice (for the other hand: R and L swap, "
     "every turn reversed); {mirror=S} across the S slice (F and B swap); reads full notation"},
    {Id::Simplify,
     {},
     "list each sequence simplified, the same on the cube and never longer: moves of one axis "
     "that follow each other (faces, slices, wide moves, rotations) merged and cancelled, "
     "written with the fewest moves (MODE moves, the default), and with rotations, every "
     "rotation taken to the end, leaving the net rotation (y R U R' y' is B U B'); repeats and "
     "brackets written out, pauses and comments kept where they stand; reads full notation"},
    {Id::Diagrams,
     {},
     "put a picture of the case each line solves before it (see {view}), named when a set names "
     "it; reads full notation"},
    {Id::View,
     {},
     "how the pictures show each case: auto (the default: the last layer from above when the "
     "first two layers are solved, else the top corner that shows every piece the case moves, "
     "else the net), top, corner or net"},
    {Id::Net, {}, "the same as {view=net}: a net of all six faces"},
    {Id::Colours,
     {},
     "the faces' colours (#rgb, #rrggbb or CSS names); by default yellow U, orange R, green F, "
     "white D, red L, blue B"},
    {Id::Stage,
     {},
     "a stage of the solve: {stages, the default}; the pictures grey out the stickers that do not "
     "matter at it, and {identify} tells cases apart by the others"},
    {Id::Identify,
     {},
     "instead of the listing, print one line for each sequence: the stage, the name of the case "
     "it solves (or -), the U turn before it, the U turn after it and the y turn it makes around "
     "that case's algorithm (Y B ALG A Y'), the case's key and the sequence, separated by tabs; "
     "equal keys, equal cases"},
    {Id::Names,
     {},
     "name cases, one a line: STAGE: NAME = ALGORITHM; may be given again, a later file's name "
     "winning for the same case; the built-in PLL, OLL, F2L, COLL and CMLL names name the rest; "
     "for {identify}, the pictures and a sheet's labels"},
    {Id::Page,
     {},
     "write one HTML page, an algorithm sheet: a table with the four lines of each sequence side "
     "by side, their move counts (HTM, STM, QTM, ETM) and, with pictures, their cases' names; "
     "reads full notation, so every turned line is true on the cube (with {notation=plain}, a "
     "line that is not is marked); blank lines give no row, a line starting # or // is a section "
     "heading, LABEL: before an algorithm labels its row (a label naming another case is "
     "flagged), and a label with no algorithm is a note"},
    {Id::Title, {}, "with {page}, the sheet's title (\"Algorithm sheet\")"},
    {Id::Angles,
     {},
     "with {page}, only these lines: some of as-is, 90, 180 and 270, in that order, by commas"},
    {Id::NoInverse, {}, "with {page}, each line without its inverse"},
    {Id::Layout,
     {},
     "with {page}, lines (the default: a row for each sequence, in the input's order), grouped "
     "({group}) or cases"},
    {Id::Group,
     {},
     "with {page}, gather the sequences that solve the same case under one heading (its name, how "
     "likely it is and how many), cases in the order they first come; draws the pictures"},
    {Id::Layout, "cases",
     "with {page}, a cuber's sheet: a cell for each case, in its set's order, with its picture, "
     "its name, how likely it is and each sequence that solves it, with the U turns to make "
     "before and after it"},
    {Id::Set,
     {},
     "with {page}, a cell for every case of SET (pll, oll, f2l, coll, cmll or a {names} file's) "
     "and no other, marking those with no sequence; the set's skip (PLL skip) where its stage is "
     "a last-layer step; one line for the algorithms not in the set; with no input, lists the "
     "set's algorithms"},
    {Id::Export,
     {},
     "instead of a listing, write into DIR (made if missing) a picture of each case, named by it "
     "(PLL-T.svg, case-3.svg), cases.json and cases.csv (each case's stage, name, probability, "
     "key, picture, subset, stickers and setup, and its sequences with the U turns around them, "
     "their counts and a 3D player's link), and for trainers cubedex.json (Cubedex) and algs.txt "
     "(Alg-Trainer); a file is replaced only when its content differs; goes with {set}, {stage} "
     "and {names}"},
    {Id::ExportFormat, {}, "with {export}, the pictures as svg (the default) or png"},
    {Id::Search,
     {},
     "instead of the listing, find algorithms for the case each sequence solves under {stage} "
     "(as {identify} tells it), shortest first, one a line: the algorithm with the U turns "
     "before and after it in brackets, \"(U') R U R' U' R' F R2 U' R' U' R U R' F' (U2)\", then "
     "a tab and its HTM, STM, QTM and ETM; it solves the case when, with those turns, it leaves "
     "solved every sticker the stage shows (and the first two layers under a last-layer stage; "
     "under cmll and f2b the M slice is free; under f2l a y before it says the slot); reads full "
     "notation"},
    {Id::Case,
     {},
     "with {search}, the case named NAME instead of a sequence: \"PLL T\", \"OLL 27\", a "
     "{names} file's name"},
    {Id::Moves,
     {},
     "with {search}, the moves an algorithm is made of, by commas, each turned a quarter, a half "
     "or three quarters: faces, wide moves (r, Rw) and slices (M, E, S), e.g. R,U or R,U,r,M; "
     "by default R,U,F (R,U,r,M under f2b; every face under full, cross and fl)"},
    {Id::Metric, {}, "with {search}, what length means: htm (the default), stm, qtm or etm"},
    {Id::MaxLength,
     {},
     "with {search}, the longest algorithm to look for (by default 16, fewer where the moves are "
     "so many that the search would take long: 10 for every face); with a large {count}, every "
     "algorithm up to N"},
    {Id::Count, {}, "with {search}, at most K algorithms for each case (default 20)"},
    {Id::Known,
     {},
     "with {search}, a cuber's file (read as {page} reads it) whose algorithms for the case come "
     "first, marked known with their labels, and are not found again; with {count=0} only those"},
    {Id::MaxLineBytes,
     {},
     "refuse a line of standard input longer than N bytes, while reading it (default 268435456, "
     "256 MiB)"},
    {Id::EndOfOptions, {}, "treat every later argument as a sequence"},
};

constexpr std::size_t kHelpIndent = 24;
constexpr std::size_t kHelpWidth = 80;

// `text` filled to kHelpWidth columns, every line from kHelpIndent, the
// first going on from `column`.
std::string Filled(std::string_view text, std::size_t column) {
  std::string filled;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t wordEnd = text.find(' ', lineStart);
    if (wordEnd == std::string_view::npos) wordEnd = text.size();
    const std::size_t word = wordEnd - lineStart;
    if (column > kHelpIndent && column + 1 + word > kHelpWidth) {
      filled += '\n';
      filled.append(kHelpIndent, ' ');
      column = kHelpIndent;
    } else if (column > kHelpIndent) {
      filled += ' ';
      ++column;
    }
    filled += text.substr(lineStart, word);
    column += word;
    lineStart = wordEnd + 1;
  }
  return filled + '\n';
}

// The stages as --stage's help names them: "full (the default), cross, …
// cmll or f2b".
std::string StagesWithDefault() {
  std::string stages;
  for (const cube::Stage stage : cube::kAllStages) {
    if (stage == cube::kAllStages.back()) {
      stages += " or ";
    } else if (!stages.empty()) {
      stages += ", ";
    }
    stages += cube::StageName(stage);
    if (stage == cube::Stage::Full) stages += " (the default)";
  }
  return stages;
}

std::string HelpLineText(const HelpLine& line) {
  const Option& option = OptionOf(line.id);
  std::string named = line.id == Id::Help ? "  -h, " : "      ";
  named += option.name;
  const std::string_view value = line.value.empty() ? option.placeholder : line.value;
  if (!option.bare.empty() && line.value.empty()) {
    named += "[=";
    named += value;
    named += ']';
  } else if (!value.empty()) {
    named += '=';
    named += value;
  }
  std::string does(line.does);
  if (const std::size_t stages = does.find("{stages, the default}"); stages != std::string::npos)
    does.replace(stages, std::string_view("{stages, the default}").size(), StagesWithDefault());
  std::string text = named;
  if (named.size() + 2 > kHelpIndent) {
    text += '\n';
    text.append(kHelpIndent, ' ');
  } else {
    text.resize(kHelpIndent, ' ');
  }
  return text + Filled(Spelled(does), kHelpIndent);
}

}  // namespace

std::string SpellOptions(std::string_view text) {
  return Spelled(text);
}

std::string HelpText(std::string_view programName) {
  std::string help = "Usage: " + std::string(programName) + " [SEQUENCE ...]\n" +
                     "Print the listing of each cube move SEQUENCE in four lines:\n" +
                     std::string(kListingHelp) +
                     "With no SEQUENCE, read standard input, one sequence a line, and print each\n"
                     "listing as soon as its line is read.\n"
                     "\n"
                     "Options:\n";
  for (const HelpLine& line : kHelpLines) help += HelpLineText(line);
  help += "\nExit status: 0 on success, 1 on a failure, 2 on a usage error.\n";
  return help;
}

}  // namespace seqshift
