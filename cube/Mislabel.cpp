#include "cube/Mislabel.h"

#include <algorithm>
#include <vector>

#include "calc/QuotedText.h"

namespace seqshift::cube {

const CaseNames::Named* OtherCaseLabelled(const CaseNames& names, Stage stage,
                                          std::string_view label, const CaseNames::Named* solved) {
  const std::vector<const CaseNames::Named*> named = names.NamedAs(stage, label);
  if (named.empty() || std::find(named.begin(), named.end(), solved) != named.end()) return nullptr;
  return named.front();
}

std::string MislabelText(std::string_view label, const CaseNames::Named& other,
                         const CaseNames::Named* solved) {
  std::string text = Quoted(label);
  text += " is the name of ";
  text += other.name;
  text += "; this algorithm solves ";
  text += solved != nullptr ? solved->name : std::string("another case");
  return text;
}

}  // namespace seqshift::cube
