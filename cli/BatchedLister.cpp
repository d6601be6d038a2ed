#include "cli/BatchedLister.h"

#include <algorithm>
#include <future>
#include <system_error>

#include "cli/ErrorReport.h"
#include "cli/StreamSink.h"

namespace seqshift {

namespace {

// A batch is listed once it holds this many lines or bytes, in pieces of
// kPieceLines. At a microsecond or two a line, a batch takes milliseconds,
// far more than starting the helper's thread, and its output stays small.
constexpr std::size_t kBatchLines = 4096;
constexpr std::size_t kBatchBytes = std::size_t{1} << 20;
constexpr std::size_t kPieceLines = 64;
// A batch of fewer lines is listed by this thread alone: lines typed at a
// terminal, or sent by a pipe that waits, come a few at a time, and a thread
// would not pay for itself.
constexpr std::size_t kShareFrom = 256;
// A longer line is listed alone, straight to the output.
constexpr std::size_t kLongLine = 64 * 1024;

}  // namespace

// Keeps a piece's listings and notes until the pieces before it are written.
// It fills strings of its own and hands them to the piece at the end: pieces
// lie side by side, and two threads writing to neighbours would fight over
// the cache lines between them on every write.
class BatchedLister::PieceSink final : public ListingSink {
 public:
  explicit PieceSink(Piece& piece) : piece_(piece) {
    // The piece's strings are empty, but keep their room from earlier batches.
    output_.swap(piece_.output);
    notes_.swap(piece_.notes);
  }
  ~PieceSink() override {
    output_.swap(piece_.output);
    notes_.swap(piece_.notes);
  }
  PieceSink(const PieceSink&) = delete;
  PieceSink& operator=(const PieceSink&) = delete;

  void Write(std::string_view bytes) override { output_.append(bytes); }
  void Note(std::string_view note) override { notes_ += ErrorLine(note); }

 private:
  Piece& piece_;
  std::string output_;
  std::string notes_;
};

BatchedLister::BatchedLister(CommandLine::Notation notation, const EngineFactory& engineFactory,
                             OutputStream& out, std::FILE* errors)
    : notation_(notation),
      engineFactory_(engineFactory),
      out_(out),
      errors_(errors),
      lister_(notation, engineFactory) {}

BatchedLister::~BatchedLister() = default;

void BatchedLister::Add(std::string& line) {
  if (line.size() > kLongLine) {
    Drain();
    ListAlone(line);
    return;
  }
  batch_.append(line);
  ends_.push_back(batch_.size());
  if (ends_.size() >= kBatchLines || batch_.size() >= kBatchBytes) Drain();
}

void BatchedLister::ListAlone(std::string& line) {
  StreamSink sink(out_, errors_);
  lister_.List(line, "line", firstNumber_++, sink);
}

void BatchedLister::Drain() {
  const std::size_t lineCount = ends_.size();
  if (lineCount == 0) return;
  const std::size_t pieceCount = (lineCount + kPieceLines - 1) / kPieceLines;
  if (pieces_.size() < pieceCount) pieces_.resize(pieceCount);
  nextPiece_ = 0;
  std::future<void> helper;
  if (lineCount >= kShareFrom) {
    try {
      helper =
          std::async(std::launch::async, [this, pieceCount] { ListPiecesInHelper(pieceCount); });
    } catch (const std::system_error&) {
      // No thread to be had: this one lists the whole batch.
    }
  }
  ListPieces(lister_, pieceCount);
  if (helper.valid()) helper.get();
  // The batch is done with whatever happens next: a line-by-line run would
  // have stopped inside it.
  batch_.clear();
  ends_.clear();
  firstNumber_ += lineCount;
  std::size_t handed = 0;
  try {
    while (handed < pieceCount) Hand(pieces_[handed++]);
  } catch (...) {
    // Pieces listed after the failure are never written.
    for (std::size_t piece = handed; piece < pieceCount; ++piece) pieces_[piece] = Piece{};
    throw;
  }
}

void BatchedLister::ListPiecesInHelper(std::size_t pieceCount) {
  try {
    if (!helper_) helper_ = std::make_unique<Lister>(notation_, engineFactory_);
  } catch (...) {
    // The first piece this thread would take fails, as its first line would.
    const std::size_t piece = nextPiece_++;
    if (piece < pieceCount) pieces_[piece].failure = std::current_exception();
    return;
  }
  ListPieces(*helper_, pieceCount);
}

void BatchedLister::ListPieces(Lister& lister, std::size_t pieceCount) {
  // Each thread's own: see PieceSink.
  std::string text;
  for (std::size_t piece = nextPiece_++; piece < pieceCount; piece = nextPiece_++) {
    ListPiece(lister, piece, text);
  }
}

// Stops at the piece's first failure and keeps it, with the output made
// before it.
void BatchedLister::ListPiece(Lister& lister, std::size_t piece, std::string& text) {
  PieceSink sink(pieces_[piece]);
  const std::size_t first = piece * kPieceLines;
  const std::size_t last = std::min(first + kPieceLines, ends_.size());
  for (std::size_t index = first; index < last; ++index) {
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    text.assign(batch_, start, ends_[index] - start);
    try {
      lister.List(text, "line", firstNumber_ + index, sink);
    } catch (...) {
      pieces_[piece].failure = std::current_exception();
      return;
    }
  }
}

void BatchedLister::Hand(Piece& piece) {
  if (!piece.notes.empty()) {
    std::fwrite(piece.notes.data(), 1, piece.notes.size(), errors_);
    std::fflush(errors_);
    piece.notes.clear();
  }
  out_.Write(piece.output);
  piece.output.clear();
  if (piece.failure) std::rethrow_exception(std::exchange(piece.failure, nullptr));
}

}  // namespace seqshift
