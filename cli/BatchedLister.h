#pragma once

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "cli/Lister.h"
#include "cli/ListingThread.h"
#include "cli/OutputStream.h"

namespace seqshift {

// Lists the lines of an input in order, in batches: a batch of many short
// lines is shared out in small pieces between this thread and a helper, each
// with a component of its own, so every line still gets the same calls on its
// component in the same order. Pieces are taken as each thread comes free,
// so a slower core takes fewer. The listings are written in input order, and
// a failure leaves exactly the output a line-by-line run would have left:
// everything before the failing listing line, and nothing after. Batching
// only saves time: the helper is not needed (without a thread or a
// component of its own, this thread lists the batch), and a piece that fails
// on the helper, or runs out of memory on either thread, is listed again a
// line at a time once the batch's memory is given back, so only a line that
// fails alone ends the run. A long line
// is listed on its own, straight to the output, as it is held only once.
class BatchedLister {
 public:
  // With `names`, which must outlive this, each picture names its case.
  BatchedLister(const CommandLine& commandLine, const EngineFactory& engineFactory,
                OutputStream& out, std::FILE* errors, const cube::CaseNames* names = nullptr);
  ~BatchedLister();
  BatchedLister(const BatchedLister&) = delete;
  BatchedLister& operator=(const BatchedLister&) = delete;

  // Lists the next line now or with its batch; it may take the line's text.
  void Add(std::string& line);
  // Lists the next line with `label` on its row, alone, after the lines
  // waiting (a label is rare, and it is the lister's until the row is out).
  void AddLabelled(std::string& line, std::string_view label);
  // Counts the next line without listing it, once the lines waiting are out,
  // so that what is written next comes after them.
  void Skip();
  // Lists every line still waiting and hands its listing to the output.
  void Drain();
  // What Lister::CellsOfOpenRow says of the output: a failure is always
  // met last by this thread's lister, on a line listed alone.
  std::size_t CellsOfOpenRow() const { return lister_.CellsOfOpenRow(); }

 private:
  enum class Thread { Main, Helper };
  // What was made of one piece of a batch, and by which thread.
  struct Piece {
    std::string output;
    std::string notes;
    std::exception_ptr failure;
    Thread listedBy = Thread::Main;
  };
  class PieceSink;

  void ListPieces(Lister& lister, std::size_t pieceCount, Thread thread) noexcept;
  void ListPiecesInHelper(std::size_t pieceCount) noexcept;
  bool ListPiece(Lister& lister, std::size_t piece, Thread thread) noexcept;
  void Hand(Piece& piece);
  // Adds `line` to the batch; false, the batch unchanged, without the memory.
  bool Hold(const std::string& line);
  void ListAlone(std::string& line, std::string_view label = {});
  void ListAloneFrom(std::size_t index);

  CommandLine commandLine_;  // how the helper's lister lists
  EngineFactory engineFactory_;
  const cube::CaseNames* names_;
  OutputStream& out_;
  std::FILE* errors_;
  Lister lister_;
  std::size_t batchLines_;          // a batch is listed once it holds this many lines
  std::unique_ptr<Lister> helper_;  // made in the helper thread on its first batch
  ListingThread helperThread_;
  std::string batch_;              // the waiting lines, back to back
  std::vector<std::size_t> ends_;  // where each of them ends in `batch_`
  std::size_t firstNumber_ = 1;    // the number of the first waiting line
  std::vector<Piece> pieces_;
  std::atomic<std::size_t> nextPiece_ = 0;
};

}  // namespace seqshift
