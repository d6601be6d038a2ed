#include "calc/notation/NotationParser.h"

#include "calc/QuotedText.h"
#include "calc/WhiteSpace.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace seqshift::notation {

namespace {

// U+2028, which ends a line as a line break does.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
// The typographic primes of word processors and web pages.
constexpr std::array<std::string_view, 2> kWidePrimes = {"\xE2\x80\x99", "\xE2\x80\xB2"};

// Turn counts beyond this are no notation anyone writes.
constexpr Amount kMaxCount = 999'999'999;

struct Failure {
  std::size_t offset;
  const char* message;
  std::vector<std::string> arguments;
};

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The column of the character at `offset`, counting characters from 1.
std::size_t ColumnOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  return 1 + static_cast<std::size_t>(std::count_if(before.begin(), before.end(),
                                                    [](char c) { return !IsContinuationByte(c); }));
}

// A readable name for the character at the start of `rest`.
std::string DescribeCharacter(std::string_view rest) {
  const auto first = static_cast<unsigned char>(rest.front());
  if (first >= 0x21 && first < 0x7F) return Quoted(rest.substr(0, 1));
  const std::size_t length = first >= 0xF0 && first <= 0xF4   ? 4
                             : first >= 0xE0 && first <= 0xEF ? 3
                             : first >= 0xC2 && first <= 0xDF ? 2
                                                              : 0;
  if (length > 0 && rest.size() >= length &&
      std::all_of(rest.begin() + 1, rest.begin() + static_cast<std::ptrdiff_t>(length),
                  IsContinuationByte)) {
    return Quoted(rest.substr(0, length));
  }
  char code[16];
  std::snprintf(code, sizeof code, "byte 0x%02X", first);
  return code;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Sequence Line() {
    Sequence line = Separated(0, std::nullopt);
    // A line that is a bracket has no parts of its own for its comments.
    if (separated_) comments_.clear();
    SkipSpace();
    if (!AtEnd()) {
      const char c = text_[pos_];
      if (c == ')') Fail("')' without a matching '('", {});
      if (c == ']') Fail("']' without a matching '['", {});
      Fail("a second ',' or ':'", {});
    }
    return line;
  }

  // The line's own comments, once Line has read it.
  std::vector<LineComment> TakeComments() { return std::move(comments_); }

 private:
  // A sequence, or "A, B", "A: B" or "A: B, C", which read as brackets. Inside
  // brackets (`opened` is the '[' offset) one of ',' or ':' must come. No side
  // of a ',' or ':' may be empty: such a bracket does nothing on the cube, and
  // "R U," is a typo, not an algorithm that does nothing.
  Sequence Separated(int depth, std::optional<std::size_t> opened) {
    Sequence first = Parts(depth);
    if (depth == 0 && !AtEnd()) separated_ = true;
    if (Accept(',')) {
      const std::size_t comma = pos_ - 1;
      NotEmpty(first, "nothing before ','", comma, false);
      Sequence second = NotEmpty(Parts(depth), "nothing after ','", comma, opened.has_value());
      return Single(Commutator{std::move(first), std::move(second)});
    }
    if (Accept(':')) {
      const std::size_t colon = pos_ - 1;
      NotEmpty(first, "nothing before ':'", colon, false);
      Sequence body = NotEmpty(Parts(depth), "nothing after ':'", colon, opened.has_value());
      if (Accept(',')) {
        const std::size_t comma = pos_ - 1;
        Sequence second = NotEmpty(Parts(depth), "nothing after ','", comma, opened.has_value());
        body = Single(Commutator{std::move(body), std::move(second)});
      }
      return Single(Conjugate{std::move(first), std::move(body)});
    }
    if (opened) {
      if (AtEnd())
        Fail("expected ',' or ':' in the bracket opened at column %1", {Column(*opened)});
      Fail("expected ',' or ':' in the bracket opened at column %1, found %2",
           {Column(*opened), DescribeCharacter(text_.substr(pos_))});
    }
    return first;
  }

  // Moves, groups and brackets up to a separator, a closing bracket or the end.
  Sequence Parts(int depth) {
    Sequence parts;
    for (;;) {
      // The line's own comments are told with the part they stand before.
      lineParts_ = depth == 0 ? &parts : nullptr;
      SkipSpace();
      lineParts_ = nullptr;
      if (AtEnd()) return parts;
      const char c = text_[pos_];
      if (c == ',' || c == ':' || c == ')' || c == ']') return parts;
      if (c == '.') {
        parts.emplace_back(Pause{});
        ++pos_;
      } else if (c == '(') {
        parts.emplace_back(ParseGroup(depth + 1));
      } else if (c == '[') {
        parts.emplace_back(ParseBracket(depth + 1));
      } else {
        parts.emplace_back(ParseMove());
      }
    }
  }

  Node ParseGroup(int depth) {
    const std::size_t opened = pos_++;
    CheckDepth(depth, opened);
    Group group{Parts(depth)};
    SkipSpace();
    if (!Accept(')')) {
      Fail("expected ')' to close the group opened at column %1", {Column(opened)});
    }
    group.amount = ParseAmount();
    return group;
  }

  Node ParseBracket(int depth) {
    const std::size_t opened = pos_++;
    CheckDepth(depth, opened);
    Sequence inside = Separated(depth, opened);
    SkipSpace();
    if (!Accept(']')) {
      Fail("expected ']' to close the bracket opened at column %1", {Column(opened)});
    }
    Node node = std::move(inside.front());
    const Amount amount = ParseAmount();
    VisitNode(node, [amount](auto& bracket) {
      using Part = std::decay_t<decltype(bracket)>;
      if constexpr (!std::is_same_v<Part, Move> && !std::is_same_v<Part, Pause>) {
        bracket.amount = amount;
      }
    });
    return node;
  }

  // "2R", "3Rw", "2-3Rw": the layers of a face move, counted from the face.
  Node ParsePrefixedMove() {
    const std::size_t start = pos_;
    const auto layerNumber = [this] {
      int number = 0;
      while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        number = std::min(number * 10 + (text_[pos_++] - '0'), 100);
      }
      return number;
    };
    int first = layerNumber();
    int last = first;
    bool ranged = false;
    if (!AtEnd() && text_[pos_] == '-' && pos_ + 1 < text_.size() && text_[pos_ + 1] >= '0' &&
        text_[pos_ + 1] <= '9') {
      ++pos_;
      last = layerNumber();
      ranged = true;
    }
    constexpr std::string_view kFaces = "RLUDFB";
    const char c = AtEnd() ? '\0' : text_[pos_];
    if (c == '\0' || (kFaces.find(c) == std::string_view::npos &&
                      std::string_view("rludfbMESmesxyz").find(c) == std::string_view::npos)) {
      pos_ = start;
      Fail("a turn count or prime must follow a move or a closing bracket directly", {});
    }
    const std::string written(text_.substr(start, pos_ - start + 1));
    if (kFaces.find(c) == std::string_view::npos) {
      Fail(c == 'x' || c == 'y' || c == 'z'
               ? "'%1': a layer number goes before a face letter (R L U D F B), not a rotation"
               : "'%1': a layer number goes before a face letter (R L U D F B), not a slice or "
                 "lowercase move",
           {written}, start);
    }
    for (const int layer : {first, last}) {
      if (layer < 1 || layer > 3) Fail("'%1': a 3\u00D73\u00D73 has 3 layers", {written}, start);
    }
    Move move;
    move.layer = static_cast<Layer>(kFaces.find(c));
    ++pos_;
    const bool wide = !AtEnd() && text_[pos_] == 'w';
    if (!AtEnd() && text_[pos_] == 'v')
      Fail("'%1v': a layer number on a rotation", {written}, start);
    if (wide) ++pos_;
    if (ranged && (!wide || first > last)) {
      Fail("'%1': a range of layers is written from the lower number, with 'w', as 2-3Rw",
           {std::string(text_.substr(start, pos_ - start))}, start);
    }
    move.spelling = wide ? Spelling::WideW : Spelling::Single;
    // "3Rw" counts from the face; "2R" is the one layer.
    move.prefix = LayerPrefix(wide && !ranged ? 1 : first, last, ranged);
    move.amount = ParseAmount();
    return move;
  }

  Node ParseMove() {
    const char c = text_[pos_];
    Move move;
    constexpr std::string_view kFaces = "RLUDFB";
    constexpr std::string_view kLowerFaces = "rludfb";
    if (c >= '0' && c <= '9') return ParsePrefixedMove();
    if (const auto face = kFaces.find(c); face != std::string_view::npos) {
      move.layer = static_cast<Layer>(face);
      ++pos_;
      if (!AtEnd() && text_[pos_] == 'w') {
        move.spelling = Spelling::WideW;
        ++pos_;
      } else if (!AtEnd() && text_[pos_] == 'v') {
        move.spelling = Spelling::Rotation;
        ++pos_;
      }
    } else if (const auto wide = kLowerFaces.find(c); wide != std::string_view::npos) {
      move.layer = static_cast<Layer>(wide);
      move.spelling = Spelling::WideLowercase;
      ++pos_;
    } else if (c == 'M' || c == 'm') {
      move.layer = Layer::M;
      ++pos_;
    } else if (c == 'E' || c == 'e') {
      move.layer = Layer::E;
      ++pos_;
    } else if (c == 'S' || c == 's') {
      move.layer = Layer::S;
      ++pos_;
    } else if (c >= 'x' && c <= 'z') {
      move.layer = static_cast<Layer>(static_cast<int>(Layer::x) + (c - 'x'));
      ++pos_;
    } else if (PrimeLength() > 0) {
      Fail("a turn count or prime must follow a move or a closing bracket directly", {});
    } else {
      Fail("unexpected %1", {DescribeCharacter(text_.substr(pos_))});
    }
    move.amount = ParseAmount();
    return move;
  }

  // Nothing, a prime, a number, or a number with a prime on either side.
  Amount ParseAmount() {
    bool primed = AcceptPrime();
    Amount count = 1;
    if (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      const std::size_t start = pos_;
      count = 0;
      while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        if (count > kMaxCount / 10)
          Fail("a turn count above %1", {std::to_string(kMaxCount)}, start);
        count = count * 10 + (text_[pos_++] - '0');
      }
      if (count > kMaxCount) Fail("a turn count above %1", {std::to_string(kMaxCount)}, start);
      if (!primed) primed = AcceptPrime();
    }
    if (primed && PrimeLength() > 0) Fail("a second prime", {});
    return primed ? -count : count;
  }

  std::size_t PrimeLength() const {
    if (AtEnd()) return 0;
    if (text_[pos_] == '\'') return 1;
    const std::string_view rest = text_.substr(pos_);
    for (const std::string_view prime : kWidePrimes) {
      if (rest.starts_with(prime)) return prime.size();
    }
    return 0;
  }

  bool AcceptPrime() {
    const std::size_t length = PrimeLength();
    pos_ += length;
    return length > 0;
  }

  bool Accept(char c) {
    SkipSpace();
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // White space, and comments from "//" to the end of their lines.
  void SkipSpace() {
    while (!AtEnd()) {
      if (const std::size_t space = WhiteSpaceLength(text_.substr(pos_)); space > 0) {
        pos_ += space;
        continue;
      }
      if (text_.substr(pos_).starts_with("//")) {
        comment_ = pos_;
        pos_ = EndOfLine(pos_ + 2);
        if (lineParts_ != nullptr)
          comments_.push_back(
              {std::string(text_.substr(*comment_, pos_ - *comment_)), lineParts_->size()});
        continue;
      }
      // Something to read follows: a comment before it is not where the text ends.
      comment_.reset();
      return;
    }
  }

  // Where the line that goes on at `from` ends: at a line feed, a carriage
  // return or U+2028, as the other tools that read "//" end a comment, so a
  // reconstruction written over several lines keeps the moves after its notes.
  std::size_t EndOfLine(std::size_t from) const {
    for (std::size_t at = from; at < text_.size(); ++at) {
      if (text_[at] == '\n' || text_[at] == '\r' || text_.substr(at).starts_with(kLineSeparator)) {
        return at;
      }
    }
    return text_.size();
  }

  // An empty side is a note, unless the text ends in an open bracket: that
  // is half typed, and the missing bracket is the thing to say.
  Sequence NotEmpty(Sequence side, const char* reason, std::size_t separator,
                    bool inBracket) const {
    if (side.empty() && !(inBracket && AtEnd())) Fail(reason, {}, separator);
    return side;
  }

  void CheckDepth(int depth, std::size_t opened) const {
    if (depth > kMaxNesting) {
      Fail("brackets nested deeper than %1 levels", {std::to_string(kMaxNesting)}, opened);
    }
  }

  std::string Column(std::size_t offset) const { return std::to_string(ColumnOf(text_, offset)); }

  // A text that ends early ends where its last comment starts, if it ends in one.
  // `message` is a literal, in English, with %1, %2 … for `arguments`.
  [[noreturn]] void Fail(const char* message, std::vector<std::string> arguments) const {
    Fail(message, std::move(arguments), AtEnd() && comment_ ? *comment_ : pos_);
  }
  [[noreturn]] static void Fail(const char* message, std::vector<std::string> arguments,
                                std::size_t offset) {
    throw Failure{offset, message, std::move(arguments)};
  }

  static Sequence Single(Node node) {
    Sequence sequence;
    sequence.push_back(std::move(node));
    return sequence;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::optional<std::size_t> comment_;
  // While the line's own parts are read, outside every bracket: those parts.
  Sequence* lineParts_ = nullptr;
  std::vector<LineComment> comments_;
  bool separated_ = false;  // the line is "A, B" or "A: B"
};

}  // namespace

ParseResult ParseNotation(std::string_view text) {
  try {
    Parser parser(text);
    Sequence line = parser.Line();
    return {std::move(line), std::nullopt, parser.TakeComments()};
  } catch (const Failure& failure) {
    // A failed parse is an answer, not an error: the caller lists the text the
    // plain way and shows the reason.
    return {{},
            SyntaxProblem{ColumnOf(text, failure.offset),
                          FilledMessage(failure.message, failure.arguments), failure.message,
                          failure.arguments},
            {}};
  }
}

std::string FilledMessage(std::string_view message, const std::vector<std::string>& arguments) {
  std::string filled;
  for (std::size_t at = 0; at < message.size(); ++at) {
    const bool part = message[at] == '%' && at + 1 < message.size() && message[at + 1] >= '1' &&
                      static_cast<std::size_t>(message[at + 1] - '1') < arguments.size();
    if (part) {
      filled += arguments[static_cast<std::size_t>(message[++at] - '1')];
    } else {
      filled += message[at];
    }
  }
  return filled;
}

}  // namespace seqshift::notation
