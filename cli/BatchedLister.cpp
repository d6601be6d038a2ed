#include "cli/BatchedLister.h"

#include <algorithm>
#include <new>
#include <utility>

#include "calc/OutOfMemory.h"
#include "cli/ErrorReport.h"
#include "cli/StreamSink.h"

namespace seqshift {

namespace {

// A batch is listed before every read of the input (so it holds at most one
// read's lines), or sooner once it holds this many lines, in pieces of
// kPieceLines. At a microsecond or two a line, a batch takes milliseconds,
// far more than starting the helper's thread, and its output stays small.
constexpr std::size_t kBatchLines = 4096;
// With pictures a listing line is some forty times longer: fewer lines keep
// a batch's output as small, and its memory warm from batch to batch.
constexpr std::size_t kBatchLinesWithPictures = 512;
constexpr std::size_t kPieceLines = 64;
// A batch of fewer lines is listed by this thread alone: lines typed at a
// terminal, or sent by a pipe that waits, come a few at a time, and a thread
// would not pay for itself.
constexpr std::size_t kShareFrom = 256;
// A longer line is listed alone, straight to the output.
constexpr std::size_t kLongLine = 64 * 1024;

bool IsOutOfMemory(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (const OutOfMemory&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// Keeps a piece's listings and notes until the pieces before it are written.
// It fills strings of its own and hands them to the piece at the end: pieces
// lie side by side, and two threads writing to neighbours would fight over
// the cache lines between them on every write.
class BatchedLister::PieceSink final : public ListingSink {
 public:
  explicit PieceSink(Piece& piece) : piece_(piece) {
    // The piece's strings keep their room from earlier batches, and whatever
    // an earlier try at this piece left in them goes.
    output_.swap(piece_.output);
    notes_.swap(piece_.notes);
    output_.clear();
    notes_.clear();
  }
  ~PieceSink() override {
    output_.swap(piece_.output);
    notes_.swap(piece_.notes);
  }
  PieceSink(const PieceSink&) = delete;
  PieceSink& operator=(const PieceSink&) = delete;

  // Whole lines only: the room is made first, so a failure to get it leaves
  // no part of the line behind.
  void WriteLine(std::span<const std::string_view> parts) override {
    std::size_t size = output_.size() + 1;
    for (const std::string_view part : parts) size += part.size();
    output_.reserve(size);
    for (const std::string_view part : parts) output_.append(part);
    output_.push_back('\n');
  }
  void Note(std::string_view note) override { notes_ += ErrorLine(note); }

 private:
  Piece& piece_;
  std::string output_;
  std::string notes_;
};

BatchedLister::BatchedLister(const CommandLine& commandLine, const EngineFactory& engineFactory,
                             OutputStream& out, std::FILE* errors, const cube::CaseNames* names)
    : commandLine_(commandLine),
      engineFactory_(engineFactory),
      names_(names),
      out_(out),
      errors_(errors),
      lister_(commandLine, engineFactory, names),
      batchLines_(commandLine.listing.cases ? kBatchLinesWithPictures : kBatchLines) {}

BatchedLister::~BatchedLister() = default;

void BatchedLister::Add(std::string& line) {
  if (line.size() > kLongLine) {
    Drain();
    ListAlone(line);
    return;
  }
  if (!Hold(line)) {
    // No room to hold one more line: the batch is listed and its room given
    // back, and the line, held already, is listed alone, as a line-by-line
    // run would list it.
    Drain();
    std::string().swap(batch_);
    std::vector<std::size_t>().swap(ends_);
    ListAlone(line);
    return;
  }
  if (ends_.size() >= batchLines_) Drain();
}

bool BatchedLister::Hold(const std::string& line) {
  try {
    ends_.push_back(batch_.size() + line.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  try {
    batch_.append(line);
  } catch (const std::bad_alloc&) {
    ends_.pop_back();  // the batch stays as it was, for the lines before
    return false;
  }
  return true;
}

void BatchedLister::AddLabelled(std::string& line, std::string_view label) {
  Drain();
  ListAlone(line, label);
}

void BatchedLister::Skip() {
  Drain();
  ++firstNumber_;
}

void BatchedLister::ListAlone(std::string& line, std::string_view label) {
  StreamSink sink(out_, errors_);
  lister_.List(line, {"line", firstNumber_++}, sink, label);
}

void BatchedLister::Drain() {
  const std::size_t lineCount = ends_.size();
  if (lineCount == 0) return;
  // The batch is done with whatever happens below: a line-by-line run would
  // have stopped inside it.
  struct EndOfBatch {
    BatchedLister& lister;
    std::size_t lineCount;
    ~EndOfBatch() {
      lister.batch_.clear();
      lister.ends_.clear();
      lister.firstNumber_ += lineCount;
    }
  } endOfBatch{*this, lineCount};
  const std::size_t pieceCount = (lineCount + kPieceLines - 1) / kPieceLines;
  if (pieces_.size() < pieceCount) pieces_.resize(pieceCount);
  nextPiece_ = 0;
  const bool shared = lineCount >= kShareFrom &&
                      helperThread_.Start([this, pieceCount] { ListPiecesInHelper(pieceCount); });
  ListPieces(lister_, pieceCount, Thread::Main);
  if (shared) helperThread_.Join();
  // Pieces are taken in order, and a thread stops only at a failure of its
  // own: every piece before the first failed one is whole.
  std::size_t failed = 0;
  while (failed < pieceCount && !pieces_[failed].failure) ++failed;
  for (std::size_t piece = 0; piece < failed; ++piece) Hand(pieces_[piece]);
  if (failed == pieceCount) return;
  Piece& piece = pieces_[failed];
  if (piece.listedBy == Thread::Main && !IsOutOfMemory(piece.failure)) {
    // The line-by-line run fails here too, after the same lines.
    Hand(piece);
    std::rethrow_exception(std::exchange(piece.failure, nullptr));
  }
  ListAloneFrom(failed * kPieceLines);
}

// A piece failed on the helper (which may lack what this thread has), or
// ran out of memory where the batch held more than one line's worth. The
// batch's memory is given back, and the lines from that piece on are listed
// one at a time, straight to the output, so the run fails exactly where, and
// only where, a line-by-line run would.
void BatchedLister::ListAloneFrom(std::size_t index) {
  pieces_ = std::vector<Piece>();
  helper_.reset();
  std::string text;
  StreamSink sink(out_, errors_);
  for (; index < ends_.size(); ++index) {
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    const std::size_t number = firstNumber_ + index;
    try {
      text.assign(batch_, start, ends_[index] - start);
    } catch (const std::bad_alloc&) {
      throw OutOfMemory({"line", number}, "listing", ends_[index] - start);
    }
    lister_.List(text, {"line", number}, sink);
  }
}

void BatchedLister::ListPiecesInHelper(std::size_t pieceCount) noexcept {
  try {
    if (!helper_) helper_ = std::make_unique<Lister>(commandLine_, engineFactory_, names_);
  } catch (...) {
    // Without a component of its own the helper takes no piece, and this
    // thread lists them all. The next batch asks again.
    return;
  }
  ListPieces(*helper_, pieceCount, Thread::Helper);
}

void BatchedLister::ListPieces(Lister& lister, std::size_t pieceCount, Thread thread) noexcept {
  for (std::size_t piece = nextPiece_++; piece < pieceCount; piece = nextPiece_++) {
    // Nothing after a failure is written as it was listed here.
    if (!ListPiece(lister, piece, thread)) return;
  }
}

// Stops at the piece's first failure and keeps it, with the output made
// before it. Every failure is kept, those of allocations included, so none
// leaves the thread.
bool BatchedLister::ListPiece(Lister& lister, std::size_t piece, Thread thread) noexcept {
  Piece& target = pieces_[piece];
  target.failure = nullptr;
  target.listedBy = thread;
  try {
    PieceSink sink(target);
    std::string text;
    const std::size_t first = piece * kPieceLines;
    const std::size_t last = std::min(first + kPieceLines, ends_.size());
    for (std::size_t index = first; index < last; ++index) {
      const std::size_t start = index == 0 ? 0 : ends_[index - 1];
      text.assign(batch_, start, ends_[index] - start);
      lister.List(text, {"line", firstNumber_ + index}, sink);
    }
  } catch (...) {
    target.failure = std::current_exception();
    return false;
  }
  return true;
}

void BatchedLister::Hand(Piece& piece) {
  if (!piece.notes.empty()) {
    std::fwrite(piece.notes.data(), 1, piece.notes.size(), errors_);
    std::fflush(errors_);
    piece.notes.clear();
  }
  out_.Write(piece.output);
  piece.output.clear();
}

}  // namespace seqshift
