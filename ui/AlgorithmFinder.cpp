/*
 * Shows a window that searches for algorithms on a worker thread and lists them as they are found.
 * Find stores the request and calls Start, which ends any earlier search before launching Search
 * on a new thread. Search touches no widget itself: it hands each change to Post, which queues it
 * for the window's thread. Two things tie the threads together: stop_, which asks the worker to
 * end, and a generation number, by which updates left over from an earlier search are dropped.
 */
#include "ui/AlgorithmFinder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>
#include <new>
#include <utility>

#include "search/AlgorithmSearch.h"
#include "ui/QtText.h"

namespace seqshift {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("AlgorithmFinder", text);
}

constexpr int kMostAlgorithms = 1000;
constexpr int kDefaultAlgorithms = 20;

}  // namespace

// The order matters: the constructor selects index 1 and Find selects index 4.
const char* const AlgorithmFinder::kMoveSets[] = {"R,U",   "R,U,F",   "R,U,D",
                                                  "R,U,L", "R,U,r,M", "R,U,F,L,D,B"};

AlgorithmFinder::AlgorithmFinder(QWidget* parent, std::function<void(const QString&)> pick)
    : QWidget(parent, Qt::Window), pick_(std::move(pick)) {
  setWindowTitle(Tr("Find algorithms"));
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setTextFormat(Qt::PlainText);
  layout->addWidget(title_);
  auto* choices = new QFormLayout;
  moveSets_ = new QComboBox(this);
  for (const char* set : kMoveSets) {
    // The label and the stored data differ: "R,U,F" is shown as "R U F", while the form with
    // commas is what Search later parses.
    const QString named = set == std::string_view("R,U,F,L,D,B")
                              ? Tr("All faces")
                              : QString::fromLatin1(set).replace(u',', u' ');
    moveSets_->addItem(named, QString::fromLatin1(set));
  }
  moveSets_->setCurrentIndex(1);
  choices->addRow(Tr("&Moves:"), moveSets_);
  count_ = new QSpinBox(this);
  // At least 1, because Search posts a result before it compares the total with this count.
  count_->setRange(1, kMostAlgorithms);
  count_->setValue(kDefaultAlgorithms);
  choices->addRow(Tr("&How many:"), count_);
  layout->addLayout(choices);
  results_ = new QListWidget(this);
  results_->setAccessibleName(Tr("Algorithms found"));
  results_->setFont(QFont(QStringLiteral("Liberation Mono")));
  layout->addWidget(results_, 1);
  status_ = new QLabel(this);
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  // Enter and a double click both activate an item.
  connect(results_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { pick_(item->data(Qt::UserRole).toString()); });
  // Until Find has supplied an algorithm there is nothing to search for, so a changed choice
  // starts no search.
  connect(moveSets_, &QComboBox::currentIndexChanged, this, [this] {
    if (algorithm_) Start();
  });
  connect(count_, &QSpinBox::valueChanged, this, [this] {
    if (algorithm_) Start();
  });
  resize(520, 420);
}

AlgorithmFinder::~AlgorithmFinder() {
  // The worker uses this object's members, so it must have ended before they go; destroying a
  // joinable std::thread would also terminate the program.
  stop_.store(true);
  Join();
}

void AlgorithmFinder::Join() {
  if (worker_.joinable()) worker_.join();
}

void AlgorithmFinder::Find(const cube::Permutation& algorithm, cube::Stage stage,
                           const QString& title) {
  algorithm_ = algorithm;
  stage_ = stage;
  title_->setText(title);
  if (stage == cube::Stage::F2b) {
    // algorithm_ is already set here, so without the blocker the new index would start a search
    // that the Start below would at once throw away.
    const QSignalBlocker quiet(moveSets_);
    moveSets_->setCurrentIndex(4);
  }
  Start();
  show();
  raise();
  activateWindow();
}

void AlgorithmFinder::Stop(const QString& why) {
  if (!Searching()) return;
  stop_.store(true);
  Join();
  done_ = true;
  status_->setText(why);
}

void AlgorithmFinder::Start() {
  // The old worker must be joined before stop_ is cleared, or it could miss the request and run
  // on. Assigning to worker_ while it is joinable would terminate the program.
  stop_.store(true);
  Join();
  stop_.store(false);
  done_ = false;
  results_->clear();
  status_->setText(Tr("Searching\u2026"));
  const std::uint64_t generation = ++generation_;
  // The choices are read here, in the window's thread, and copied into the new one.
  worker_ = std::thread(&AlgorithmFinder::Search, this, generation, *algorithm_, stage_,
                        moveSets_->currentData().toString().toStdString(),
                        static_cast<std::size_t>(count_->value()));
}

void AlgorithmFinder::Post(std::uint64_t generation, std::function<void()> update) {
  QMetaObject::invokeMethod(
      this,
      [this, generation, update = std::move(update)] {
        // Compared when the update runs, not when it is queued: an update posted by search 3 does
        // nothing once search 4 has begun.
        if (generation == generation_) update();
      },
      Qt::QueuedConnection);
}

void AlgorithmFinder::Search(std::uint64_t generation, cube::Permutation algorithm,
                             cube::Stage stage, std::string moves, std::size_t count) {
  // Nothing the search throws may leave its thread: it is told in the
  // window instead.
  try {
    search::SearchRequest request;
    request.stage = stage;
    request.moves = search::ParseMoveSet(moves);
    request.stop = &stop_;
    search::AlgorithmSearch searcher(request);
    std::size_t found = 0;
    search::AlgorithmSearch::Callbacks callbacks;
    callbacks.found = [&](const search::FoundAlgorithm& each) {
      const QString text = ToQString(each.Text());
      const QString shown =
          Tr("%1   (%2 HTM)").arg(text, QString::number(static_cast<qulonglong>(each.counts.htm)));
      Post(generation, [this, text, shown] {
        auto* item = new QListWidgetItem(shown, results_);
        item->setData(Qt::UserRole, text);
        if (results_->count() == 1) results_->setCurrentRow(0);
      });
      // With a count of 20, the twentieth call is the first to return false.
      return ++found < count;
    };
    callbacks.progress = [&](int length) {
      // found is copied, since Search may have returned by the time the update runs.
      Post(generation, [this, length, found] {
        status_->setText(Tr("Searching: length %1 HTM, %2 found")
                             .arg(length)
                             .arg(static_cast<qulonglong>(found)));
      });
    };
    const search::AlgorithmSearch::Ended ended = searcher.Run(algorithm, callbacks, stop_);
    // Whoever set stop_ decides what the window shows next, so nothing is posted.
    if (ended == search::AlgorithmSearch::Ended::Stopped) return;
    Post(generation, [this, found, longest = searcher.MaxLength()] {
      done_ = true;
      status_->setText(found == 0 ? Tr("Nothing found within %1 HTM").arg(longest)
                                  : Tr("Found %1").arg(static_cast<qulonglong>(found)));
    });
  } catch (const std::bad_alloc&) {
    Post(generation, [this] {
      done_ = true;
      status_->setText(Tr("Out of memory: the search stopped"));
    });
  } catch (const std::exception& failure) {
    // Copied now, because the exception is gone when the queued update runs.
    const QString why = QString::fromUtf8(failure.what());
    Post(generation, [this, why] {
      done_ = true;
      status_->setText(why);
    });
  }
}

void AlgorithmFinder::closeEvent(QCloseEvent* event) {
  Stop(Tr("Stopped"));
  QWidget::closeEvent(event);
}

}  // namespace seqshift
