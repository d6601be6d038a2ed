#include "search/AlgorithmSearch.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "calc/notation/NotationRendering.h"
#include "cube/Algorithm.h"
#include "cube/CaseTurns.h"
#include "cube/MoveCounts.h"
#include "cube/Quarters.h"
#include "cube/Regions.h"
#include "cube/Rotations.h"
#include "search/DistanceTable.h"
#include "search/Holding.h"
#include "search/Pieces.h"
#include "search/Steps.h"

namespace seqshift::search {

namespace {

using cube::Permutation;
using State = Looks::State;

// Whether the search must solve `home`'s sticker: what the stage shows, and
// for a last-layer step the first two layers too.
bool Solved(cube::Stage stage, cube::Facelet home) {
  if (cube::Shows(stage, home)) return true;
  return cube::IsLastLayerStep(stage) && stage != cube::Stage::Cmll && cube::InFirstTwoLayers(home);
}

bool SliceFree(cube::Stage stage) {
  return stage == cube::Stage::Cmll || stage == cube::Stage::F2b;
}

// A quarter turn of `layer`, `amount` times.
Permutation Turned(notation::Layer layer, notation::Amount amount) {
  notation::Move move;
  move.layer = layer;
  move.amount = amount;
  return cube::AlgorithmPermutation(notation::Sequence{notation::Node{move}});
}

}  // namespace

unsigned DefaultThreads() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    return static_cast<unsigned>(CPU_COUNT(&cores));
  return std::max(1U, std::thread::hardware_concurrency());
}

std::string FoundAlgorithm::Text() const {
  std::string text;
  const auto turn = [&](char face, int quarters, bool bracketed) {
    if (cube::Quarters(quarters) == 0) return;
    if (!text.empty()) text += ' ';
    const std::string move = cube::QuarterTurns(face, quarters);
    text += bracketed ? "(" + move + ")" : move;
  };
  turn('y', y, false);
  turn('U', before, true);
  if (!moves.empty()) {
    if (!text.empty()) text += ' ';
    text += notation::RenderNotation(moves);
  }
  turn(afterFace, after, true);
  return text;
}

struct AlgorithmSearch::Impl {
  SearchRequest request;
  Looks looks;
  std::vector<Step> steps;
  // The ways of holding the cube a search comes to, as indices into
  // WholeCubeRotations(), and for each and each step what it does to the
  // pieces seen from the centres and the way the cube is held after it.
  std::vector<std::size_t> frames;
  std::vector<std::vector<SlotMove>> forward;      // [frame][step]
  std::vector<std::vector<SlotMove>> backward;     // [frame after][step]: undoes it
  std::vector<std::vector<std::size_t>> next;      // [frame][step]
  std::vector<std::vector<std::size_t>> previous;  // [frame after][step]
  std::vector<std::vector<bool>> mayStart;         // [frame][step]
  std::vector<std::vector<bool>> mayEnd;           // [frame before][step]

  struct Goal {
    State state;
    int after;
  };
  std::vector<Goal> goals;
  struct Root {
    State state;
    std::size_t frame;
    int y;
    int before;
  };
  std::vector<Root> roots;

  DistanceTable table;
  int depth = 0;      // every state at most this far is in the table
  double growth = 2;  // how many times the states grew with a move, last
  int maxLength = kDefaultMaxLength;
  bool complete = false;  // every state there is is in the table

  // What a walk found: the steps, and the state and frame it ends in.
  struct Hit {
    std::vector<std::uint8_t> path;
    State state;
    std::size_t frame;
  };
  // One piece of a length's search, a root and its first step, walked on
  // whichever thread is free; what it finds waits to be told in order.
  struct Task {
    const Root* root = nullptr;
    std::size_t first = 0;
    std::vector<Hit> hits;
    bool done = false;
  };

  // The search under way.
  std::set<std::pair<int, std::vector<std::uint8_t>>> reported;
  const Callbacks* callbacks = nullptr;
  int length = 0;
  bool ended = false;
  Ended how = Ended::Complete;

  explicit Impl(const SearchRequest& asked)
      : request(asked),
        looks([&](cube::Facelet home) { return Solved(asked.stage, home); }),
        steps(StepsOf(asked.moves, asked.metric)),
        table(asked.tableStates) {
    MakeFrames();
    MakeGoals();
    FillTable();
    maxLength = request.maxLength ? *request.maxLength : DefaultMaxLength();
  }

  // The longest a search goes when it is not told: kDefaultMaxLength, or as
  // far past the table as a walk of about kDefaultWalk states goes, the
  // states growing with each move as the table's last layers did.
  int DefaultMaxLength() const {
    if (complete) return kDefaultMaxLength;
    const double moves = std::log(kDefaultWalk) / std::log(std::max(growth, 2.0));
    return std::min(kDefaultMaxLength, depth + static_cast<int>(moves));
  }

  std::size_t FrameIndex(std::size_t rotation) {
    const auto known = std::find(frames.begin(), frames.end(), rotation);
    if (known != frames.end()) return static_cast<std::size_t>(known - frames.begin());
    frames.push_back(rotation);
    return frames.size() - 1;
  }

  // Whether the step at `index`, with a turn the goal leaves free next to
  // it (`turned`, one for each of the turn's other amounts), is better
  // written as another step or none: then the turn does it, or that step
  // with other turns. Of the steps that differ only so, the cheapest (then
  // the first) is kept.
  bool WrittenBetter(std::size_t index, const std::array<Permutation, 3>& turned) const {
    for (const Permutation& done : turned) {
      if (done == Permutation()) return true;
      for (std::size_t other = 0; other < steps.size(); ++other) {
        if (steps[other].done == done &&
            std::pair(steps[other].cost, other) < std::pair(steps[index].cost, index))
          return true;
      }
    }
    return false;
  }

  void MakeFrames() {
    std::vector<std::size_t> starts{HoldingOf(Permutation())};
    if (request.stage == cube::Stage::F2l) {
      for (std::size_t y = 1; y < 4; ++y) starts.push_back(HoldingOf(cube::YTurns()[y]));
    }
    for (const std::size_t start : starts) FrameIndex(start);
    std::vector<std::vector<Permutation>> seenFromCentres;  // [frame][step]
    for (std::size_t at = 0; at < frames.size(); ++at) {
      if (frames.size() > 24) throw std::logic_error("more than 24 ways to hold a cube");
      std::vector<Permutation> seenHere;
      std::vector<SlotMove> moves;
      std::vector<std::size_t> after;
      for (const Step& step : steps) {
        const auto [seen, frame] = SeenFromCentres(step.done, frames[at]);
        seenHere.push_back(seen);
        moves.push_back(SlotMoveOf(seen));
        after.push_back(FrameIndex(frame));
      }
      seenFromCentres.push_back(std::move(seenHere));
      forward.push_back(std::move(moves));
      next.push_back(std::move(after));
    }
    const std::size_t count = frames.size();
    backward.assign(count, std::vector<SlotMove>(steps.size()));
    previous.assign(count, std::vector<std::size_t>(steps.size(), 0));
    mayStart.assign(count, std::vector<bool>(steps.size(), true));
    mayEnd.assign(count, std::vector<bool>(steps.size(), true));
    for (std::size_t frame = 0; frame < count; ++frame) {
      for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const std::size_t after = next[frame][index];
        backward[after][index] = SlotMoveOf(seenFromCentres[frame][index].Inverse());
        previous[after][index] = frame;
        // A step that with a U turn next to it is another step, or none,
        // is that step with other U turns; at the end under cmll and f2b, so
        // is one that with an M turn after it is another. (There the M slice
        // is turned back first, and the U turn is the top layer's as the
        // blocks hold the cube.)
        const bool sliceFree = SliceFree(request.stage);
        std::array<Permutation, 3> before;
        std::array<Permutation, 3> afterU;
        std::array<Permutation, 3> afterM;
        for (std::size_t quarters = 1; quarters < 4; ++quarters) {
          const Permutation& uTurn = cube::UTurns()[quarters];
          before[quarters - 1] = HeldAt(frames[frame], uTurn).Then(step.done);
          afterU[quarters - 1] = step.done.Then(sliceFree ? uTurn : HeldAt(frames[after], uTurn));
          afterM[quarters - 1] = step.done.Then(cube::MTurns()[quarters]);
        }
        mayStart[frame][index] = !WrittenBetter(index, before);
        mayEnd[frame][index] =
            !WrittenBetter(index, afterU) && !(sliceFree && WrittenBetter(index, afterM));
      }
    }
  }

  State After(const State& state, const Permutation& centresKept) const {
    return looks.Moved(state, SlotMoveOf(centresKept));
  }

  void MakeGoals() {
    // Solved but for the U turn after; under cmll and f2b also for the M
    // slice, which seen from the centres turns the blocks, R L'.
    const Permutation blocksTurned =
        Turned(notation::Layer::R, 1).Then(Turned(notation::Layer::L, -1));
    for (int slice = 0; slice < (SliceFree(request.stage) ? 4 : 1); ++slice) {
      for (int after = 0; after < 4; ++after) {
        const State goal =
            After(After(looks.Solved(), cube::UTurns()[static_cast<std::size_t>((4 - after) % 4)]),
                  blocksTurned.Power(slice));
        if (std::none_of(goals.begin(), goals.end(),
                         [&](const Goal& known) { return known.state == goal; }))
          goals.push_back({goal, after});
      }
    }
  }

  // The case an algorithm solves: what undoes it, seen from the centres.
  static Permutation CaseOf(const Permutation& algorithm) {
    return algorithm.Then(cube::NetRotation(algorithm).Inverse()).Inverse();
  }

  std::optional<FoundAlgorithm> Solving(const Permutation& algorithm,
                                        const notation::Sequence& candidate) const {
    const Permutation start = CaseOf(algorithm);
    const Permutation done = cube::AlgorithmPermutation(candidate);
    for (std::size_t y = 0; y < (request.stage == cube::Stage::F2l ? 4 : 1); ++y) {
      for (std::size_t before = 0; before < 4; ++before) {
        const Permutation made =
            start.Then(cube::YTurns()[y]).Then(cube::UTurns()[before]).Then(done);
        const State state = After(looks.Solved(), made.Then(cube::NetRotation(made).Inverse()));
        for (const Goal& goal : goals) {
          if (goal.state != state) continue;
          FoundAlgorithm found;
          found.y = static_cast<int>(y);
          found.before = static_cast<int>(before);
          found.after = goal.after;
          found.afterFace = AfterFace(HoldingOf(cube::NetRotation(made)));
          found.moves = candidate;
          found.counts = cube::CountMoves(candidate);
          found.length = LengthIn(found.counts, request.metric);
          return found;
        }
      }
    }
    return std::nullopt;
  }

  void MakeRoots(const Permutation& algorithm) {
    roots.clear();
    const State start = After(looks.Solved(), CaseOf(algorithm));
    for (int y = 0; y < (request.stage == cube::Stage::F2l ? 4 : 1); ++y) {
      const std::size_t rotation = HoldingOf(cube::YTurns()[static_cast<std::size_t>(y)]);
      const auto held = std::find(frames.begin(), frames.end(), rotation);
      if (held == frames.end()) throw std::logic_error("a search starts held as it was not made");
      const std::size_t frame = static_cast<std::size_t>(held - frames.begin());
      for (int before = 0; before < 4; ++before) {
        const auto [seen, unused] =
            SeenFromCentres(cube::UTurns()[static_cast<std::size_t>(before)], frames[frame]);
        Root root{After(start, seen), frame, y, before};
        if (std::none_of(roots.begin(), roots.end(), [&](const Root& known) {
              return known.state == root.state && known.frame == root.frame;
            }))
          roots.push_back(root);
      }
    }
  }

  static State StateOf(const Looks::Key& key) {
    State state;
    for (std::size_t slot = 0; slot < 12; ++slot)
      state[slot] = static_cast<std::uint8_t>(key.low >> (5 * slot) & 31);
    for (std::size_t slot = 12; slot < kSlots; ++slot)
      state[slot] = static_cast<std::uint8_t>(key.high >> (5 * (slot - 12)) & 31);
    return state;
  }

  void FillTable() {
    const int longest = std::min(request.maxLength.value_or(254), 254);
    for (const Goal& goal : goals) {
      for (std::size_t frame = 0; frame < frames.size(); ++frame)
        table.Keep(Looks::KeyOf(goal.state, static_cast<std::uint32_t>(frame)), 0);
    }
    std::size_t kept = table.Size();  // states at most `distance` away
    growth = static_cast<double>(steps.size());
    for (int distance = 0; distance < longest; ++distance) {
      // A layer that would not fit is not begun: the states it would add
      // grow as the layers before did.
      if (static_cast<double>(kept) * growth > static_cast<double>(request.tableStates)) {
        depth = distance;
        return;
      }
      std::vector<Looks::Key> layer;
      std::vector<Looks::Key> earlier;
      bool farther = false;  // some state is kept beyond this distance
      table.ForEach([&](const Looks::Key& key, int distanceKept) {
        if (distanceKept == distance) layer.push_back(key);
        if (distanceKept > distance) farther = true;
      });
      for (std::size_t at = 0; at < layer.size(); ++at) {
        if ((at & 0xFFF) == 0 && request.stop != nullptr && request.stop->load()) {
          depth = distance;
          return;
        }
        const Looks::Key& key = layer[at];
        const State state = StateOf(key);
        const std::size_t frame = static_cast<std::size_t>(key.high >> 40 & 31);
        // The states one step nearer the case, their places asked of memory
        // together before any is kept: the table is larger than the caches.
        earlier.clear();
        for (std::size_t index = 0; index < steps.size(); ++index) {
          earlier.push_back(Looks::KeyOf(looks.Moved(state, backward[frame][index]),
                                         static_cast<std::uint32_t>(previous[frame][index])));
          table.Prefetch(earlier.back());
        }
        for (std::size_t index = 0; index < steps.size(); ++index) {
          const int reached = distance + steps[index].cost;
          if (reached > longest) continue;
          const DistanceTable::Kept answer = table.Keep(earlier[index], reached);
          if (answer == DistanceTable::Kept::Full) {
            depth = distance;
            return;
          }
          if (answer != DistanceTable::Kept::Unchanged) farther = true;
        }
      }
      depth = distance + 1;
      const std::size_t now = table.Size();
      growth = std::max(
          2.0, static_cast<double>(now) / static_cast<double>(std::max<std::size_t>(kept, 1)));
      kept = now;
      if (!farther) {
        complete = true;
        return;
      }
    }
  }

  // How far the state is from the goal at least, or -1 when it cannot be
  // reached.
  int AtLeast(const State& state, std::size_t frame) const {
    const int kept = table.Find(Looks::KeyOf(state, static_cast<std::uint32_t>(frame)));
    if (kept != DistanceTable::kAbsent) return std::min(kept, depth + 1);
    return complete ? -1 : depth + 1;
  }

  // The face whose layer the U turn after an algorithm turns, as the hands
  // turn it: the one the U centre is on, held as `frame` says; under cmll
  // and f2b the top, once the M slice is turned back.
  char AfterFace(std::size_t rotation) const {
    if (SliceFree(request.stage)) return 'U';
    const cube::Facelet centre = cube::WholeCubeRotations()[rotation].Destination(4);
    return "URFDLB"[centre / 9];
  }

  void Report(const Root& root, const Hit& hit) {
    if (ended || !reported.insert({root.y, hit.path}).second) return;
    FoundAlgorithm found;
    found.y = root.y;
    found.before = root.before;
    found.afterFace = AfterFace(frames[hit.frame]);
    for (const Goal& goal : goals) {
      if (goal.state == hit.state) {
        found.after = goal.after;
        break;
      }
    }
    for (const std::uint8_t index : hit.path) {
      const Step& step = steps[index];
      for (const notation::Move& move : step.moves) found.moves.emplace_back(move);
      found.counts.Follow(step.counts);
      found.length += static_cast<std::uint64_t>(step.cost);
    }
    if (!callbacks->found(found)) {
      ended = true;
      how = Ended::Enough;
    }
  }

  // A depth-first walk of one task, on one thread: every way of spending
  // the moves left that ends at the goal, the table saying where it cannot.
  struct Walker {
    const Impl& impl;
    const std::atomic<bool>& stop;
    std::vector<Hit>* hits = nullptr;
    std::vector<std::uint8_t> path;
    std::uint64_t states = 0;
    bool stopped = false;
    // Called every million states or so, when set.
    const std::function<void()>* tick = nullptr;

    // The states the steps lead to, a slice of it for each depth of the
    // walk, kept from walk to walk.
    std::vector<State> reached;

    // Takes step `index` from the state, which leads to `moved`.
    void Step(const State& moved, std::size_t frame, int left, std::size_t index) {
      const auto& step = impl.steps[index];
      const int after = left - step.cost;
      const std::size_t frameAfter = impl.next[frame][index];
      if (after <= impl.depth || impl.complete) {
        const int least = impl.AtLeast(moved, frameAfter);
        if (least < 0 || least > after) return;
      }
      path.push_back(static_cast<std::uint8_t>(index));
      if (after == 0) {
        if (impl.mayEnd[frame][index]) hits->push_back({path, moved, frameAfter});
      } else {
        Walk(moved, frameAfter, after, step.axis);
      }
      path.pop_back();
    }

    // Takes step `index` from `state`, as a task's first step.
    void First(const State& state, std::size_t frame, int left, std::size_t index) {
      Step(impl.looks.Moved(state, impl.forward[frame][index]), frame, left, index);
    }

    void Walk(const State& state, std::size_t frame, int left, int lastAxis) {
      if ((++states & 0xFFF) == 0) {
        if (stop.load(std::memory_order_relaxed)) stopped = true;
        if ((states & 0xFFFFF) == 0 && tick != nullptr) (*tick)();
      }
      const auto may = [&](std::size_t index) {
        const auto& step = impl.steps[index];
        return step.axis != lastAxis && step.cost <= left;
      };
      // Every state a step leads to first, each one the table is asked of
      // brought into the cache meanwhile: the table is larger than the
      // caches, and its look-ups are most of a walk's time.
      const std::size_t count = impl.steps.size();
      const std::size_t slice = reached.size();
      reached.resize(slice + count);
      for (std::size_t index = 0; index < count; ++index) {
        if (!may(index)) continue;
        reached[slice + index] = impl.looks.Moved(state, impl.forward[frame][index]);
        if (left - impl.steps[index].cost <= impl.depth || impl.complete) {
          impl.table.Prefetch(Looks::KeyOf(reached[slice + index],
                                           static_cast<std::uint32_t>(impl.next[frame][index])));
        }
      }
      for (std::size_t index = 0; index < count && !stopped; ++index) {
        if (may(index)) Step(State(reached[slice + index]), frame, left, index);
      }
      reached.resize(slice);
    }
  };

  // The tasks of a length: each root with each step it may begin with.
  std::vector<Task> TasksOf(int searched) const {
    std::vector<Task> tasks;
    for (const Root& root : roots) {
      for (std::size_t index = 0; index < steps.size(); ++index) {
        if (mayStart[root.frame][index] && steps[index].cost <= searched) {
          Task task;
          task.root = &root;
          task.first = index;
          tasks.push_back(std::move(task));
        }
      }
    }
    return tasks;
  }

  // Walks the tasks on `threads` threads, telling each one's finds once
  // every task before it is told, so that the order is a single thread's.
  // The calling thread tells, and says how far it is now and then.
  void WalkAll(std::vector<Task>& tasks, const std::atomic<bool>& stopAsked, unsigned threads) {
    if (threads == 1) {
      // On one core the calling thread walks each task and tells it at once.
      const std::function<void()> tick = [this] {
        if (callbacks->progress) callbacks->progress(length);
      };
      Walker walker{*this, stopAsked, nullptr, {}, 0, false, &tick, {}};
      for (const Task& task : tasks) {
        std::vector<Hit> hits;
        walker.hits = &hits;
        walker.First(task.root->state, task.root->frame, length, task.first);
        if (walker.stopped) {
          ended = true;
          how = Ended::Stopped;
          return;
        }
        for (const Hit& hit : hits) Report(*task.root, hit);
        if (ended) return;
      }
      return;
    }
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> taken{0};
    std::mutex lock;
    std::condition_variable finished;
    std::exception_ptr failure;  // the first a worker met, under `lock`
    const auto work = [&] {
      try {
        Walker walker{*this, cancel, nullptr, {}, 0, false, nullptr, {}};
        while (true) {
          const std::size_t at = taken.fetch_add(1);
          if (at >= tasks.size() || cancel.load()) return;
          Task& task = tasks[at];
          std::vector<Hit> hits;
          walker.hits = &hits;
          walker.First(task.root->state, task.root->frame, length, task.first);
          {
            const std::lock_guard<std::mutex> held(lock);
            task.hits = std::move(hits);
            task.done = true;
          }
          finished.notify_all();
        }
      } catch (...) {
        // Out of memory, say: the calling thread throws it once every
        // worker is joined.
        cancel.store(true);
        {
          const std::lock_guard<std::mutex> held(lock);
          if (!failure) failure = std::current_exception();
        }
        finished.notify_all();
      }
    };
    // Every worker is joined however this ends, a throw included.
    std::vector<std::thread> workers;
    struct Joined {
      std::atomic<bool>& cancel;
      std::vector<std::thread>& workers;
      ~Joined() {
        cancel.store(true);
        for (std::thread& worker : workers) worker.join();
      }
    } joined{cancel, workers};
    for (unsigned each = 0; each < threads; ++each) workers.emplace_back(work);
    auto said = std::chrono::steady_clock::now();
    for (std::size_t told = 0; told < tasks.size() && !ended;) {
      std::unique_lock<std::mutex> held(lock);
      finished.wait_for(held, std::chrono::milliseconds(50),
                        [&] { return tasks[told].done || failure != nullptr; });
      if (failure != nullptr) break;
      if (stopAsked.load()) {
        ended = true;
        how = Ended::Stopped;
        break;
      }
      const auto now = std::chrono::steady_clock::now();
      if (now - said > std::chrono::milliseconds(500)) {
        said = now;
        held.unlock();
        if (callbacks->progress) callbacks->progress(length);
        continue;
      }
      while (told < tasks.size() && tasks[told].done && !ended) {
        std::vector<Hit> hits = std::move(tasks[told].hits);
        const Root& root = *tasks[told].root;
        ++told;
        held.unlock();
        for (const Hit& hit : hits) Report(root, hit);
        held.lock();
      }
    }
    cancel.store(true);
    for (std::thread& worker : workers) worker.join();
    workers.clear();
    if (failure != nullptr) std::rethrow_exception(failure);
  }

  Ended Run(const Permutation& algorithm, const Callbacks& asked,
            const std::atomic<bool>& stopAsked) {
    MakeRoots(algorithm);
    callbacks = &asked;
    ended = false;
    how = Ended::Complete;
    reported.clear();
    const unsigned threads = std::max(1U, std::min(request.threads, 64U));
    for (length = 0; length <= maxLength && !ended; ++length) {
      if (callbacks->progress) callbacks->progress(length);
      if (stopAsked.load()) {
        how = Ended::Stopped;
        break;
      }
      if (length == 0) {
        for (const Root& root : roots) {
          if (AtLeast(root.state, root.frame) == 0) Report(root, Hit{{}, root.state, root.frame});
        }
        continue;
      }
      std::vector<Task> tasks = TasksOf(length);
      WalkAll(tasks, stopAsked, threads);
    }
    return how;
  }
};

AlgorithmSearch::AlgorithmSearch(const SearchRequest& request)
    : impl_(std::make_unique<Impl>(request)) {}

AlgorithmSearch::~AlgorithmSearch() = default;

AlgorithmSearch::Ended AlgorithmSearch::Run(const cube::Permutation& algorithm,
                                            const Callbacks& callbacks,
                                            const std::atomic<bool>& stop) {
  return impl_->Run(algorithm, callbacks, stop);
}

std::optional<FoundAlgorithm> AlgorithmSearch::Solving(const cube::Permutation& algorithm,
                                                       const notation::Sequence& candidate) const {
  return impl_->Solving(algorithm, candidate);
}

int AlgorithmSearch::MaxLength() const {
  return impl_->maxLength;
}

std::size_t AlgorithmSearch::TableStates() const {
  return impl_->table.Size();
}

std::size_t AlgorithmSearch::TableBytes() const {
  return impl_->table.Bytes();
}

int AlgorithmSearch::TableDepth() const {
  return impl_->complete ? -1 : impl_->depth;
}

}  // namespace seqshift::search
