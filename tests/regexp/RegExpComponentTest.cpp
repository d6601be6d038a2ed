#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "regexp/Pcre2RegExp.h"
#include "regexp/VBScript_RegExp_55_TLB.h"
#include "tests/support/ScriptedEngine.h"

namespace seqshift {
namespace {

using testing::FactoryFor;
using testing::ScriptedEngine;

// An engine object that does not offer the regular-expression interface.
class NotARegExp : public IEngineObject {};

struct FailedConnection {
  const char* name;
  HResult result;
  bool returnsAnObject;  // one that is no regular-expression engine
  const std::type_info& errorType;
  std::string message;
};

const std::vector<FailedConnection>& FailedConnections() {
  static const std::vector<FailedConnection> cases{
      {"class not registered", REGDB_E_CLASSNOTREG, false, typeid(EOleSysError),
       "Class not registered"},
      {"system text loses its full stop", E_OUTOFMEMORY, false, typeid(EOleSysError),
       "Not enough memory resources are available to complete this operation"},
      {"no system text for the code", ToHResult(0x8004abcd), false, typeid(EOleSysError),
       "OLE エラー 8004ABCD"},
      {"interface refused", S_OK, true, typeid(EIntfCastError), "Interface not supported"},
      {"success without an object", S_OK, false, typeid(EAssertionFailed),
       "DefaultInterface が NULL です。コンポーネントはサーバーに接続できませんでした。"
       "操作を始める前に 'Connect' または 'ConnectTo' を呼ぶ必要があります。"
       " (VBScript_RegExp_55_TLB, line 509)"},
  };
  return cases;
}

TEST(RegExpComponent, FailedConnectionRaisesEveryTimeAndALaterSuccessConnects) {
  for (const FailedConnection& failure : FailedConnections()) {
    SCOPED_TRACE(failure.name);
    bool failing = true;
    int attempts = 0;
    auto engine = std::make_shared<Pcre2RegExp>();
    TRegExp regExp([&] {
      ++attempts;
      if (!failing) return EngineCreation{S_OK, engine};
      if (failure.returnsAnObject)
        return EngineCreation{failure.result, std::make_shared<NotARegExp>()};
      return EngineCreation{failure.result, nullptr};
    });

    const std::vector<std::function<void()>> uses{
        [&] { regExp.SetIgnoreCase(true); }, [&] { regExp.SetGlobal(true); },
        [&] { regExp.SetPattern(u"R"); }, [&] { regExp.Execute(u"R"); }};
    for (const auto& use : uses) {
      try {
        use();
        ADD_FAILURE() << "no exception";
      } catch (const Exception& error) {
        EXPECT_EQ(typeid(error), failure.errorType);
        EXPECT_EQ(error.what(), failure.message);
      }
      EXPECT_FALSE(regExp.Connected());
    }
    EXPECT_EQ(attempts, 4);

    failing = false;
    regExp.SetPattern(u"R");
    EXPECT_TRUE(regExp.Connected());
    EXPECT_EQ(regExp.DefaultInterface(), engine);
    // The engine starts from its own defaults, not from the failed writes:
    // Global is off, so only the first match comes back.
    EXPECT_EQ(regExp.Execute(u"R R").Count(), 1);
    EXPECT_EQ(attempts, 5);
  }
}

TEST(RegExpComponent, SystemErrorCarriesTheResultCode) {
  TRegExp regExp([] { return EngineCreation{REGDB_E_CLASSNOTREG, nullptr}; });
  try {
    regExp.Connect();
    FAIL() << "no exception";
  } catch (const EOleSysError& error) {
    EXPECT_EQ(error.ErrorCode(), REGDB_E_CLASSNOTREG);
  }
}

TEST(RegExpComponent, ConnectsOnFirstUseAndKeepsOneEngine) {
  int creations = 0;
  auto engine = std::make_shared<ScriptedEngine>();
  TRegExp regExp(FactoryFor(engine, &creations));
  EXPECT_FALSE(regExp.Connected());
  EXPECT_EQ(creations, 0);

  regExp.SetIgnoreCase(true);
  regExp.SetGlobal(true);
  regExp.SetPattern(u"r");
  EXPECT_EQ(regExp.Execute(u"R r").Count(), 2);
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(engine->ExecuteCalls(), 1);
}

TEST(RegExpComponent, LiveCountFollowsCreateAndFree) {
  const int before = RegExpServerInfo.InstanceCount;
  {
    TRegExp unused(Pcre2EngineFactory());
    TRegExp used(Pcre2EngineFactory());
    used.SetGlobal(true);
    EXPECT_EQ(RegExpServerInfo.InstanceCount, before + 2);
  }
  EXPECT_EQ(RegExpServerInfo.InstanceCount, before);
  EXPECT_EQ(RegExpServerInfo.Version, 500);
  EXPECT_EQ(RegExpServerInfo.ClassID, "{3F4DACA4-160D-11D2-A8E9-00104B365C9F}");
  EXPECT_EQ(RegExpServerInfo.IntfIID, "{3F4DACB0-160D-11D2-A8E9-00104B365C9F}");
}

TEST(RegExpComponent, ReleasesTheEngineWhenFreed) {
  auto engine = std::make_shared<ScriptedEngine>();
  {
    TRegExp regExp(FactoryFor(engine));
    regExp.SetGlobal(true);
    EXPECT_EQ(engine.use_count(), 3);  // ours, the factory's and the component's
  }
  EXPECT_EQ(engine.use_count(), 1);
}

TEST(RegExpComponent, EngineFailuresBecomeOleErrors) {
  auto engine = std::make_shared<ScriptedEngine>([](int call) { return call == 1; });
  TRegExp regExp(FactoryFor(engine));
  try {
    regExp.Execute(u"R");
    FAIL() << "no exception";
  } catch (const EOleException& error) {
    EXPECT_STREQ(error.what(), "engine failed");
    EXPECT_EQ(error.ErrorCode(), E_FAIL);
    EXPECT_EQ(error.Source(), "test");
  }
  EXPECT_TRUE(regExp.Connected());
  EXPECT_EQ(regExp.Execute(u"R").Count(), 1);
}

TEST(RegExpComponent, InvalidPatternRaisesWithPcre2Description) {
  TRegExp regExp(Pcre2EngineFactory());
  regExp.SetPattern(u"([FB");
  try {
    regExp.Execute(u"F");
    FAIL() << "no exception";
  } catch (const EOleException& error) {
    EXPECT_EQ(error.ErrorCode(), REGEXP_E_SYNTAX);
    EXPECT_STREQ(error.what(), "missing terminating ] for character class at pattern offset 4");
  }
  // A good pattern afterwards works on the same engine.
  regExp.SetPattern(u"F");
  EXPECT_EQ(regExp.Execute(u"F").Count(), 1);
}

}  // namespace
}  // namespace seqshift
