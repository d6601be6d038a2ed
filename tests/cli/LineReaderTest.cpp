// Reading standard input a line at a time: what a failure is blamed on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <new>
#include <string>

#include "calc/OutOfMemory.h"
#include "cli/LineReader.h"

namespace seqshift {
namespace {

// A failure of the code a line is handed to is that code's own: running
// out of memory while holding a sheet's rows is not blamed on reading the
// line (which once named a 35-byte line "a sequence of 65570 bytes").
TEST(LineReader, AFailureOfWhatTakesTheLineIsNotTheReadings) {
  for (const bool whileWaiting : {false, true}) {
    SCOPED_TRACE(whileWaiting ? "before waiting" : "taking a line");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = "R U R'\nF\n";
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    LineReader reader(fds[0], 1000);
    int waits = 0;
    EXPECT_THROW(reader.ForEachLine(
                     [&](std::string& /*line*/) {
                       if (!whileWaiting) throw std::bad_alloc();
                     },
                     [&] {
                       if (whileWaiting && ++waits == 2) throw std::bad_alloc();
                     }),
                 std::bad_alloc);
    ::close(fds[0]);
  }
}

}  // namespace
}  // namespace seqshift
