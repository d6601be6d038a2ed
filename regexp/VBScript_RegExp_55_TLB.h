#pragma once

// The regular-expression component: TRegExp wraps one engine object, which it
// creates on first use, and forwards the pattern, the two flags and the
// execution to it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "regexp/MatchCollection.h"
#include "regexp/OleErrors.h"
#include "regexp/RegExpEngine.h"

namespace seqshift {

enum class TConnectKind {
  ckRunningOrNew,
  ckNewInstance,
  ckRunningInstance,
  ckRemote,
  ckAttachToInterface
};

// The component's description of the server it connects to.
struct TServerData {
  std::string_view ClassID;
  std::string_view IntfIID;
  std::string_view EventIID;
  std::int32_t Version;
  // Live components; rises when one is created and falls when one is freed.
  std::atomic<std::int32_t> InstanceCount;
};

extern TServerData RegExpServerInfo;

class TRegExp {
 public:
  // Creates the component without connecting it; `factory` makes the engine
  // object at the first use.
  explicit TRegExp(EngineFactory factory);
  // Releases the engine object, if one was made.
  ~TRegExp();
  TRegExp(const TRegExp&) = delete;
  TRegExp& operator=(const TRegExp&) = delete;

  // Creates the engine object and takes its IRegExp2 interface, unless the
  // component is connected already. A failure leaves it unconnected.
  void Connect();
  // The engine's interface, connecting first when there is none.
  std::shared_ptr<IRegExp2> DefaultInterface();
  bool Connected() const { return defaultInterface_ != nullptr; }

  void SetPattern(std::u16string_view pattern);
  void SetIgnoreCase(bool ignoreCase);
  void SetGlobal(bool global);
  TMatchCollection Execute(std::u16string sourceString);

  // Fixed for the component's life; kept for what they tell a reader.
  TConnectKind ConnectKind() const { return TConnectKind::ckRunningOrNew; }
  std::string RemoteMachineName() const { return {}; }
  bool AutoConnect() const { return false; }

 private:
  // The engine's interface, connecting first; held by the component, so a
  // call through it needs no reference of its own.
  IRegExp2& Interface();
  template <typename Write>
  void WriteProperty(Write write);

  EngineFactory factory_;
  std::shared_ptr<IRegExp2> defaultInterface_;
};

}  // namespace seqshift
