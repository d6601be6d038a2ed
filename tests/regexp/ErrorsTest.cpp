#include <gtest/gtest.h>

#include "regexp/OleErrors.h"

namespace seqshift {
namespace {

TEST(OleErrors, ExceptionDescriptionIsTrimmedOrFallsBackToTheSystemText) {
  struct Case {
    std::string description;
    HResult code;
    std::string message;
  };
  const Case cases[] = {
      {"Syntax error.", E_FAIL, "Syntax error"},
      {"Ends in spaces, tabs and dots. \t.\r\n", E_FAIL, "Ends in spaces, tabs and dots"},
      {"Keeps (brackets)", E_FAIL, "Keeps (brackets)"},
      {"...", E_FAIL, "Unspecified error"},
      {"", ToHResult(0x80000001), "OLE エラー 80000001"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(EOleException(c.description, c.code, "src").what(), c.message.c_str());
  }
}

TEST(OleErrors, HierarchyLetsCallersCatchByFamily) {
  EXPECT_THROW(throw EOleException("x", E_FAIL, "src"), EOleSysError);
  EXPECT_THROW(throw EOleSysError(E_FAIL), EOleError);
  EXPECT_THROW(throw EIntfCastError(), Exception);
  EXPECT_THROW(throw EAssertionFailed("x", "Unit", 1), std::exception);
}

}  // namespace
}  // namespace seqshift
