#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

namespace {

constexpr const char* kUnitName = "VBScript_RegExp_55_TLB";
constexpr int kNotConnectedLine = 509;
constexpr const char* kNotConnectedMessage =
    "DefaultInterface が NULL です。コンポーネントはサーバーに接続できませんでした。"
    "操作を始める前に 'Connect' または 'ConnectTo' を呼ぶ必要があります。";

}  // namespace

TServerData RegExpServerInfo{
    "{3F4DACA4-160D-11D2-A8E9-00104B365C9F}",
    "{3F4DACB0-160D-11D2-A8E9-00104B365C9F}",
    "{00000000-0000-0000-0000-000000000000}",
    500,
    0,
};

TRegExp::TRegExp(EngineFactory factory) : factory_(std::move(factory)) {
  ++RegExpServerInfo.InstanceCount;
}

TRegExp::~TRegExp() {
  defaultInterface_.reset();
  --RegExpServerInfo.InstanceCount;
}

void TRegExp::Connect() {
  if (defaultInterface_) return;
  EngineCreation created = factory_();
  if (Failed(created.result)) throw EOleSysError(created.result);
  if (!created.object) return;
  auto regExp = std::dynamic_pointer_cast<IRegExp2>(std::move(created.object));
  if (!regExp) throw EIntfCastError();
  defaultInterface_ = std::move(regExp);
}

std::shared_ptr<IRegExp2> TRegExp::DefaultInterface() {
  Interface();
  return defaultInterface_;
}

IRegExp2& TRegExp::Interface() {
  if (!defaultInterface_) Connect();
  if (!defaultInterface_)
    throw EAssertionFailed(kNotConnectedMessage, kUnitName, kNotConnectedLine);
  return *defaultInterface_;
}

// A property write that the object describes itself is an EOleException;
// one it fails without a description is an EOleSysError with its code.
template <typename Write>
void TRegExp::WriteProperty(Write write) {
  IRegExp2& regExp = Interface();
  try {
    write(regExp);
  } catch (const EngineError& error) {
    if (error.Description().empty()) throw EOleSysError(error.Code());
    throw EOleException(error.Description(), error.Code(), error.Source());
  }
}

void TRegExp::SetPattern(std::u16string_view pattern) {
  WriteProperty([pattern](IRegExp2& regExp) { regExp.SetPattern(pattern); });
}

void TRegExp::SetIgnoreCase(bool ignoreCase) {
  WriteProperty([ignoreCase](IRegExp2& regExp) { regExp.SetIgnoreCase(ignoreCase); });
}

void TRegExp::SetGlobal(bool global) {
  WriteProperty([global](IRegExp2& regExp) { regExp.SetGlobal(global); });
}

TMatchCollection TRegExp::Execute(std::u16string sourceString) {
  IRegExp2& regExp = Interface();
  try {
    return regExp.Execute(std::move(sourceString));
  } catch (const EngineError& error) {
    throw EOleException(error.Description(), error.Code(), error.Source());
  }
}

}  // namespace seqshift
