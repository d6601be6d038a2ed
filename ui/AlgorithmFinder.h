#pragma once

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "cube/Permutation.h"
#include "cube/Stage.h"

class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace seqshift {

// A window that lists algorithms for a case as a search finds them, on a
// thread of its own: the move set and how many are the user's to choose,
// and a double click or Enter on one hands it to `pick`. A new search, a
// change of the moves or the count, Stop() or closing the window stops the
// one under way; what it found stays listed.
class AlgorithmFinder : public QWidget {
 public:
  AlgorithmFinder(QWidget* parent, std::function<void(const QString& algorithm)> pick);
  ~AlgorithmFinder() override;
  AlgorithmFinder(const AlgorithmFinder&) = delete;
  AlgorithmFinder& operator=(const AlgorithmFinder&) = delete;

  // Searches for the case `algorithm` solves under `stage`, called
  // `title`, and shows the window.
  void Find(const cube::Permutation& algorithm, cube::Stage stage, const QString& title);
  // Ends the search under way, if any, saying why.
  void Stop(const QString& why);
  bool Searching() const { return worker_.joinable() && !done_; }

  QListWidget* Results() const { return results_; }
  QComboBox* MoveSets() const { return moveSets_; }
  QSpinBox* Count() const { return count_; }
  QLabel* Status() const { return status_; }

  // The move sets offered, as the search reads them: "R,U" and so on.
  static const char* const kMoveSets[];

 private:
  void closeEvent(QCloseEvent* event) override;
  void Start();
  void Join();
  // Runs on the search's thread.
  void Search(std::uint64_t generation, cube::Permutation algorithm, cube::Stage stage,
              std::string moves, std::size_t count);
  // Calls `update` on the window's thread, unless a later search began.
  void Post(std::uint64_t generation, std::function<void()> update);

  std::function<void(const QString&)> pick_;
  QLabel* title_ = nullptr;
  QComboBox* moveSets_ = nullptr;
  QSpinBox* count_ = nullptr;
  QListWidget* results_ = nullptr;
  QLabel* status_ = nullptr;

  std::optional<cube::Permutation> algorithm_;
  cube::Stage stage_ = cube::Stage::Pll;
  std::thread worker_;
  std::atomic<bool> stop_{false};
  bool done_ = true;
  std::uint64_t generation_ = 0;  // the search whose results are listed
};

}  // namespace seqshift
